#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Tavelorin::DadaradAdid {

/// Scrolls the repeating texture of the raw image on its object, in game time. The picture moves on once it has
/// drifted half a pixel or more: a slow drift would otherwise have its whole band drawn again at every frame, for a
/// change too small to see.
class TextureScroll : public Component {
public:
    /// Textures a second.
    float speed = 0.02f;

private:
    virtual Vec2 Direction() const = 0;

    void OnUpdate() override {
        RawImage* image = Object().Get<RawImage>();
        if (!image) return;
        drift += Direction() * (speed * Time::Delta());
        const Box shown = Object().WorldBounds();
        const Vec2 pixels = drift * Vec2(shown.Width(), shown.Height()) / Vec2(image->Uv.Width(), image->Uv.Height());
        if (std::max(std::abs(pixels.X), std::abs(pixels.Y)) < 0.5f) return;
        image->Uv = image->Uv.Moved(drift);
        drift = {};
    }

    /// Not yet shown.
    Vec2 drift;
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
