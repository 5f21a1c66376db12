#pragma once

#include "engine/render/GpuTextures.h"

namespace Tavelorin {

/// Rasterises draw lists with OpenGL ES 3.0. It needs a current context, and its objects die with that context.
class Renderer {
public:
    Renderer();

    /// Drawing does this itself; it is the part that is slow only once.
    void Upload(const DrawList& list, Atlas& atlas) { textures.Prepare(list, atlas); }
    /// Into the window.
    void Draw(const DrawList& list, Atlas& atlas, Vec2 size) { DrawInto(0, list, atlas, size); }
    Bitmap Capture(const DrawList& list, Atlas& atlas, Vec2 size);

    void ReleaseUnusedPictures() { textures.ReleaseUnused(); }

private:
    void DrawInto(unsigned framebuffer, const DrawList& list, Atlas& atlas, Vec2 size);
    void UploadGeometry(const DrawList& list);

    GpuTextures textures;
    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedCorners = 0;
};

} // namespace Tavelorin
