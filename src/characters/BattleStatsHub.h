/*
 * Holds one snapshot of the player's duel statistics and announces changes to it. Readers take
 * single values or a copy of the whole, and can follow one event per statistic or one for the
 * whole. The Add methods go through the setters and share their clamping and change check, while
 * SetAll replaces everything at once.
 */
#pragma once

#include "characters/BattleStatsSnapshot.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

/// Carries the player's duel statistics from the character catalogue to the combat, across scenes.
class BattleStatsHub : public Component {
public:
    static inline Ref<BattleStatsHub> Instance;
    static bool HasInstance() { return Instance != nullptr; }

    // Raised once after a single change and once after SetAll, so a listener to this event alone
    // misses no announced change.
    Event<BattleStatsSnapshot> SnapshotChanged;
    Event<int> MaxHpChanged, AttackChanged;
    Event<float> ArmorChanged, ParryChanceChanged, CritChanceChanged, CritDamageMultiplierChanged;

    int MaxHp() const { return stats.MaxHp; }
    int Attack() const { return stats.Attack; }
    float Armor() const { return stats.Armor; }
    float ParryChance() const { return stats.ParryChance; }
    float CritChance() const { return stats.CritChance; }
    float CritDamageMultiplier() const { return stats.CritDamageMultiplier; }

    BattleStatsSnapshot GetSnapshot() const { return stats; }
    // Can also be called without a change, to announce the current values again.
    void PushSnapshot() const { SnapshotChanged.Raise(GetSnapshot()); }
    void SetAll(const BattleStatsSnapshot& snapshot, bool notify = true);
    void ResetToDefaults(int defaultHp, int defaultAttack, float defaultArmor, float defaultParryChance,
                         float defaultCritChance, float defaultCritDamageMultiplier, bool notify = true);

    // A setter clamps its value and announces it only when that changes the statistic.
    void SetMaxHp(int value, bool notify = true);
    void SetAttack(int value, bool notify = true);
    void SetArmor(float value, bool notify = true);
    void SetParryChance(float value, bool notify = true);
    void SetCritChance(float value, bool notify = true);
    void SetCritDamageMultiplier(float value, bool notify = true);

    // A plain sum could overflow int, which is undefined; the saturating one stops at the limit.
    // Negative values lower the statistic: 10 attack plus -15 gives -5, which the setter raises to
    // 0.
    void AddMaxHp(int value, bool notify = true) { SetMaxHp(SaturatingAdd(MaxHp(), value), notify); }
    void AddAttack(int value, bool notify = true) { SetAttack(SaturatingAdd(Attack(), value), notify); }
    // What clamping cuts off is lost: 0.9 plus 0.3 is held as 1, and taking 0.3 away again leaves
    // 0.7.
    void AddArmor(float value, bool notify = true) { SetArmor(Armor() + value, notify); }
    void AddParryChance(float value, bool notify = true) { SetParryChance(ParryChance() + value, notify); }
    void AddCritChance(float value, bool notify = true) { SetCritChance(CritChance() + value, notify); }
    void AddCritDamageMultiplier(float value, bool notify = true) {
        SetCritDamageMultiplier(CritDamageMultiplier() + value, notify);
    }

private:
    void OnCreate() override;
    void NotifyAll() const;

    template <class T>
    void Set(T BattleStatsSnapshot::*statistic, T value, const Event<T>& changed, bool notify);

    // Stays within the ranges, because SetAll and Set store only clamped values.
    BattleStatsSnapshot stats;
};

} // namespace Tavelorin::DadaradAdid
