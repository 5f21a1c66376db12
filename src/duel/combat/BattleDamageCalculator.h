#pragma once

#include "duel/combat/DamageRules.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class BattleStatsHub;

/// Works out single strikes outside a duel's combat: the parry is a plain roll and the minimum a fixed number.
class BattleDamageCalculator : public Component {
public:
    static inline Ref<BattleDamageCalculator> Instance;
    static bool HasInstance() { return Instance; }

    Ref<BattleStatsHub> statsHub;
    /// Off: to the nearest whole number.
    bool roundUp = true;
    /// For an attacker with any attack at all.
    int minimumDamage = 1;

    Event<DamageResult> DamageCalculated;

    DamageResult Calculate(int attack, float critChance, float critDamageMultiplier, float targetArmor,
                           float targetParryChance) const;
    /// Without a hub: the empty result, unannounced.
    DamageResult CalculateFromHub(float targetArmor, float targetParryChance) const;
    int CalculateDamageOnly(float targetArmor, float targetParryChance) const {
        return CalculateFromHub(targetArmor, targetParryChance).FinalDamage;
    }

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
