#pragma once

#include "engine/render/Painter.h"
#include "engine/world/WorldGraphic.h"

namespace Tavelorin {

/// A tinted sprite in the world, or a plain rectangle without one, centred on its object.
class SpriteRenderer final : public WorldGraphic {
public:
    Sprite Picture;
    Color Tint;
    /// Before the object's scale.
    Vec2 Size{1, 1};

    void Paint(Painter& painter) const override {
        if (Picture)
            painter.Draw(Picture, Box::Around({}, Size), Tint);
        else
            painter.Fill(Box::Around({}, Size), Tint);
    }
};

} // namespace Tavelorin
