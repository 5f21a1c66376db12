#pragma once

#include "engine/render/Damage.h"

#include <algorithm>

namespace Tavelorin {

/// Drifting petals, fog and lanterns look as smooth at this rate, and under software drawing a menu at rest then costs
/// half as much.
constexpr float AmbientFramePeriod = 1.f / 30;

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
