/*
 * Lends out copies of templates and takes them back. Spawn reuses a queued copy or clones a new
 * one, and tags it with its pool and template; Despawn follows that tag back to the right queue.
 * VoidAutoDespawn goes the same way when its timer runs out.
 */
#include "shooter/ObjectPool.h"

#include "engine/core/Time.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

constexpr float ShortestLifetime = 0.05f;

SceneObject& Activate(SceneObject& instance, Vec2 position, float rotation) {
    instance.Position = position;
    instance.Rotation = rotation;
    // Comes last, so that whatever wakes with the object finds it already in place.
    instance.SetActive(true);
    return instance;
}

} // namespace

SceneObject& ObjectPoolManager::Spawn(SceneObject& prefab, Vec2 position, float rotation) {
    auto& queue = pools[&prefab];
    SceneObject* instance = nullptr;
    // Null entries are skipped. The step still runs after a hit, so the copy that is handed out
    // also leaves the queue.
    for (; !instance && !queue.empty(); queue.pop_front()) instance = queue.front();
    if (!instance) instance = &prefab.Clone(nullptr);
    instance->GetOrAdd<PooledObject>().Bind(*this, prefab);
    return Activate(*instance, position, rotation);
}

void ObjectPoolManager::Despawn(SceneObject& instance, const SceneObject* prefab) {
    instance.SetActive(false);
    if (!prefab) return;
    auto& queue = pools[prefab];
    // Queued twice, one object could be handed out as two.
    if (std::find(queue.begin(), queue.end(), &instance) == queue.end()) queue.push_back(instance);
}

void PooledObject::Bind(ObjectPoolManager& owner, SceneObject& sourcePrefab) {
    pool = owner;
    prefab = sourcePrefab;
}

void PooledObject::Despawn() {
    if (pool)
        pool->Despawn(Object(), prefab);
    else
        Object().Destroy();
}

SceneObject& Spawn(ObjectPoolManager* pool, SceneObject& prefab, Vec2 position, float rotation) {
    return pool ? pool->Spawn(prefab, position, rotation) : Activate(prefab.Clone(nullptr), position, rotation);
}

void Despawn(SceneObject& instance) { instance.GetOrAdd<PooledObject>().Despawn(); }

void VoidAutoDespawn::SetLifetime(float seconds) { timer = lifetime = std::max(ShortestLifetime, seconds); }

void VoidAutoDespawn::OnUpdate() {
    timer -= Time::Delta();
    if (timer <= 0) Despawn(Object());
}

} // namespace Tavelorin::ZadoVadadadi
