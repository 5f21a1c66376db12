#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <optional>

namespace Tavelorin {

struct TextLayout;

/// Text in a rectangle. Unlike other graphics it takes no hits unless told to.
class Label : public Graphic, public TextStyle, public LayoutSource {
public:
    /// Multiplies the colour at the four corners of each glyph.
    struct Corners {
        Color TopLeft, TopRight, BottomLeft, BottomRight;
    };

    /// A copy of the text under it. Lengths are fractions of the font size; width and softness add up to 0.15 at most.
    struct Backing {
        Color Tint = Color::Black;
        /// How much wider than the glyphs it is on each side.
        float Width = 0;
        float Softness = 0;
        Vec2 Offset;
    };

    std::string Text;
    std::optional<Corners> Gradient;
    std::optional<Backing> Outline;
    std::optional<Backing> Shadow;
    /// Thickens (or, when negative, thins) the glyphs by this fraction of the font size.
    float Weight = 0;

    Label() { TakesHits = false; }

    /// The room that the text wants, margins included: on unbroken lines, or wrapped to `width`. With auto-size it is
    /// measured at `MaxFontSize`.
    Vec2 PreferredSize(float width = INFINITY) const;
    /// The height wanted at the present width.
    float PreferredHeight() const { return PreferredSize(Object().Width()).Y; }
    /// Whether the text is cut short, or spills over its rectangle.
    bool Overflows() const;
    /// The text as it reads, without tags.
    std::string PlainText() const;

    /// Where the glyphs go, and at what size: `FontSize`, or what auto-size has chosen.
    const TextLayout& Arranged() const;

    void Paint(Painter& painter, const Box& bounds) const override;
    SizeRequest Measure(int axis) const override;

private:
    struct Cache;
    const TextLayout& Arrange(std::shared_ptr<const Cache>& cache, const TextStyle& style, Vec2 size) const;

    mutable std::shared_ptr<const Cache> shown;
    mutable std::shared_ptr<const Cache> unbroken;
    mutable std::shared_ptr<const Cache> wrapped;
};

} // namespace Tavelorin
