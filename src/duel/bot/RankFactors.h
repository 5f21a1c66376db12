#pragma once

#include <string_view>

namespace Tavelorin::DadaradAdid {

/// A multiplier for each rank tier: how hard or how fast an opponent of that tier plays.
struct RankFactors {
    float Bronze, Silver, Gold, Jade, Master;

    /// Goes by the tier's name, whatever its case or surrounding blanks, and by the points when that is no tier.
    float For(std::string_view tier, int rankPoints) const;
};

/// How fast an artificial opponent of each tier plays.
struct RankSpeeds {
    float bronzeSpeed = 0.95f, silverSpeed = 1, goldSpeed = 1.08f, jadeSpeed = 1.16f, masterSpeed = 1.24f;

    /// Of an opponent of this tier, or of these points when the tier is none of the five.
    float SpeedFor(std::string_view tier, int rankPoints) const;
};

} // namespace Tavelorin::DadaradAdid
