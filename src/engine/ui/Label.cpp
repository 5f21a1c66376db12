/*
 * Turns a label's tagged text into glyph quads and into the sizes that the layout asks for.
 * Painting and measuring both go through `Arrange`, which keeps a finished layout and makes a new
 * one when the text, style or room has changed. The layout for the actual rectangle and those for
 * measuring have separate caches, so that a measurement does not push out what is being painted.
 * `Paint` works from the bottom up: marks, shadow, outline, then the text.
 */
#include "engine/ui/Label.h"

#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace Tavelorin {
namespace {

/// Paints every glyph once: as the text itself, or as a copy under it.
void PaintGlyphs(Painter& painter, const Label& label, Vec2 origin, const Label::Backing* backing) {
    // The root of the determinant is the mean scale: stretched 2 by 8, it gives 4. Without `abs`,
    // a mirrored label would give NaN.
    const float pixelsPerUnit = std::sqrt(std::abs(painter.ToScreen.Determinant()));
    const Label::Backing look = backing ? *backing : Label::Backing();
    const Label::Corners shade = backing ? Label::Corners() : label.Gradient.value_or(Label::Corners());

    for (const PlacedGlyph& glyph : label.Arranged().Glyphs) {
        const std::optional<Box> uv = GlyphAtlas::Place(*glyph.Shape);
        if (!uv) continue;

        // The label's own alpha is left out here, because it is multiplied in for every case
        // below. A glyph tinted at alpha 0.5 in a label at 0.5 ends at 0.25.
        Color color = glyph.Tint.value_or(label.Tint.WithAlpha(1));
        if (backing) color = look.Tint.WithAlpha(look.Tint.A * color.A);
        color.A *= label.Tint.A;

        // All in ems, then in units of the field, which spans twice its reach.
        const float blur = std::max(look.Softness, 1 / std::max(glyph.Size * pixelsPerUnit, 1.f));
        const float growth = label.Weight + (glyph.Bold ? BoldWeight : 0) + look.Width;
        // Half of the blur lies outside the edge, so growth stops early enough for the whole ramp
        // to fit in the field.
        const float reachable = std::max(0.f, Glyph::FieldReach - blur / 2);
        // An edge at 0.5 is the glyph's own outline. Growth by half of `FieldReach` lowers it to
        // 0.25, which takes in more of the field.
        const FieldEdge edge{0.5f - std::min(growth, reachable) / (2 * Glyph::FieldReach),
                             2 * Glyph::FieldReach / blur};

        // The offset is scaled by the glyph's size, so a shadow keeps its proportion when
        // auto-size or a tag changes that size.
        const auto corner = [&](Vec2 fraction, Color gradient) {
            const Vec2 point = glyph.Shape->Bounds.PointAt(fraction);
            return Vertex{origin + glyph.Pen + (point + look.Offset) * glyph.Size, color * gradient,
                          uv->PointAt(fraction)};
        };
        painter.FieldQuad({corner(Align::BottomLeft, shade.BottomLeft), corner(Align::TopLeft, shade.TopLeft),
                           corner(Align::TopRight, shade.TopRight), corner(Align::BottomRight, shade.BottomRight)},
                          edge);
    }
}

} // namespace

/// A layout with what it was made from.
struct Label::Cache {
    std::string Text;
    TextStyle Style;
    Vec2 Room;
    TextLayout Layout;
};

// The reference points into `cache` and holds until the next call that replaces that same cache.
// Comparing the inputs means that the public fields can be changed freely, with no call to mark
// the label as dirty.
const TextLayout& Label::Arrange(std::shared_ptr<const Cache>& cache, const TextStyle& style, Vec2 size) const {
    if (!cache || cache->Room != size || cache->Text != Text || cache->Style != style)
        cache = std::make_shared<Cache>(Cache{Text, style, size, LayOutText(Text, style, size)});
    return cache->Layout;
}

const TextLayout& Label::Arranged() const { return Arrange(shown, *this, Object().ActualSize()); }

// Alignment, overflow and auto-size are neutralised, so they neither affect the result nor spoil
// the cache when they change. Unbroken text gets a room of 0, whatever `width` is, and so keeps a
// single cache entry.
Vec2 Label::PreferredSize(float width) const {
    TextStyle natural = *this;
    natural.FontSize = AutoSize ? MaxFontSize : FontSize;
    natural.AutoSize = false;
    natural.Alignment = Align::BottomLeft;
    natural.Overflow = TextOverflow::Spill;
    natural.Wrap = Wrap && std::isfinite(width);
    return Arrange(natural.Wrap ? wrapped : unbroken, natural, {natural.Wrap ? width : 0, 0}).Size + Margin.Total();
}

bool Label::Overflows() const { return Arranged().Overflows; }

std::string Label::PlainText() const {
    std::u32string plain;
    for (const StyledCharacter& character : ParseText(Text, *this)) plain += character.Code;
    return Encode(plain);
}

void Label::Paint(Painter& painter, const Box& bounds) const {
    if (Text.empty() || Tint.A <= 0) return;
    for (const TextMark& mark : Arranged().Marks)
        painter.Fill(mark.Area.Moved(bounds.Min), mark.Tint.WithAlpha(mark.Tint.A * Tint.A));
    if (Shadow) PaintGlyphs(painter, *this, bounds.Min, &*Shadow);
    if (Outline) PaintGlyphs(painter, *this, bounds.Min, &*Outline);
    PaintGlyphs(painter, *this, bounds.Min, nullptr);
}

// The height depends on the object's present width, so widths must be settled before axis 1 is
// measured. The minimum of 0 lets a layout squeeze the label.
SizeRequest Label::Measure(int axis) const { return {0, axis == 0 ? PreferredSize().X : PreferredHeight()}; }

} // namespace Tavelorin
