#pragma once

#include "engine/ui/Canvas.h"

namespace Tavelorin::DadaradAdid {

/// Gives the hub the calendar's button, at `buttonPosition` in the left column, and the window that it opens.
void BuildRewardCalendar(Canvas& canvas, Vec2 buttonPosition);

} // namespace Tavelorin::DadaradAdid
