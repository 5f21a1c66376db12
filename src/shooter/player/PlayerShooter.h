#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::ZadoVadadadi {

class ObjectPoolManager;

/// The ship's gun. It fires by itself at the nearest enemy in range.
class PlayerShooter : public Component {
public:
    /// Any in the scene, unless set.
    Ref<ObjectPoolManager> pool;
    Ref<SceneObject> bulletPrefab;
    /// The ship itself, unless set.
    Ref<SceneObject> firePoint;
    float fireInterval = 0.16f;
    float targetRange = 14;
    float bulletDamage = 6;
    float bulletSpeed = 15;
    bool autoFire = true;

    void FireAt(Vec2 targetPosition);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Vec2 Muzzle() const { return (firePoint ? *firePoint : Object()).WorldPosition(); }
    const SceneObject* FindNearestEnemy() const;

    float timer = 0;
};

} // namespace Tavelorin::ZadoVadadadi
