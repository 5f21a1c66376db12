/*
 * Rolls a strike from plain numbers or from the stats hub, rounds it, applies the minimum and
 * announces the result to listeners before returning it.
 */
#include "duel/combat/BattleDamageCalculator.h"

#include "characters/BattleStatsHub.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {

void BattleDamageCalculator::OnCreate() {
    // A duplicate that fails to claim the instance stops here, so it is neither kept across scenes
    // nor given a hub.
    if (!ClaimInstance(Instance, this)) return;
    PersistentObjectUtility::DontDestroyOnLoad(Object());
    if (!statsHub) statsHub = Scenes::Find<BattleStatsHub>();
}

DamageResult BattleDamageCalculator::Calculate(int attack, float critChance, float critDamageMultiplier,
                                               float targetArmor, float targetParryChance) const {
    const RawStrike strike =
        RollStrike({1, attack, 0, 0, critChance, critDamageMultiplier}, targetArmor, targetParryChance);
    // A strike of 7.2 becomes 8 when rounding up and 7 otherwise. Rounded to nearest, 0.3 gives 0,
    // which a minimum of 1 lifts back to 1. Parried strikes and attackers with less than 1 attack
    // get no such lift.
    int damage = roundUp ? CeilToInt(strike.Damage) : RoundToInt(strike.Damage);
    if (!strike.IsParried && attack >= 1) damage = std::max(damage, minimumDamage);

    const DamageResult result{damage, strike.IsCritical, strike.IsParried};
    DamageCalculated.Raise(result);
    return result;
}

DamageResult BattleDamageCalculator::CalculateFromHub(float targetArmor, float targetParryChance) const {
    if (!statsHub) return {};
    return Calculate(statsHub->Attack(), statsHub->CritChance(), statsHub->CritDamageMultiplier(), targetArmor,
                     targetParryChance);
}

} // namespace Tavelorin::DadaradAdid
