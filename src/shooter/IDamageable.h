#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::ZadoVadadadi {

/// One hit: how hard, where, and from whom.
struct DamageInfo {
    float Amount = 0;
    Vec2 Point;
    Ref<SceneObject> Source;
};

/// Whatever a bullet can hurt.
class IDamageable {
public:
    virtual bool IsAlive() const = 0;
    /// The dead ignore it.
    virtual void TakeDamage(const DamageInfo& damage) = 0;

protected:
    ~IDamageable() = default;
};

} // namespace Tavelorin::ZadoVadadadi
