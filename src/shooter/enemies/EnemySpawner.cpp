/*
 * Places enemies and makes them ready. Spawn takes an object from the template through the pool at
 * a point chosen by GetSpawnPosition, then initializes it with the type, the player and the
 * multipliers. Bind has to supply the template first, or nothing is spawned.
 */
#include "shooter/enemies/EnemySpawner.h"

#include "engine/core/Random.h"
#include "shooter/ObjectPool.h"
#include "shooter/enemies/EnemyBase.h"

namespace Tavelorin::ZadoVadadadi {

void EnemySpawner::Bind(Camera* cameraRef, SceneObject* playerRef, ObjectPoolManager* poolRef,
                        SceneObject* enemyTemplate) {
    worldCamera = cameraRef;
    player = playerRef;
    pool = poolRef;
    enemyPrefab = enemyTemplate;
}

EnemyBase* EnemySpawner::Spawn(const VoidEnemyConfig& config, float speedMultiplier, float healthMultiplier) {
    if (!enemyPrefab) return nullptr;
    // The namespace is spelled out because the member Spawn hides the free function of that name.
    EnemyBase& enemy = ZadoVadadadi::Spawn(pool, *enemyPrefab, GetSpawnPosition()).GetOrAdd<EnemyBase>();
    enemy.Initialize(config, player, pool, speedMultiplier, healthMultiplier);
    return &enemy;
}

Vec2 EnemySpawner::GetSpawnPosition() const {
    constexpr float DistanceWithoutCamera = 9;
    const Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    // Normalizing leaves only a random direction, so the enemy appears on a circle around the
    // world's origin.
    if (!camera) return Random::InsideUnitCircle().Normalized() * DistanceWithoutCamera;

    const Box view = camera->View();
    // Picks a side, then a point along it. A left edge at -8 with the default margin gives x =
    // -9.5.
    switch (Random::Int(0, 4)) {
        case 0: return {view.Min.X - spawnMargin, Random::Float(view.Min.Y, view.Max.Y)};
        case 1: return {view.Max.X + spawnMargin, Random::Float(view.Min.Y, view.Max.Y)};
        case 2: return {Random::Float(view.Min.X, view.Max.X), view.Max.Y + spawnMargin};
        default: return {Random::Float(view.Min.X, view.Max.X), view.Min.Y - spawnMargin};
    }
}

} // namespace Tavelorin::ZadoVadadadi
