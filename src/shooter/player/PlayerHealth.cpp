/*
 * Lowers or refills the ship's hit points and reports each change. HealthChanged comes before
 * Died, so listeners have seen zero by then, and a dead ship takes no more damage.
 */
#include "shooter/player/PlayerHealth.h"

namespace Tavelorin::ZadoVadadadi {

void PlayerHealth::TakeDamage(const DamageInfo& damage) {
    if (!IsAlive()) return;
    currentHealth = std::max(0.f, currentHealth - damage.Amount);
    HealthChanged.Raise(currentHealth, maxHealth);
    if (!IsAlive()) Died.Raise();
}

void PlayerHealth::ResetHealth() {
    currentHealth = maxHealth;
    HealthChanged.Raise(currentHealth, maxHealth);
}

} // namespace Tavelorin::ZadoVadadadi
