#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Tavelorin {

class Atlas;

struct Vertex {
    Vec2 Position;
    Color Tint;
    /// A fraction of the current texture.
    Vec2 Uv;
};

/// How a distance field turns into coverage: half at `Threshold`, rising by `Sharpness` for each unit of the field.
struct FieldEdge {
    float Threshold = 0.5f;
    float Sharpness = 1;
};

/// Turns shapes into a frame's batched triangles. Later shapes cover earlier ones. It needs no graphics context.
class Painter {
public:
    /// From the space in which shapes are given to the screen.
    Affine ToScreen;
    /// Multiplies every colour.
    Color Tint;
    /// Marks the shapes below as ambient motion, which need not be shown at the full rate.
    bool Ambient = false;

    Painter(DrawList& list, Atlas& atlas);

    /// Nothing is drawn outside this part of the screen.
    Box Clip() const { return clip; }
    void SetClip(Box screenBox) { clip = screenBox; }

    void Fill(Box box, Color color);
    void Draw(const Sprite& sprite, Box box, Color color);
    /// Keeps the border at `borderScale` units a pixel, or smaller where the box is too small for it.
    void DrawSliced(const Sprite& sprite, Box box, Color color, float borderScale = 1);

    /// For the shapes below; null draws plain colour. Only a `tiled` texture may be read outside 0..1.
    void UseTexture(const TexturePtr& texture, bool tiled = false);
    void Quad(Box box, Color color, Box uv = {{0, 0}, {1, 1}});
    /// The corners in order around the shape, either way round.
    void Quad(const std::array<Vertex, 4>& corners);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c) { Quad({a, b, c, c}); }

    /// A glyph: `Uv` is a fraction of the glyph atlas.
    void FieldQuad(const std::array<Vertex, 4>& corners, FieldEdge edge);

private:
    /// A page is read at a scale that follows its height, so its height is its revision. Where placing a picture
    /// raised it, the batches that read it already are renamed, and count as changed against the last frame.
    DrawList::Surface Page(int page);
    void JoinOrBeginBatch(float sharpness);
    void Emit(const std::array<Vertex, 4>& corners, Box uvRegion, FieldEdge edge);

    DrawList& list;
    Atlas& atlas;
    Box clip;
    /// Where the current texture lies in the surface that the batch draws from.
    Box textureRegion;
    DrawList::Surface surface;
    /// Of each page, as the batches in the list name it.
    std::vector<std::uint32_t> pageHeights;
};

} // namespace Tavelorin
