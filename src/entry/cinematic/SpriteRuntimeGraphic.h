#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Tavelorin::DadaradAdid {

enum class SpriteFillMode { PreserveAspect, Cover, Stretch };

/// A picture centred in its rectangle. Unlike an image's, a covering picture overflows instead of being cut.
class SpriteRuntimeGraphic : public Graphic {
public:
    Sprite Picture;
    SpriteFillMode FillMode = SpriteFillMode::PreserveAspect;

    static Box GetDrawRect(Box container, Vec2 spriteSize, SpriteFillMode mode);

    void Paint(Painter& painter, const Box& bounds) const override;
};

} // namespace Tavelorin::DadaradAdid
