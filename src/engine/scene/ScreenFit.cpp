/*
 * Works out how many pixels one canvas unit takes.
 */
#include "engine/scene/ScreenFit.h"

#include "engine/scene/Screen.h"

namespace Tavelorin {

float ScreenFit::ScaleFactor() const {
    if (Reference.X <= 0 || Reference.Y <= 0) return 1;
    const Vec2 ratio = Screen::Size() / Reference;
    if (Expand) return std::min(ratio.X, ratio.Y);
    if (Match <= 0 || Match >= 1) return ratio[Match > 0];
    // Ratios of 4 and 1 with `Match` 0.5 give 4 * 0.25^0.5 = 2.
    return ratio.X * std::pow(ratio.Y / ratio.X, Match);
}

} // namespace Tavelorin
