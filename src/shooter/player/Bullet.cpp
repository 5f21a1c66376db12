/*
 * Flies a pooled shot from Launch until it hits or its time runs out, and despawns it either way.
 * Launch sets all the flight state anew, so a reused bullet keeps nothing from its last shot.
 */
#include "shooter/player/Bullet.h"

#include "engine/core/Time.h"
#include "shooter/IDamageable.h"
#include "shooter/ObjectPool.h"

namespace Tavelorin::ZadoVadadadi {

void Bullet::Launch(Vec2 shotDirection, float shotSpeed, float shotDamage, SceneObject* source) {
    velocity = shotDirection.Normalized() * shotSpeed;
    damage = shotDamage;
    owner = source;
    timer = lifetime;
    // Rotation zero means pointing up, which is an angle of 90.
    Object().Rotation = shotDirection.Angle() - 90;
}

void Bullet::OnUpdate() {
    Object().Position += velocity * Time::Delta();
    timer -= Time::Delta();
    if (timer <= 0) Despawn(Object());
}

void Bullet::OnTriggerEnter(CircleTrigger& other) {
    if (!(other.Layer & hitMask) || &other.Object() == owner) return;
    auto* target = other.Object().GetInParents<IDamageable>();
    // The bullet flies on through whatever cannot be hurt or is already dead.
    if (!target || !target->IsAlive()) return;
    target->TakeDamage({damage, Object().Position, owner});
    Despawn(Object());
}

} // namespace Tavelorin::ZadoVadadadi
