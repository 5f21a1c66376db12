/*
 * Paints a sprite, a plain colour or part of a texture into an object's rectangle. `Image::Paint`
 * lays the outline's copies down first and the image over them, with `PaintShape` choosing the
 * drawing call for both.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace Tavelorin {
namespace {

/// The largest box with the proportions of `shape` inside `room`, placed by `alignment`.
Box FitInside(const Box& room, Vec2 shape, Vec2 alignment) {
    const Vec2 ratio = room.Size() / shape;
    // The smaller ratio is the one at which both sides fit: a 200 x 100 shape in a 100 x 100 room
    // has ratios 0.5 and 1, and becomes 100 x 50.
    const Vec2 size = shape * std::min(ratio.X, ratio.Y);
    const Vec2 corner = room.Min + (room.Size() - size) * alignment;
    return {corner, corner + size};
}

void PaintShape(const Image& image, Painter& painter, const Box& bounds, Color color) {
    const Sprite& sprite = image.Picture;
    if (!sprite) return painter.Fill(bounds, color);
    switch (image.Fit) {
        case ImageFit::Stretch: return painter.Draw(sprite, bounds, color);
        case ImageFit::Sliced: return painter.DrawSliced(sprite, bounds, color, image.BorderScale);
        case ImageFit::KeepAspect:
            return painter.Draw(sprite, FitInside(bounds, sprite.Size(), image.Object().Pivot), color);
        case ImageFit::Cover:
            // Here the rectangle's proportions are fitted into the sprite's region, which crops
            // the source: a 100 x 100 region shown in 200 x 100 gives its middle 100 x 50.
            return painter.Draw({sprite.Source, FitInside(sprite.Region, bounds.Size(), Align::Centre)}, bounds, color);
    }
}

} // namespace

void Image::Paint(Painter& painter, const Box& bounds) const {
    if (Tint.A <= 0 || bounds.IsEmpty()) return;
    if (Outline) {
        // Multiplying the alphas makes the outline fade along with the image.
        const Color color = Outline->Tint.WithAlpha(Outline->Tint.A * Tint.A);
        for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
            PaintShape(*this, painter, bounds.Moved(Outline->Distance * corner), color);
    }
    PaintShape(*this, painter, bounds, Tint);
}

SizeRequest Image::Measure(int axis) const {
    return {0, Fit == ImageFit::Sliced ? Picture.Border.Total()[axis] * BorderScale : Picture.Size()[axis]};
}

void RawImage::Paint(Painter& painter, const Box& bounds) const {
    if (Tint.A <= 0) return;
    painter.UseTexture(Source, true);
    painter.Quad(bounds, Tint, Uv);
}

} // namespace Tavelorin
