#pragma once

#include "engine/physics/CircleTrigger.h"

namespace Tavelorin::ZadoVadadadi {

/// A shot that flies straight and hurts the first living thing it touches.
class Bullet : public Component, public TriggerHandler {
public:
    float lifetime = 2.2f;
    LayerMask hitMask = AllLayers;

    void Launch(Vec2 shotDirection, float shotSpeed, float shotDamage, SceneObject* source);

    void OnTriggerEnter(CircleTrigger& other) override;

private:
    void OnUpdate() override;

    Vec2 velocity;
    float damage = 0;
    float timer = 0;
    Ref<SceneObject> owner;
};

} // namespace Tavelorin::ZadoVadadadi
