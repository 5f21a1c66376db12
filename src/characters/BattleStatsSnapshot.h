/*
 * Holds six duel statistics as a plain value that can be copied, compared and clamped, also at
 * compile time.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {

/// The six statistics of one side of a duel. The constructor brings each into its range.
struct BattleStatsSnapshot {
    int MaxHp = 100;
    int Attack = 10;
    float Armor = 0;
    float ParryChance = 0;
    float CritChance = 0.05f;
    float CritDamageMultiplier = 1.5f;

    constexpr BattleStatsSnapshot() = default;
    constexpr BattleStatsSnapshot(int maxHp, int attack, float armor, float parryChance, float critChance,
                                  float critDamageMultiplier)
        : MaxHp(std::max(1, maxHp)), Attack(std::max(0, attack)), Armor(Clamp01(armor)),
          ParryChance(Clamp01(parryChance)), CritChance(Clamp01(critChance)),
          CritDamageMultiplier(std::max(1.f, critDamageMultiplier)) {}

    // The members are public and can be set out of range. Passing them through the constructor
    // again gives a corrected copy: an Attack of -5 becomes 0 there, while this object keeps -5.
    constexpr BattleStatsSnapshot Clamped() const {
        return {MaxHp, Attack, Armor, ParryChance, CritChance, CritDamageMultiplier};
    }
    // Compares floats exactly, unlike the hub's setters.
    constexpr bool operator==(const BattleStatsSnapshot&) const = default;
};

} // namespace Tavelorin::DadaradAdid
