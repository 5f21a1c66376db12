/*
 * Turns shapes into the corners and batches of a DrawList. UseTexture chooses a surface and the
 * region to read within it, the shape methods build four corners, and Emit transforms, tints and
 * culls them before JoinOrBeginBatch finds them a batch. The chosen texture stays in force for
 * later quads, and Fill, Draw and DrawSliced each replace it.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Screen.h"

namespace Tavelorin {
namespace {

constexpr Box WholeTexture{{0, 0}, {1, 1}};

bool IsEmpty(const DrawList::Surface& surface) { return surface.Page < 0 && !surface.Own; }

} // namespace

Painter::Painter(DrawList& list, Atlas& atlas) : list(list), atlas(atlas), clip(Screen::Bounds()) {}

void Painter::UseTexture(const TexturePtr& texture, bool tiled) {
    // Repeating wraps a whole texture, so a tiled one cannot share a page. Where there is no slot,
    // the picture is drawn from its own texture.
    const Atlas::Slot* slot = texture && !tiled ? atlas.Place(texture) : nullptr;
    textureRegion = slot ? slot->Uv : WholeTexture;
    if (slot)
        surface = Page(slot->Page);
    else
        surface = {-1, texture, texture ? texture->Revision() : 0, tiled};
}

DrawList::Surface Painter::Page(int page) {
    const auto height = static_cast<std::uint32_t>(atlas.UsedHeight(page));
    if (page >= std::ssize(pageHeights)) pageHeights.resize(page + 1);
    // Batches compare equal by revision too. If a page grew from 256 to 512 and its earlier
    // batches kept 256, the next quad from that page could not join them.
    if (std::exchange(pageHeights[page], height) != height)
        for (DrawList::Batch& batch : list.Batches)
            if (batch.Source.Page == page) batch.Source.Revision = height;
    return {page, nullptr, height};
}

void Painter::Fill(Box box, Color color) {
    UseTexture(nullptr);
    Quad(box, color);
}

void Painter::Draw(const Sprite& sprite, Box box, Color color) {
    UseTexture(sprite.Source);
    Quad(box, color, sprite ? sprite.Uv() : WholeTexture);
}

void Painter::DrawSliced(const Sprite& sprite, Box box, Color color, float borderScale) {
    if (!sprite || sprite.Border == Edges()) return Draw(sprite, box, color);

    // One scale for both axes, so that round corners stay round in a small box.
    const Edges& border = sprite.Border;
    // The lower bound avoids dividing by zero on an axis without a border. With borders of 20 and
    // 20 in a box 30 high, the fit is 0.75: they shrink to 15 each and leave the middle row no
    // height.
    const Vec2 fitting = box.Size() / Max(border.Total(), Vec2::All(1e-3f));
    const float scale = std::min({borderScale, fitting.X, fitting.Y});
    const Box inner = box.Inset({border.Left * scale, border.Top * scale, border.Right * scale, border.Bottom * scale});
    // Measured in the picture's own texels, so the border is not scaled here.
    const Box middle = sprite.Region.Inset(border);
    const Vec2 points[] = {box.Min, inner.Min, inner.Max, box.Max};
    const Vec2 texels[] = {sprite.Region.Min, middle.Min, middle.Max, sprite.Region.Max};

    UseTexture(sprite.Source);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at, Vec2 unit) {
                return Box{Vec2(at[column].X, at[row].Y) / unit, Vec2(at[column + 1].X, at[row + 1].Y) / unit};
            };
            const Box piece = cell(points, {1, 1});
            if (!piece.IsEmpty()) Quad(piece, color, cell(texels, sprite.Source->Size()));
        }
    }
}

void Painter::Quad(Box box, Color color, Box uv) {
    // The first and third corners lie opposite each other, as LastCover needs to take the quad for
    // a filled rectangle.
    Quad({Vertex{box.Min, color, uv.Min}, Vertex{{box.Min.X, box.Max.Y}, color, {uv.Min.X, uv.Max.Y}},
          Vertex{box.Max, color, uv.Max}, Vertex{{box.Max.X, box.Min.Y}, color, {uv.Max.X, uv.Min.Y}}});
}

void Painter::Quad(const std::array<Vertex, 4>& corners) {
    Emit(corners, textureRegion, {0, IsEmpty(surface) ? DrawList::PlainColor : DrawList::Picture});
}

void Painter::FieldQuad(const std::array<Vertex, 4>& corners, FieldEdge edge) { Emit(corners, WholeTexture, edge); }

// Only the last batch can be joined, since an earlier one would change what covers what. A fill, a
// picture on page 0, a glyph and page 0 again share one batch, which takes page 0 as its source at
// the first picture; page 1 then begins another.
void Painter::JoinOrBeginBatch(float sharpness) {
    const bool readsPicture = sharpness == DrawList::Picture, glyph = sharpness > 0;
    // Glyphs and plain colour read no picture, so they go with almost any batch. A picture of its own, though, is
    // large, and is read by a shader that reads no glyphs: a software rasteriser would otherwise read both textures
    // for each of its pixels.
    if (!list.Batches.empty() && list.Batches.back().Clip == clip && list.Batches.back().Ambient == Ambient) {
        DrawList::Batch& current = list.Batches.back();
        const bool apart = glyph ? current.Source.Own != nullptr : readsPicture && current.Glyphs && surface.Own;
        if (!apart) {
            current.Glyphs |= glyph;
            if (readsPicture && IsEmpty(current.Source)) current.Source = surface;
            if (!readsPicture || current.Source == surface) return;
        }
    }
    list.Batches.push_back(
        {readsPicture ? surface : DrawList::Surface(), clip, static_cast<int>(list.Corners.size()), Ambient, glyph});
}

void Painter::Emit(const std::array<Vertex, 4>& corners, Box uvRegion, FieldEdge edge) {
    std::array<DrawList::Corner, 4> placed;
    Box covered{Vec2::All(INFINITY), Vec2::All(-INFINITY)};
    for (int index = 0; index < 4; ++index) {
        const Vertex& corner = corners[index];
        // Fractions of the picture become fractions of its surface: in a region from 0.25 to 0.5,
        // a coordinate of 0.5 becomes 0.375.
        placed[index] = {ToScreen.Point(corner.Position), uvRegion.PointAt(corner.Uv), Pixel::From(corner.Tint * Tint),
                         edge.Threshold, edge.Sharpness};
        covered = covered.Including(placed[index].Position);
    }
    // What lies off screen (the open doors, a long list) must not cost a texture or a batch.
    if (covered.Intersection(clip).IsEmpty()) return;

    // Must come before the corners are added, because a new batch takes the current corner count
    // as its start.
    JoinOrBeginBatch(edge.Sharpness);
    list.Corners.insert(list.Corners.end(), placed.begin(), placed.end());
}

} // namespace Tavelorin
