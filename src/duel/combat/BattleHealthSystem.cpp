/*
 * Changes one pool of hit points and reports the result through events. Damage and direct setting
 * pass through SettleLife, which compares the pool with isDead and raises Died or Revived only on
 * a change. SetMaxHp updates that flag silently, which suits initialization.
 */
#include "duel/combat/BattleHealthSystem.h"

#include "characters/BattleStatsHub.h"
#include "engine/core/Log.h"
#include "engine/scene/Services.h"

namespace Tavelorin::DadaradAdid {

void BattleHealthSystem::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    // SetMaxHp limits the value only from above, so negatives are removed first. A scene's -3 of 0
    // becomes 0 of 1, dead.
    currentHp = std::max(0, currentHp);
    SetMaxHp(maxHp, true, false);
}

void BattleHealthSystem::OnStart() { autoInitFromStatsHubOnStart ? InitializeFromStatsHub(true) : PushState(); }

void BattleHealthSystem::InitializeFromStatsHub(bool fullHeal) {
    if (!statsHub) return Log::Warning("[BattleHealthSystem] BattleStatsHub is not assigned.");
    if (fullHeal) currentHp = statsHub->MaxHp();
    SetMaxHp(statsHub->MaxHp(), true, false);
    Initialized.Raise();
    PushState();
}

void BattleHealthSystem::SetMaxHp(int value, bool clampCurrentHp, bool notify) {
    maxHp = std::max(1, value);
    if (clampCurrentHp) currentHp = std::min(currentHp, maxHp);
    isDead = currentHp == 0;
    if (notify) PushState();
}

void BattleHealthSystem::SetCurrentHp(int value, bool notify) {
    currentHp = Clamp(value, 0, maxHp);
    SettleLife();
    if (notify) PushState();
}

void BattleHealthSystem::FullHeal(bool notify) {
    // Called silently so that HealthChanged comes once, at the end.
    SetCurrentHp(maxHp, false);
    Healed.Raise(maxHp);
    if (notify) PushState();
}

void BattleHealthSystem::Heal(int amount, bool notify) {
    // Only the missing part counts: healing 20 at 95 of 100 reports 5. A full pool or a
    // non-positive amount ends below.
    const int gained = std::min(amount, maxHp - currentHp);
    if (gained <= 0) return;
    currentHp += gained;
    const bool wasDead = std::exchange(isDead, false);
    Healed.Raise(gained);
    // The flag is read again because a Healed handler may have dealt fatal damage.
    if (wasDead && !isDead) Revived.Raise();
    if (notify) PushState();
}

void BattleHealthSystem::TakeDamage(int amount, bool notify) {
    if (amount <= 0 || isDead) return;
    // A hit of 15 on 10 hit points reports 10. DamageTaken comes before Died, and a handler that
    // heals in between prevents the death.
    const int before = std::exchange(currentHp, Clamp(currentHp - amount, 0, maxHp));
    DamageTaken.Raise(before - currentHp);
    SettleLife();
    if (notify) PushState();
}

void BattleHealthSystem::ApplyDamageResult(const DamageResult& result, bool notify) {
    if (!result.IsParried) TakeDamage(result.FinalDamage, notify);
}

void BattleHealthSystem::SettleLife() {
    const bool dead = currentHp == 0;
    if (std::exchange(isDead, dead) != dead) (dead ? Died : Revived).Raise();
}

} // namespace Tavelorin::DadaradAdid
