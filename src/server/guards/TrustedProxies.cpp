/*
 * Finds the client's address behind reverse proxies. The constructor turns each configured address
 * or CIDR range into 16 bytes and a count of leading bits, and throws on one that it cannot use.
 * `ClientOf` believes the forwarded addresses only when the peer lies in such a range, then walks
 * them from the last to the first until one lies outside. IPv4 is held in its IPv6-mapped form
 * throughout, so one comparison serves both families.
 */
#include "server/guards/TrustedProxies.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <arpa/inet.h>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace Tavelorin::Server {
namespace {

// The mapped form puts 96 fixed bits before the 32 of an IPv4 address.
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

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

bool IsPort(std::string_view text) {
    constexpr int MaxPort = 65535;
    // At most five digits reach `ParseInt`, which leaves 65536 to 99999 for the check below to
    // turn down.
    const std::optional<int> port = IsDigits(text) && text.size() <= 5 ? ParseInt(text) : std::nullopt;
    return port && *port <= MaxPort;
}

/// An entry of `X-Forwarded-For`: an address, or one written as some proxies write it, with a port or in brackets:
/// `192.0.2.7:443`, `[2001:db8::7]` or `[2001:db8::7]:443`.
std::optional<std::array<uint8_t, 16>> ParseForwarded(std::string_view entry) {
    if (entry.starts_with('[')) {
        const size_t close = entry.find(']');
        if (close == entry.npos) return std::nullopt;
        const std::string_view rest = entry.substr(close + 1);
        // After the bracket comes nothing or a whole port; `[2001:db8::7]443` is malformed.
        if (!rest.empty() && !(rest.starts_with(':') && IsPort(rest.substr(1)))) return std::nullopt;
        const std::string_view inner = entry.substr(1, close - 1);
        std::array<uint8_t, 16> bytes{};
        if (inet_pton(AF_INET6, std::string(inner).c_str(), bytes.data()) != 1) return std::nullopt;
        return bytes;
    }
    const size_t colon = entry.find(':');
    // More than one colon is IPv6, which takes no port without its brackets.
    if (colon != entry.npos && entry.find(':', colon + 1) == entry.npos) {
        if (!IsPort(entry.substr(colon + 1))) return std::nullopt;
        const std::optional<std::array<uint8_t, 16>> address = ParseAddress(entry.substr(0, colon));
        if (!address || !IsMapped(*address)) return std::nullopt;
        return address;
    }
    return ParseAddress(entry);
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
    // Must come before the last comparison: with 128 bits `whole` is 16, one past the end of the
    // array.
    if (bits % 8 == 0) return true;
    // For 20 bits, two whole bytes are compared above and the mask is 0xf0, the upper four bits of
    // the third.
    const auto mask = static_cast<uint8_t>(0xff << (8 - bits % 8));
    return (one[whole] & mask) == (other[whole] & mask);
}

} // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const size_t slash = text.find('/');
        const std::string_view address = std::string_view(text).substr(0, slash);
        const std::optional<Address> first = ParseAddress(address);
        // The longest prefix that the address as written can take: 32 without a colon, 128 with
        // one.
        const int most = address.find(':') == std::string_view::npos ? AddressBits - MappedBits : AddressBits;
        // A prefix in its plain form alone, so that no sign, blank or leading zero passes for a number.
        const std::string_view prefix = slash == std::string::npos ? "" : std::string_view(text).substr(slash + 1);
        const bool plain = IsDigits(prefix) && prefix.size() <= 3 && (prefix == "0" || !prefix.starts_with('0'));
        // No slash means the single address, with every bit compared. A slash with nothing after
        // it is not plain, and is refused below.
        const std::optional<int> bits = slash == std::string::npos ? most : plain ? ParseInt(prefix) : std::nullopt;
        if (!first || !bits || *bits > most)
            throw std::runtime_error("--trusted-proxy takes an address or a CIDR range, not " + text);
        // Every client would be taken at its word, and could pass for anyone.
        if (*bits == 0)
            throw std::runtime_error("--trusted-proxy " + text +
                                     " would trust every address, so that any client could pose as any other; name "
                                     "the reverse proxy's own address or range");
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
    // Anyone can send the header, so it means nothing from a peer outside the ranges.
    if (!Trusts(peer)) return peer;
    // Several headers are read as one list, in their order. The views point into `forwarded`,
    // which outlives them.
    std::vector<std::string_view> entries;
    for (const std::string& value : forwarded)
        for (const auto entry : std::views::split(std::string_view(value), ','))
            entries.emplace_back(entry.begin(), entry.end());
    for (const std::string_view entry : std::views::reverse(entries)) {
        const std::optional<Address> address = ParseForwarded(Trim(entry));
        // An entry that cannot be read ends the walk, as skipping it would trust what stands
        // before it.
        if (!address) return peer;
        if (!Trusts(*address)) return AddressText(*address);
    }
    // Reached when there were no entries or each of them was a trusted proxy.
    return peer;
}

} // namespace Tavelorin::Server
