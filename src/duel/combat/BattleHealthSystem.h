#pragma once

#include "duel/combat/DamageRules.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class BattleStatsHub;

struct HealthSnapshot {
    int CurrentHp = 0;
    int MaxHp = 1;
    bool IsDead = true;
};

/// One pool of hit points that can die and be revived, apart from a duel's combat. With `notify`, an operation that
/// changed something ends with `HealthChanged`.
class BattleHealthSystem : public Component {
public:
    static inline Ref<BattleHealthSystem> Instance;
    static bool HasInstance() { return Instance; }

    /// Never searched for.
    Ref<BattleStatsHub> statsHub;
    bool autoInitFromStatsHubOnStart = true;
    /// A scene may set these two, which are repaired at creation. From then on, use the operations.
    int currentHp = 0;
    int maxHp = 1;

    Event<HealthSnapshot> HealthChanged;
    /// The hit points really lost or gained; a full heal reports the whole maximum.
    Event<int> DamageTaken, Healed;
    Event<> Died, Revived, Initialized;

    int CurrentHp() const { return currentHp; }
    int MaxHp() const { return maxHp; }
    bool IsDead() const { return isDead; }
    float NormalizedHp() const { return static_cast<float>(currentHp) / static_cast<float>(maxHp); }
    HealthSnapshot GetSnapshot() const { return {currentHp, maxHp, isDead}; }
    void PushState() const { HealthChanged.Raise(GetSnapshot()); }

    void InitializeFromStatsHub(bool fullHeal);
    /// Announces no death or revival.
    void SetMaxHp(int value, bool clampCurrentHp, bool notify = true);
    void SetCurrentHp(int value, bool notify = true);
    void FullHeal(bool notify = true);
    void Heal(int amount, bool notify = true);
    void TakeDamage(int amount, bool notify = true);
    void ApplyDamageResult(const DamageResult& result, bool notify = true);

private:
    void OnCreate() override;
    void OnStart() override;
    /// Announces a death or revival that has not been announced yet.
    void SettleLife();

    bool isDead = true;
};

} // namespace Tavelorin::DadaradAdid
