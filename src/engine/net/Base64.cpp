/*
 * Converts between bytes and Base64 text with libsodium, using one variant both ways so that each
 * function reads what the other writes.
 */
#include "engine/net/Base64.h"

#include <algorithm>

#include <sodium.h>

namespace Tavelorin {
namespace {

constexpr int Standard = sodium_base64_VARIANT_ORIGINAL;

} // namespace

std::string ToBase64(std::string_view bytes) {
    // The library's length includes a closing null, which is removed below: 3 bytes need 4
    // letters, so 5 here.
    std::string text(sodium_base64_encoded_len(bytes.size(), Standard), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      Standard);
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // The library mistakes some bytes beyond ASCII for letters of the alphabet.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte > 127; })) return std::nullopt;
    // Four letters hold at most three bytes, so the text's own length is always enough.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, Standard) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace Tavelorin
