#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace Tavelorin {

/// Red, green, blue and opacity, each in 0..1. White unless given.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    /// 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).WithAlpha(alpha);
    }
    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Scales red, green and blue and keeps the opacity.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }

    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

/// A colour as a texture or a vertex holds it.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static constexpr Pixel From(Color color) { return {Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)}; }
    constexpr bool operator==(const Pixel&) const = default;

private:
    static constexpr std::uint8_t Byte(float value) {
        return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
    }
};

} // namespace Tavelorin
