#pragma once

#include "engine/scene/SceneObject.h"

#include <deque>
#include <map>

namespace Tavelorin::ZadoVadadadi {

/// Recycles the copies of inactive templates, the longest unused first.
class ObjectPoolManager : public Component {
public:
    /// An active copy of `prefab` at the top level of the scene. `rotation` is in degrees.
    SceneObject& Spawn(SceneObject& prefab, Vec2 position, float rotation = 0);
    /// Deactivates the instance and, given its template, queues it: once, however often it is handed in.
    void Despawn(SceneObject& instance, const SceneObject* prefab);

private:
    std::map<const SceneObject*, std::deque<Ref<SceneObject>>> pools;
};

/// Remembers the pool and template that its object came from.
class PooledObject : public Component {
public:
    void Bind(ObjectPoolManager& owner, SceneObject& sourcePrefab);
    /// Sends the object back to its pool, or destroys it when it has none.
    void Despawn();

private:
    Ref<ObjectPoolManager> pool;
    Ref<SceneObject> prefab;
};

/// From the pool or, without one, as a new copy.
SceneObject& Spawn(ObjectPoolManager* pool, SceneObject& prefab, Vec2 position, float rotation = 0);
/// Ends whatever `Spawn` gave.
void Despawn(SceneObject& instance);

/// Despawns its object a while after every activation.
class VoidAutoDespawn : public Component {
public:
    void SetLifetime(float seconds);

private:
    void OnEnable() override { timer = lifetime; }
    void OnUpdate() override;

    float lifetime = 0.35f;
    float timer = 0;
};

} // namespace Tavelorin::ZadoVadadadi
