#pragma once

#include "engine/render/GpuTextures.h"

namespace Tavelorin {

/// Rasterises draw lists with OpenGL ES 3.0. It needs a current context, and its objects die with that context.
class Renderer {
public:
    Renderer();

    /// Drawing does this itself; it is the part that is slow only once.
    void Upload(const DrawList& list, Atlas& atlas) { textures.Prepare(list, atlas); }
    /// Into the window, drawing again only where the list differs from `before`, the last one drawn there. Where the
    /// window keeps its frame across swaps it is drawn over; elsewhere the frame is kept in a texture and copied. An
    /// empty `before` draws it whole.
    void Draw(const DrawList& list, const DrawList& before, Atlas& atlas, Vec2 size, bool windowKeepsFrame);
    Bitmap Capture(const DrawList& list, Atlas& atlas, Vec2 size);

    void ReleaseUnusedPictures() { textures.ReleaseUnused(); }

private:
    /// Draws only within `parts`, whole pixels that may overlap.
    void DrawInto(unsigned framebuffer, const DrawList& list, Atlas& atlas, Vec2 size, std::span<const Box> parts);
    void UploadGeometry(const DrawList& list);
    /// Whether the kept frame had to be made anew.
    bool KeepFrameOfSize(Vec2 size);

    GpuTextures textures;
    /// For batches with glyphs and pictures, with glyphs alone, and with pictures alone.
    unsigned program = 0;
    unsigned glyphProgram = 0;
    unsigned pictureProgram = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedCorners = 0;
    unsigned keptFramebuffer = 0;
    unsigned keptColors = 0;
    Vec2 keptSize;
    /// Of the frame last drawn straight into the window.
    Vec2 windowSize;
};

} // namespace Tavelorin
