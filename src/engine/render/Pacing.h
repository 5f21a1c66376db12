#pragma once

#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavelorin {

/// Drifting petals, fog and lanterns look as smooth at this rate, and under software drawing a menu at rest then costs
/// half as much.
constexpr float AmbientFramePeriod = 1.f / 30;
/// A slow ambient motion moves on in steps of whole ambient frames, so that it is not drawn again for a change too
/// small to see: a sharp shape about a pixel a step and at most every other frame, so that a pulse of light or colour
/// that goes with it still changes smoothly; a soft one, such as faint fog, further and less often.
constexpr int MostAmbientFramesPerStep = 2;
constexpr float SoftStepPixels = 3;
constexpr int MostSoftFramesPerStep = 3;

/// How long an ambient motion of `pixelsPerSecond` waits between two steps, so that each step moves it about
/// `stepPixels`. A motion of no known speed moves at every frame.
inline float AmbientStepSeconds(float pixelsPerSecond, float stepPixels = 1,
                                int mostFrames = MostAmbientFramesPerStep) {
    const float frames = pixelsPerSecond > 0 ? std::round(stepPixels / pixelsPerSecond / AmbientFramePeriod) : 1;
    return AmbientFramePeriod * std::clamp(frames, 1.f, float(mostFrames));
}

/// Holds the time of an ambient motion back between its steps.
class AmbientSteps {
public:
    /// Adds a frame's time. Returns what the motion moves on by now: all the time held back once a step of `step`
    /// seconds is due, and otherwise 0.
    float Advance(float seconds, float step) {
        held += seconds;
        // Some slack, so that a step of whole frames falls on a frame however their times add up.
        if (held + step / 8 < step) return 0;
        return std::exchange(held, 0.f);
    }

private:
    float held = 0;
};

/// `seconds` held back to the start of its step: what an ambient motion that is a function of time shows.
inline float AmbientStepStart(float seconds, float step) { return std::floor(seconds / step + 1e-3f) * step; }

/// Decides which painted frames are shown. A frame with any motion that is not ambient, or one painted soon after
/// input, is shown at once; one whose only motion is ambient waits until `AmbientFramePeriod` has passed since the
/// last frame shown, and is otherwise skipped: the next frame is then drawn against the one on screen.
class FramePacer {
public:
    /// `now` is when the frame began, in seconds on any steady clock, and `framePeriod` is the loop's.
    bool ShouldShow(Change change, double now, double framePeriod, bool afterInput) const {
        if (change != Change::Ambient) return change == Change::Other;
        // Some slack, so that a frame that begins a little early cannot make a 60 Hz loop wait a third frame; less
        // than half a frame, so that a faster one never shows more than 30 a second.
        const double slack = std::min(framePeriod / 2, 0.004);
        return afterInput || now - lastShown + slack >= AmbientFramePeriod;
    }
    void Shown(double now) { lastShown = now; }

private:
    double lastShown = -1e9;
};

} // namespace Tavelorin
