/*
 * Takes damage off an enemy's hit points and raises Damaged, then, on the hit that empties them,
 * Died before the kill. Hits after that are ignored, so a death scores once.
 */
#include "shooter/enemies/EnemyHealth.h"

#include "shooter/enemies/EnemyBase.h"

namespace Tavelorin::ZadoVadadadi {

void EnemyHealth::TakeDamage(const DamageInfo& damage) {
    if (!IsAlive()) return;
    currentHealth = std::max(0.f, currentHealth - damage.Amount);
    Damaged.Raise(damage);
    if (IsAlive()) return;
    Died.Raise(damage);
    if (auto* enemy = Object().Get<EnemyBase>()) enemy->Kill(true);
}

} // namespace Tavelorin::ZadoVadadadi
