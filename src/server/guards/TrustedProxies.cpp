#include "server/guards/TrustedProxies.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <arpa/inet.h>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace Tavelorin::Server {
namespace {

constexpr int MappedBits = 96;
constexpr int AddressBits = 128;

std::optional<std::array<uint8_t, 16>> ParseAddress(std::string_view text) {
    const std::string address(text);
    std::array<uint8_t, 16> bytes{};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) return bytes;
    bytes[10] = bytes[11] = 0xff;
    if (inet_pton(AF_INET, address.c_str(), bytes.data() + 12) == 1) return bytes;
    return std::nullopt;
}

bool IsMapped(const std::array<uint8_t, 16>& bytes) {
    return std::all_of(bytes.begin(), bytes.begin() + 10, [](uint8_t byte) { return byte == 0; }) &&
           bytes[10] == 0xff && bytes[11] == 0xff;
}

/// In the form that the transport gives a peer's address, so that one household has one name.
std::string AddressText(const std::array<uint8_t, 16>& bytes) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (IsMapped(bytes))
        inet_ntop(AF_INET, bytes.data() + 12, text.data(), text.size());
    else
        inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
    return text.data();
}

bool SharePrefix(const std::array<uint8_t, 16>& one, const std::array<uint8_t, 16>& other, int bits) {
    const auto whole = static_cast<size_t>(bits / 8);
    if (!std::equal(one.begin(), one.begin() + static_cast<std::ptrdiff_t>(whole), other.begin())) return false;
    if (bits % 8 == 0) return true;
    const auto mask = static_cast<uint8_t>(0xff << (8 - bits % 8));
    return (one[whole] & mask) == (other[whole] & mask);
}

} // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const size_t slash = text.find('/');
        const std::string_view address = std::string_view(text).substr(0, slash);
        const std::optional<Address> first = ParseAddress(address);
        const int most = address.find(':') == std::string_view::npos ? AddressBits - MappedBits : AddressBits;
        const std::optional<int> bits = slash == std::string::npos ? most : ParseInt(text.substr(slash + 1));
        if (!first || !bits || *bits < 0 || *bits > most)
            throw std::runtime_error("--trusted-proxy takes an address or a CIDR range, not " + text);
        ranges.push_back({*first, *bits + AddressBits - most});
    }
}

bool TrustedProxies::Trusts(std::string_view address) const {
    const std::optional<Address> parsed = ParseAddress(address);
    return parsed && Trusts(*parsed);
}

bool TrustedProxies::Trusts(const Address& address) const {
    return std::ranges::any_of(ranges,
                               [&](const Range& range) { return SharePrefix(range.First, address, range.Bits); });
}

std::string TrustedProxies::ClientOf(const std::string& peer, const std::vector<std::string>& forwarded) const {
    if (!Trusts(peer)) return peer;
    std::vector<std::string_view> entries;
    for (const std::string& value : forwarded)
        for (const auto entry : std::views::split(std::string_view(value), ','))
            entries.emplace_back(entry.begin(), entry.end());
    for (const std::string_view entry : std::views::reverse(entries)) {
        const std::optional<Address> address = ParseAddress(Trim(entry));
        if (!address) return peer;
        if (!Trusts(*address)) return AddressText(*address);
    }
    return peer;
}

} // namespace Tavelorin::Server
