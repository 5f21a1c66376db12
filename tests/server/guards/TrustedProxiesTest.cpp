/*
 * Checks how a request's client is found behind proxies, and which proxy lists are accepted at
 * all. ClientOf believes the forwarded addresses only when the peer itself is trusted, and
 * otherwise answers with the peer. The constructor throws on an entry that it cannot read or that
 * would cover every address, so a list that was built holds only usable ranges.
 */
#include "server/guards/TrustedProxies.h"

#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

TEST(TrustedProxies, ARequestFromATrustedProxyComesFromTheLastAddressItNamesThatIsNoTrustedProxy) {
    // One entry of each kind: a single address, an IPv4 range and an IPv6 range.
    const TrustedProxies proxies({"127.0.0.50", "10.1.0.0/16", "2001:db8::/32"});
    const struct {
        const char* Peer;
        // One string for each header line. Several lines read like one line joined by commas, so
        // the last address of the last line is the nearest.
        std::vector<std::string> Forwarded;
        const char* Client;
    } cases[] = {
        {"127.0.0.50", {"192.0.2.7"}, "192.0.2.7"},
        // What the client wrote comes first, and the proxy names whom it heard last.
        {"127.0.0.50", {"192.0.2.1, 198.51.100.9"}, "198.51.100.9"},
        {"127.0.0.50", {"192.0.2.1", "198.51.100.9"}, "198.51.100.9"},
        // Proxies in a row, each trusted.
        {"127.0.0.50", {"192.0.2.1,198.51.100.9 , 10.1.2.3,\t2001:db8:5::1"}, "198.51.100.9"},
        {"::ffff:127.0.0.50", {"2001:DB9:1::7"}, "2001:db9:1::7"},
        {"::ffff:10.1.200.1", {"::ffff:192.0.2.7"}, "192.0.2.7"},
        {"2001:db8:ff::1", {"203.0.113.5"}, "203.0.113.5"},
        // Nobody else's word is taken.
        {"127.0.0.51", {"192.0.2.7"}, "127.0.0.51"},
        {"10.2.0.1", {"192.0.2.7"}, "10.2.0.1"},
        {"2001:db9::1", {"192.0.2.7"}, "2001:db9::1"},
        // A header that names no client, or that a proxy cannot have written, leaves the proxy's own address.
        {"127.0.0.50", {}, "127.0.0.50"},
        {"127.0.0.50", {""}, "127.0.0.50"},
        {"127.0.0.50", {"10.1.0.1"}, "127.0.0.50"},
        {"127.0.0.50", {"192.0.2.1, unknown"}, "127.0.0.50"},
        {"127.0.0.50", {"192.0.2.1,"}, "127.0.0.50"},
        {"127.0.0.50", {"192.0.2.300"}, "127.0.0.50"},
        // The forms with a port or brackets that some proxies write, and nothing like them.
        {"127.0.0.50", {"192.0.2.1:443"}, "192.0.2.1"},
        {"127.0.0.50", {"[2001:db9:1::7]"}, "2001:db9:1::7"},
        {"127.0.0.50", {"[2001:db9:1::7]:65535, [10.1.0.1]:1"}, "127.0.0.50"},
        {"127.0.0.50", {"198.51.100.9, [2001:db9:1::7]:65535, 10.1.0.1:80"}, "2001:db9:1::7"},
        {"127.0.0.50", {"192.0.2.1:"}, "127.0.0.50"},
        {"127.0.0.50", {"192.0.2.1:65536"}, "127.0.0.50"},
        {"127.0.0.50", {"192.0.2.1:+80"}, "127.0.0.50"},
        {"127.0.0.50", {"192.0.2.1:443:1"}, "127.0.0.50"},
        {"127.0.0.50", {"2001:db9:1::7:443"}, "2001:db9:1::7:443"},
        {"127.0.0.50", {"[2001:db9:1::7"}, "127.0.0.50"},
        {"127.0.0.50", {"[2001:db9:1::7]443"}, "127.0.0.50"},
        {"127.0.0.50", {"[192.0.2.1]"}, "127.0.0.50"},
        {"127.0.0.50", {"[2001:db9:1::7]:x"}, "127.0.0.50"},
    };
    for (const auto& [peer, forwarded, client] : cases)
        EXPECT_EQ(proxies.ClientOf(peer, forwarded), client)
            << "from " << peer << " forwarding " << testing::PrintToString(forwarded);
}

TEST(TrustedProxies, TakesOnlyAddressesAndRangesThatFitThemAndNoneThatHoldsEveryAddress) {
    // A prefix length is plain digits with no sign, space or leading zero, and no longer than the
    // address: 32 bits for IPv4, 128 for IPv6.
    for (const char* wrong :
         {"", "proxy.example.org", "127.0.0.1/33", "127.0.0.1/", "127.0.0.1/-1", "::1/129", "10.0.0.0/8/8",
          "10.0.0.0/x", "10.0.0.0/+8", "10.0.0.0/ 8", "10.0.0.0/08", "10.0.0.0/8 ", "10.0.0.0/0008", "2001:db8::/032"})
        EXPECT_THROW(TrustedProxies({wrong}), std::runtime_error) << "took " << wrong;
    for (const char* everyone : {"0.0.0.0/0", "::/0", "192.0.2.1/0"}) {
        try {
            // A good entry beside it does not save the list: one such range refuses it all.
            TrustedProxies({"127.0.0.1", everyone});
            ADD_FAILURE() << "took " << everyone;
        } catch (const std::runtime_error& refusal) {
            // The text tells this refusal from that of an entry which cannot be read.
            EXPECT_THAT(refusal.what(), testing::HasSubstr("would trust every address")) << everyone;
        }
    }
    const TrustedProxies wide({"0.0.0.0/1", "128.0.0.0/1", "::/1", "10.0.0.0/8", "2001:db8::/32"});
    for (const char* address : {"192.0.2.1", "::1", "10.255.0.1", "::ffff:192.0.2.1"})
        EXPECT_TRUE(wide.Trusts(address)) << "distrusted " << address;
    // Without a list nobody is trusted, not even loopback.
    EXPECT_FALSE(TrustedProxies().Trusts("127.0.0.1"));
    EXPECT_FALSE(wide.Trusts("not an address"));
}

} // namespace
} // namespace Tavelorin::Server
