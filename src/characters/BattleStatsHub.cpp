/*
 * Stores the player's duel statistics and tells listeners about changes. The single setters share
 * one path, Set, which clamps, compares, stores and then announces. SetAll skips the comparison
 * and announces all the statistics, even those that stayed the same. In both cases the new values
 * are stored before the first event, and SnapshotChanged comes last.
 */
#include "characters/BattleStatsHub.h"

#include "engine/scene/Services.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {
namespace {

bool Same(int a, int b) { return a == b; }
// A float change within NearlyEqual's tolerance counts as none, so Set neither stores nor
// announces it.
bool Same(float a, float b) { return NearlyEqual(a, b); }

} // namespace

void BattleStatsHub::OnCreate() {
    if (ClaimInstance(Instance, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void BattleStatsHub::SetAll(const BattleStatsSnapshot& snapshot, bool notify) {
    stats = snapshot.Clamped();
    if (notify) NotifyAll();
}

void BattleStatsHub::ResetToDefaults(int defaultHp, int defaultAttack, float defaultArmor, float defaultParryChance,
                                     float defaultCritChance, float defaultCritDamageMultiplier, bool notify) {
    SetAll({defaultHp, defaultAttack, defaultArmor, defaultParryChance, defaultCritChance, defaultCritDamageMultiplier},
           notify);
}

// The value is put into a copy of the snapshot, so that the range rules stay in one place,
// Clamped. The comparison uses the clamped value: with armour at 1, SetArmor(1.4f) ends as 1 and
// raises nothing.
template <class T>
void BattleStatsHub::Set(T BattleStatsSnapshot::*statistic, T value, const Event<T>& changed, bool notify) {
    BattleStatsSnapshot wanted = stats;
    wanted.*statistic = value;
    value = wanted.Clamped().*statistic;
    if (Same(value, stats.*statistic)) return;
    stats.*statistic = value;
    // A silent change is still stored, and listeners are not told of it later unless something
    // else announces it.
    if (!notify) return;
    changed.Raise(value);
    PushSnapshot();
}

void BattleStatsHub::SetMaxHp(int value, bool notify) { Set(&BattleStatsSnapshot::MaxHp, value, MaxHpChanged, notify); }

void BattleStatsHub::SetAttack(int value, bool notify) {
    Set(&BattleStatsSnapshot::Attack, value, AttackChanged, notify);
}

void BattleStatsHub::SetArmor(float value, bool notify) {
    Set(&BattleStatsSnapshot::Armor, value, ArmorChanged, notify);
}

void BattleStatsHub::SetParryChance(float value, bool notify) {
    Set(&BattleStatsSnapshot::ParryChance, value, ParryChanceChanged, notify);
}

void BattleStatsHub::SetCritChance(float value, bool notify) {
    Set(&BattleStatsSnapshot::CritChance, value, CritChanceChanged, notify);
}

void BattleStatsHub::SetCritDamageMultiplier(float value, bool notify) {
    Set(&BattleStatsSnapshot::CritDamageMultiplier, value, CritDamageMultiplierChanged, notify);
}

// Each value is read just before its event, so a change made by one handler shows in the events
// that follow.
void BattleStatsHub::NotifyAll() const {
    MaxHpChanged.Raise(MaxHp());
    AttackChanged.Raise(Attack());
    ArmorChanged.Raise(Armor());
    ParryChanceChanged.Raise(ParryChance());
    CritChanceChanged.Raise(CritChance());
    CritDamageMultiplierChanged.Raise(CritDamageMultiplier());
    PushSnapshot();
}

} // namespace Tavelorin::DadaradAdid
