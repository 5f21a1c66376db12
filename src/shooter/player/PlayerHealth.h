#pragma once

#include "shooter/IDamageable.h"

namespace Tavelorin::ZadoVadadadi {

/// The ship's hit points.
class PlayerHealth : public Component, public IDamageable {
public:
    /// Counts from the next reset.
    float maxHealth = 100;
    /// The current and the full hit points.
    Event<float, float> HealthChanged;
    Event<> Died;

    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    bool IsAlive() const override { return currentHealth > 0; }
    void TakeDamage(const DamageInfo& damage) override;
    void ResetHealth();

private:
    void OnCreate() override { ResetHealth(); }

    float currentHealth = 0;
};

} // namespace Tavelorin::ZadoVadadadi
