#pragma once

namespace Tavelorin::DadaradAdid {

struct BattleStatsSnapshot;

/// The outcome of one strike.
struct DamageResult {
    int FinalDamage = 0;
    bool IsCritical = false;
    bool IsParried = false;

    bool operator==(const DamageResult&) const = default;
};

/// A strike before it is rounded to whole hit points.
struct RawStrike {
    float Damage = 0;
    bool IsCritical = false;
    bool IsParried = false;
};

/// True with the given chance. A certain outcome draws nothing from the shared random source.
bool Roll(float chance);

/// Rolls the target's parry and, if that fails, the attacker's critical hit; then the armour takes its share.
RawStrike RollStrike(const BattleStatsSnapshot& attacker, float targetArmor, float targetParryChance);

} // namespace Tavelorin::DadaradAdid
