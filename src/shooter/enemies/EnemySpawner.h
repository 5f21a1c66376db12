#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/world/Camera.h"
#include "shooter/data/VoidEnemyConfig.h"

namespace Tavelorin::ZadoVadadadi {

class EnemyBase;
class ObjectPoolManager;

/// Brings enemies in from a random point just outside the view.
class EnemySpawner : public Component {
public:
    float spawnMargin = 1.5f;

    void Bind(Camera* cameraRef, SceneObject* playerRef, ObjectPoolManager* poolRef, SceneObject* enemyTemplate);
    /// None without a template.
    EnemyBase* Spawn(const VoidEnemyConfig& config, float speedMultiplier, float healthMultiplier);

private:
    Vec2 GetSpawnPosition() const;

    Ref<Camera> worldCamera;
    Ref<SceneObject> player;
    Ref<ObjectPoolManager> pool;
    Ref<SceneObject> enemyPrefab;
};

} // namespace Tavelorin::ZadoVadadadi
