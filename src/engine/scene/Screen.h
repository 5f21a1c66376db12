#pragma once

#include "engine/core/Geometry.h"

namespace Tavelorin {

/// The window's drawing area, in pixels from its bottom-left corner.
class Screen {
public:
    static Vec2 Size() { return size; }
    static float Width() { return size.X; }
    static float Height() { return size.Y; }
    static Box Bounds() { return {{}, size}; }
    /// What no notch or system bar covers: on a desktop, everything.
    static Box SafeArea() { return Bounds(); }

    static void Resize(Vec2 pixels) { size = Max(pixels, {1, 1}); }

private:
    static inline Vec2 size{1600, 720};
};

} // namespace Tavelorin
