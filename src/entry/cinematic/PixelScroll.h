#pragma once

#include "engine/render/Pacing.h"

namespace Tavelorin::DadaradAdid {

/// Where a slow scroll stands: it moves on in steps of the same whole number of screen pixels, so that a picture's
/// finest detail, such as a small star, falls on the pixels alike at every step and keeps its look.
struct PixelScroll {
    /// How far it has gone, in units.
    float Distance = 0;
    /// When the step on show began, for whatever moves on with it.
    float StepStart = 0;
    /// How long a step lasts; 0 when it stands still.
    float StepSeconds = 0;
};

/// A scroll of `unitsPerSecond`, `seconds` after it began. A step is one pixel, or as few more as keep the steps no
/// closer than ambient frames, and the steps come as often as the speed gives. Without a speed it stays put, and
/// whatever moves on with it does so at every ambient frame.
inline PixelScroll ScrollByWholePixels(float seconds, float unitsPerSecond, float pixelsPerUnit) {
    const float pixelsPerSecond = unitsPerSecond * pixelsPerUnit;
    if (!(pixelsPerSecond > 0)) return {0, AmbientStepStart(seconds, AmbientFramePeriod)};
    // Slack, so that a speed of exactly one pixel a frame is not taken for more.
    const float stepPixels = std::max(1.f, std::ceil(pixelsPerSecond * AmbientFramePeriod - 1e-3f));
    const float stepSeconds = stepPixels / pixelsPerSecond;
    const float steps = std::floor(seconds / stepSeconds + 1e-3f);
    return {steps * stepPixels / pixelsPerUnit, steps * stepSeconds, stepSeconds};
}

} // namespace Tavelorin::DadaradAdid
