#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin::Server {

/// The reverse proxies that the operator puts in front of the server. Behind one, every request comes from the proxy's
/// address, and only the proxy knows the player's: it names it last in `X-Forwarded-For`. So a request from a trusted
/// proxy is taken as coming from the last address there that is no trusted proxy itself, and anyone else's header is
/// passed over, since a client may write anything in it.
class TrustedProxies {
public:
    TrustedProxies() = default;
    /// Each an address or a CIDR range, IPv4 or IPv6. Throws std::runtime_error for one that is neither, and for a
    /// range of every address, behind which any client could pass for any other.
    explicit TrustedProxies(const std::vector<std::string>& ranges);

    bool Trusts(std::string_view address) const;
    /// The address that a request from `peer` comes from, given the values of its `X-Forwarded-For` headers in their
    /// order: the peer's own, but for a trusted peer whose header names a client. An entry may carry a port, and an
    /// IPv6 one brackets; one that is no address makes the whole header unreadable, and leaves the peer's own.
    std::string ClientOf(const std::string& peer, const std::vector<std::string>& forwarded) const;

private:
    /// IPv4 is held as mapped into IPv6, so that one comparison serves both.
    using Address = std::array<uint8_t, 16>;
    struct Range {
        Address First;
        int Bits = 0;
    };

    bool Trusts(const Address& address) const;

    std::vector<Range> ranges;
};

} // namespace Tavelorin::Server
