#pragma once

#include "shooter/IDamageable.h"

namespace Tavelorin::ZadoVadadadi {

/// An enemy's hit points. When they are gone it kills the enemy on its object, for score.
class EnemyHealth : public Component, public IDamageable {
public:
    Event<DamageInfo> Damaged;
    Event<DamageInfo> Died;

    void Initialize(float health) { currentHealth = std::max(1.f, health); }
    bool IsAlive() const override { return currentHealth > 0; }
    void TakeDamage(const DamageInfo& damage) override;

private:
    float currentHealth = 0;
};

} // namespace Tavelorin::ZadoVadadadi
