/*
 * Picks the value that belongs to a rank tier, trying the name against the whole table before the
 * points are looked at.
 */
#include "duel/bot/RankFactors.h"

#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {
namespace {

struct Tier {
    std::string_view Name;
    int LeastPoints;
    float RankFactors::*Factor;
};

// Must stay in descending order of points, because the first threshold reached wins: 300 points
// pass over master and jade and stop at gold.
constexpr Tier Tiers[] = {
    {"master", 800, &RankFactors::Master}, {"jade", 500, &RankFactors::Jade},   {"gold", 250, &RankFactors::Gold},
    {"silver", 100, &RankFactors::Silver}, {"bronze", 0, &RankFactors::Bronze},
};

} // namespace

float RankFactors::For(std::string_view tier, int rankPoints) const {
    const std::string name = ToLower(Trim(tier));
    for (const Tier& candidate : Tiers)
        if (candidate.Name == name) return this->*candidate.Factor;
    for (const Tier& candidate : Tiers)
        if (rankPoints >= candidate.LeastPoints) return this->*candidate.Factor;
    // Reached only with negative points and an unknown name.
    return Bronze;
}

float RankSpeeds::SpeedFor(std::string_view tier, int rankPoints) const {
    // The values are matched by position, so they must follow the field order of RankFactors.
    return RankFactors{bronzeSpeed, silverSpeed, goldSpeed, jadeSpeed, masterSpeed}.For(tier, rankPoints);
}

} // namespace Tavelorin::DadaradAdid
