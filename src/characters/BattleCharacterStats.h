#pragma once

#include "characters/BattleStatsSnapshot.h"

namespace Tavelorin::DadaradAdid {

/// A character's six duel statistics as the catalogue holds them.
struct BattleCharacterStats {
    int MaxHp = 0;
    int Attack = 0;
    float Armor = 0;
    float ParryChance = 0;
    float CritChance = 0;
    float CritDamageMultiplier = 0;

    BattleCharacterStats() = default;
    /// Brings each value into its range.
    BattleCharacterStats(int maxHp, int attack, float armor, float parryChance, float critChance,
                         float critDamageMultiplier);

    void Sanitize();
    BattleStatsSnapshot Snapshot() const {
        return {MaxHp, Attack, Armor, ParryChance, CritChance, CritDamageMultiplier};
    }

    /// Catalogues once held hit points tenfold: 300 and more are divided by ten. Never less than 1.
    static int NormalizeLegacyMaxHp(int hp);
};

} // namespace Tavelorin::DadaradAdid
