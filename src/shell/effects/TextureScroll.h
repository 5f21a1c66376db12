#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

/// Scrolls the repeating texture of the raw image on its object, in game time.
class TextureScroll : public Component {
public:
    /// Textures a second.
    float speed = 0.02f;

private:
    virtual Vec2 Direction() const = 0;

    void OnUpdate() override {
        if (RawImage* image = Object().Get<RawImage>())
            image->Uv = image->Uv.Moved(Direction() * (speed * Time::Delta()));
    }
};

/// Scrolls sideways.
class BGU : public TextureScroll {
public:
    bool moveLeft = false;

private:
    Vec2 Direction() const override { return {moveLeft ? -1 : 1, 0}; }
};

/// Scrolls up or down.
class BGU_Vertical : public TextureScroll {
public:
    bool moveDown = false;

private:
    Vec2 Direction() const override { return {0, moveDown ? -1 : 1}; }
};

} // namespace Tavelorin::DadaradAdid
