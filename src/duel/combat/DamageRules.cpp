/*
 * Rolls chances and resolves a strike into raw damage, leaving the rounding and the minimum to the
 * caller.
 */
#include "duel/combat/DamageRules.h"

#include "characters/BattleStatsSnapshot.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Tavelorin::DadaradAdid {

// The test for above 0 comes first, so that a draw of exactly 0 cannot make an impossible chance
// succeed.
bool Roll(float chance) { return chance > 0 && (chance >= 1 || Random::Unit() <= chance); }

RawStrike RollStrike(const BattleStatsSnapshot& attacker, float targetArmor, float targetParryChance) {
    if (Roll(targetParryChance)) return {.IsParried = true};
    const bool critical = Roll(attacker.CritChance);
    const float power = static_cast<float>(attacker.Attack) * (critical ? attacker.CritDamageMultiplier : 1.0f);
    // Attack 10, a critical factor of 1.5 and armour 0.2 give 0.8 × 15 = 12. The clamp keeps
    // armour from healing the target or adding damage.
    return {.Damage = (1 - Clamp01(targetArmor)) * power, .IsCritical = critical};
}

} // namespace Tavelorin::DadaradAdid
