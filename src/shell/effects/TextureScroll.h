#pragma once

#include "engine/core/Time.h"
#include "engine/render/Pacing.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Tavelorin::DadaradAdid {

/// Scrolls the repeating texture of the raw image on its object, in game time. The picture moves on in steps of whole
/// ambient frames, each about a pixel long: a slow drift would otherwise have its whole band drawn again at every
/// frame, for a change too small to see.
class TextureScroll : public Component {
public:
    /// Textures a second.
    float speed = 0.02f;

private:
    virtual Vec2 Direction() const = 0;

    void OnUpdate() override {
        RawImage* image = Object().Get<RawImage>();
        if (!image) return;
        const Box shown = Object().WorldBounds();
        const Vec2 pixelsPerTexture = Vec2(shown.Width(), shown.Height()) / Vec2(image->Uv.Width(), image->Uv.Height());
        const float pixelsPerSecond = (Direction() * pixelsPerTexture).Length() * std::abs(speed);
        // Nothing goes with the scroll that must change smoothly, so it may wait a third frame.
        const float seconds =
            steps.Advance(Time::Delta(), AmbientStepSeconds(pixelsPerSecond, 1, MostSoftFramesPerStep));
        if (seconds > 0) image->Uv = image->Uv.Moved(Direction() * (speed * seconds));
    }

    AmbientSteps steps;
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
