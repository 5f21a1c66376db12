#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace Tavelorin {

/// What the current context's window shows.
inline Bitmap WindowPixels(Vec2 size) {
    Bitmap shown(ToInt(size.X), ToInt(size.Y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shown.Width, shown.Height, GL_RGBA, GL_UNSIGNED_BYTE, shown.Pixels.data());
    return shown;
}

/// The pixels whose colour differs between two pictures of one size. Alpha is left out, since a window's is never seen.
/// Rows that are alike byte for byte are passed at once: counting pixel by pixel in an unoptimised build would cost
/// more than drawing the frame.
inline int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    const auto differ = [](Pixel a, Pixel b) { return a.R != b.R || a.G != b.G || a.B != b.B; };
    const auto width = static_cast<std::size_t>(a.Width);
    int differing = 0;
    for (std::size_t row = 0; row < a.Pixels.size(); row += width) {
        if (std::memcmp(&a.Pixels[row], &b.Pixels[row], width * sizeof(Pixel)) == 0) continue;
        for (std::size_t index = row; index < row + width; ++index)
            differing += differ(a.Pixels[index], b.Pixels[index]);
    }
    return differing;
}

} // namespace Tavelorin
