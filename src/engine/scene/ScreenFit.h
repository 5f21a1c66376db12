#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin {

/// The scaler of a canvas: makes its object cover the screen, and decides how many pixels one unit of it takes.
class ScreenFit : public Component {
public:
    /// The screen that the canvas was designed for. Zero: a unit is a pixel.
    Vec2 Reference;
    /// 0 keeps the reference width, 1 the reference height; between them the two scales are blended geometrically.
    float Match = 0;
    /// Ignores `Match` and grows the canvas on one axis, so that the whole reference area always shows.
    bool Expand = false;

    float ScaleFactor() const;
};

} // namespace Tavelorin
