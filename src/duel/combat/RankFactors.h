#pragma once

#include <string_view>

namespace Tavelorin::DadaradAdid {

/// A multiplier for each rank tier: how hard or how fast an opponent of that tier plays.
struct RankFactors {
    float Bronze, Silver, Gold, Jade, Master;

    /// Goes by the tier's name, whatever its case or surrounding blanks, and by the points when that is no tier.
    float For(std::string_view tier, int rankPoints) const;
    /// The factor of the opponent in the launch record.
    float ForOpponent() const;
};

} // namespace Tavelorin::DadaradAdid
