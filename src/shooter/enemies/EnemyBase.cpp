/*
 * Runs one life of an enemy: Initialize sets it up, OnUpdate moves it by EnemyVelocity, and Kill
 * returns it. Kill is reached from EnemyHealth when the hit points run out, which scores, or from
 * ramming the player, which does not. Initialize must follow each spawn, because a reused object
 * still carries the state of its last life.
 */
#include "shooter/enemies/EnemyBase.h"

#include "engine/core/Time.h"
#include "engine/world/SpriteRenderer.h"
#include "shooter/GameManager.h"
#include "shooter/ObjectPool.h"
#include "shooter/enemies/EnemyHealth.h"
#include "shooter/enemies/EnemyMovement.h"
#include "shooter/player/PlayerHealth.h"

namespace Tavelorin::ZadoVadadadi {

void EnemyBase::Initialize(const VoidEnemyConfig& enemyConfig, SceneObject* player, ObjectPoolManager* objectPool,
                           float speedFactor, float healthFactor) {
    config = enemyConfig;
    target = player;
    pool = objectPool;
    speedMultiplier = speedFactor;
    // The movement patterns are timed by age, so a reused enemy has to start them from zero.
    age = 0;
    Object().GetOrAdd<EnemyHealth>().Initialize(std::max(0.1f, healthFactor) * config.MaxHealth);

    if (auto* look = Object().GetInChildren<SpriteRenderer>()) {
        if (config.Sprite) look->Picture = config.Sprite;
        look->Tint = config.Color;
        Object().Scale = config.Size;
    }
}

bool EnemyBase::IsAlive() const {
    const auto* health = Object().Get<EnemyHealth>();
    return health && health->IsAlive();
}

void EnemyBase::OnUpdate() {
    age += Time::Delta();
    // Without a target the zero vector makes EnemyVelocity head downwards.
    const Vec2 toTarget = target ? target->Position - Object().Position : Vec2();
    Object().Position += EnemyVelocity(config, speedMultiplier, age, toTarget) * Time::Delta();
}

void EnemyBase::OnTriggerEnter(CircleTrigger& other) {
    auto* player = other.Object().GetInParents<PlayerHealth>();
    if (!player || !player->IsAlive()) return;
    player->TakeDamage({config.ContactDamage, Object().Position, Object()});
    // This goes round EnemyHealth, so its Died event is not raised.
    Kill(false);
}

void EnemyBase::Kill(bool awardScore) {
    if (awardScore && GameManager::I) GameManager::I->AddScore(config.ScoreValue);
    if (deathFxPrefab) Spawn(pool, *deathFxPrefab, Object().Position);
    Despawn(Object());
}

} // namespace Tavelorin::ZadoVadadadi
