/*
 * Checks the key under which addresses are counted together: an IPv6 address becomes its first
 * four groups, each padded to four lower-case digits, with /64 after them, while plain IPv4 and
 * text that is no address come back unchanged.
 */
#include "server/guards/AddressGroup.h"

#include <gmock/gmock.h>

namespace Tavelorin::Server {
namespace {

TEST(AddressGroup, IPv6CountsByItsFirst64BitsAndMappedIPv4AsItself) {
    const struct {
        const char* Address;
        const char* Group;
    } cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:0db8:0001:0002::/64"},
        {"2001:db8:1:2::ffff", "2001:0db8:0001:0002::/64"},
        {"2001:DB8:1:3::1", "2001:0db8:0001:0003::/64"},
        {"::1", "0000:0000:0000:0000::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, group] : cases) EXPECT_EQ(AddressGroup(address), group) << "address " << address;
}

} // namespace
} // namespace Tavelorin::Server
