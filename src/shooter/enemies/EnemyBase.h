#pragma once

#include "engine/physics/CircleTrigger.h"
#include "shooter/data/VoidEnemyConfig.h"

namespace Tavelorin::ZadoVadadadi {

class ObjectPoolManager;

/// A pooled enemy. Each spawn gives it a type, by which it looks, moves, and hurts the player when it rams them.
class EnemyBase : public Component, public TriggerHandler {
public:
    Ref<SceneObject> deathFxPrefab;

    void Initialize(const VoidEnemyConfig& enemyConfig, SceneObject* player, ObjectPoolManager* objectPool,
                    float speedFactor, float healthFactor);
    void SetDeathFxPrefab(SceneObject* burst) { deathFxPrefab = burst; }
    bool IsAlive() const;
    void Kill(bool awardScore);

    void OnTriggerEnter(CircleTrigger& other) override;

private:
    void OnUpdate() override;

    VoidEnemyConfig config;
    Ref<ObjectPoolManager> pool;
    Ref<SceneObject> target;
    float speedMultiplier = 1;
    float age = 0;
};

} // namespace Tavelorin::ZadoVadadadi
