#pragma once

#include "engine/core/Color.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextStyle.h"

namespace Tavelorin {

/// How much a bold glyph grows on each side, in ems.
inline constexpr float BoldWeight = 0.02f;

struct PlacedGlyph {
    const Glyph* Shape;
    /// On the baseline.
    Vec2 Pen;
    float Advance;
    float Size;
    bool Bold;
    std::optional<Color> Tint;
};

struct TextMark {
    Box Area;
    Color Tint;
};

/// A text set in a rectangle. Positions count from the rectangle's bottom-left corner.
struct TextLayout {
    /// Blanks too, so that a single line has one for each character.
    std::vector<PlacedGlyph> Glyphs;
    std::vector<TextMark> Marks;
    /// Of the whole text, without margins, before anything is cut off.
    Vec2 Size;
    float FontSize = 0;
    bool Overflows = false;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 rectangleSize);

} // namespace Tavelorin
