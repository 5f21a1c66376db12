/*
 * Builds a grouping key by parsing the text as IPv6; whatever fails to parse, plain IPv4 included,
 * comes back unchanged.
 */
#include "server/guards/AddressGroup.h"

#include <arpa/inet.h>
#include <array>
#include <fmt/format.h>

namespace Tavelorin::Server {

std::string AddressGroup(std::string_view address) {
    const std::string text(address);
    std::array<uint8_t, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return text;
    // A mapped address is written in dotted form, so it shares its key with the plain IPv4
    // spelling.
    constexpr std::array<uint8_t, 12> mappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(mappedPrefix.begin(), mappedPrefix.end(), bytes.begin()))
        return fmt::format("{}.{}.{}.{}", bytes[12], bytes[13], bytes[14], bytes[15]);
    return fmt::format("{:02x}{:02x}:{:02x}{:02x}:{:02x}{:02x}:{:02x}{:02x}::/64", bytes[0], bytes[1], bytes[2],
                       bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
}

} // namespace Tavelorin::Server
