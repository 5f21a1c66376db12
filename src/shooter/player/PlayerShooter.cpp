/*
 * Counts down to the next shot, looks for the nearest living enemy, and launches a pooled bullet
 * at where it is now, without leading a moving one.
 */
#include "shooter/player/PlayerShooter.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "shooter/ObjectPool.h"
#include "shooter/enemies/EnemyHealth.h"
#include "shooter/player/Bullet.h"

namespace Tavelorin::ZadoVadadadi {

void PlayerShooter::OnCreate() {
    if (!pool) pool = Scenes::Find<ObjectPoolManager>();
}

void PlayerShooter::OnUpdate() {
    if (!autoFire) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    // The timer restarts only after a target was found. With none in range it stays run out, and
    // the gun fires on the first frame one appears.
    if (const SceneObject* enemy = FindNearestEnemy()) {
        FireAt(enemy->Position);
        timer = fireInterval;
    }
}

const SceneObject* PlayerShooter::FindNearestEnemy() const {
    const Vec2 muzzle = Muzzle();
    const SceneObject* nearest = nullptr;
    // Distances are compared squared, which spares the roots: a range of 14 becomes 196. Starting
    // from the range also rules out enemies beyond it.
    float best = targetRange * targetRange;
    for (const EnemyHealth* enemy : Scenes::FindAll<EnemyHealth>()) {
        const float distance = (enemy->Object().Position - muzzle).LengthSquared();
        if (!enemy->IsAlive() || distance > best) continue;
        best = distance;
        nearest = &enemy->Object();
    }
    return nearest;
}

void PlayerShooter::FireAt(Vec2 targetPosition) {
    if (!bulletPrefab) return;
    const Vec2 aim = (targetPosition - Muzzle()).Normalized();
    Bullet& bullet = Spawn(pool, *bulletPrefab, Muzzle()).GetOrAdd<Bullet>();
    // A target right on the muzzle gives no direction, so the shot goes up.
    bullet.Launch(aim == Vec2() ? Vec2(0, 1) : aim, bulletSpeed, bulletDamage, &Object());
}

} // namespace Tavelorin::ZadoVadadadi
