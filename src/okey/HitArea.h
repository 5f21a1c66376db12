#pragma once

#include "engine/ui/Image.h"

namespace Tavelorin::DuveZuva {

/// The image goes unseen, and catches presses and drops.
inline void MakeHitArea(Image& image) {
    image.Tint.A = 0;
    image.TakesHits = true;
}

} // namespace Tavelorin::DuveZuva
