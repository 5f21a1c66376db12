#pragma once

#include "engine/core/Random.h"

namespace Tavelorin::DadaradAdid {

/// The bounds between which an effect draws one of its values.
struct FloatRange {
    float Min = 0;
    float Max = 0;

    static constexpr FloatRange Around(float spread) { return {-spread, spread}; }

    float Draw() const { return Random::Float(Min, Max); }
};

} // namespace Tavelorin::DadaradAdid
