#include "engine/core/Color.h"

#include <charconv>

namespace Tavelorin {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    switch (text.size()) {
        case 3: return FromBytes((value >> 8) * 17, (value >> 4 & 0xf) * 17, (value & 0xf) * 17);
        case 6: return FromHex(value);
        case 8: return FromHex(value >> 8, (value & 0xff) / 255.f);
        default: return std::nullopt;
    }
}

} // namespace Tavelorin
