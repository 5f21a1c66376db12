#include "shooter/VoidGameBootstrap.h"

#include "engine/scene/Scenes.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "shooter/GameManager.h"
#include "shooter/LevelManager.h"
#include "shooter/ObjectPool.h"
#include "shooter/ScreenShake2D.h"
#include "shooter/VoidGameUi.h"
#include "shooter/WaveManager.h"
#include "shooter/data/Campaign.h"
#include "shooter/enemies/EnemyBase.h"
#include "shooter/enemies/EnemyHealth.h"
#include "shooter/enemies/EnemySpawner.h"
#include "shooter/player/Bullet.h"
#include "shooter/player/PlayerController.h"
#include "shooter/player/PlayerHealth.h"
#include "shooter/player/PlayerShooter.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

enum DrawOrder { TrailOrder, BulletOrder, EnemyOrder, ShipOrder, BurstOrder };
enum Layers : LayerMask { ShipLayer = 1, BulletLayer = 2, EnemyLayer = 4 };

template <class T>
T& GetOrCreate(std::string objectName) {
    T* found = Scenes::Find<T>();
    return found ? *found : SceneObject::Create(std::move(objectName)).Add<T>();
}

SceneObject& FindOrCreateTemplate(const std::string& name) {
    if (SceneObject* found = Scenes::FindObject(name)) return *found;
    SceneObject& made = SceneObject::CreateTemplate(name);
    // A copy must not wake before it has been put in its place.
    made.SetActive(false);
    return made;
}

void AddTrigger(SceneObject& object, float radius, LayerMask layer) {
    CircleTrigger& trigger = object.GetOrAdd<CircleTrigger>();
    trigger.Radius = radius;
    trigger.Layer = layer;
    trigger.Meets = ~layer;
}

} // namespace

void VoidGameBootstrap::OnCreate() {
    if (buildOnAwake) Build();
}

void VoidGameBootstrap::Build() {
    Camera& camera = GetOrCreate<Camera>("Main Camera");
    camera.Object().Position = {};
    camera.OrthographicSize = std::max(2.f, cameraOrthographicSize);
    camera.Background = cameraBackgroundColor;

    auto& pool = GetOrCreate<ObjectPoolManager>("Object Pool");
    SceneObject& player = BuildPlayer(pool);
    auto& spawner = GetOrCreate<EnemySpawner>("Enemy Spawner");
    spawner.Bind(&camera, &player, &pool, &BuildEnemyPrefab());

    auto& waves = GetOrCreate<WaveManager>("Wave Manager");
    waves.spawner = spawner;
    auto& levels = GetOrCreate<LevelManager>("Level Manager");
    levels.levels = ResolveLevelConfigs();
    levels.waveManager = waves;

    Canvas* canvas = Canvas::OfScene();
    if (!canvas) canvas = &CreateVoidCanvas();
    auto& ui = canvas->Object().GetOrAdd<VoidGameUi>();
    ui.Build(levels, visualConfig.ButtonSprite);

    GetOrCreate<GameManager>("Game Manager")
        .Bind(*player.Get<PlayerHealth>(), levels, ui, camera.Object().GetOrAdd<ScreenShake2D>());
}

std::vector<VoidLevelConfig> VoidGameBootstrap::ResolveLevelConfigs() const {
    if (!customLevels.empty()) return customLevels;
    if (singleLevel) return {*singleLevel};
    return CreateRuntimeLevels(enemyConfigs.empty() ? CreateRuntimeEnemies() : enemyConfigs);
}

void VoidGameBootstrap::Dress(SceneObject& object, const Sprite& picture, Color tint, Vec2 size,
                              int sortingOrder) const {
    SpriteRenderer& look = object.GetOrAdd<SpriteRenderer>();
    look.Picture = picture;
    look.Size = Vec2::All(picture ? visualConfig.PictureScale : 1);
    look.Tint = tint;
    look.SortingOrder = sortingOrder;
    object.Scale = size;
}

SceneObject& VoidGameBootstrap::BuildBulletPrefab() const {
    SceneObject& bullet = FindOrCreateTemplate("Runtime Bullet Prefab");
    Dress(bullet, visualConfig.BulletSprite, bulletColor, bulletSize, BulletOrder);
    AddTrigger(bullet, std::max(0.02f, bulletColliderRadius), BulletLayer);
    bullet.GetOrAdd<Bullet>().lifetime = std::max(0.05f, bulletLifetime);
    return bullet;
}

SceneObject& VoidGameBootstrap::BuildEnemyPrefab() const {
    SceneObject& enemy = FindOrCreateTemplate("Runtime Enemy Prefab");
    Dress(enemy, visualConfig.EnemyFallbackSprite, enemyFallbackColor, enemyFallbackSize, EnemyOrder);
    AddTrigger(enemy, std::max(0.05f, enemyColliderRadius), EnemyLayer);
    enemy.GetOrAdd<EnemyHealth>();
    enemy.GetOrAdd<EnemyBase>().deathFxPrefab = BuildDeathFxPrefab();
    return enemy;
}

SceneObject& VoidGameBootstrap::BuildDeathFxPrefab() const {
    SceneObject& burst = FindOrCreateTemplate("Runtime Void Burst Prefab");
    Dress(burst, visualConfig.ExplosionSprite, explosionColor, explosionSize, BurstOrder);
    burst.GetOrAdd<VoidAutoDespawn>().SetLifetime(explosionLifetime);
    return burst;
}

SceneObject& VoidGameBootstrap::BuildPlayer(ObjectPoolManager& pool) const {
    SceneObject* found = Scenes::FindObject("Void Player");
    SceneObject& player = found ? *found : SceneObject::Create("Void Player");
    Dress(player, visualConfig.PlayerSprite, playerColor, playerSize, ShipOrder);
    AddTrigger(player, std::max(0.05f, playerColliderRadius), ShipLayer);
    ApplyPlayerTrail(player);
    player.GetOrAdd<PlayerHealth>().maxHealth = std::max(1.f, playerMaxHealth);

    auto& steering = player.GetOrAdd<PlayerController>();
    steering.followSpeed = std::max(0.1f, playerFollowSpeed);
    steering.smoothing = std::max(0.001f, playerSmoothing);
    steering.screenPadding = std::max(0.f, playerScreenPadding);
    steering.rotateTowardPointer = playerRotateTowardPointer;
    steering.requirePressToFollow = playerRequirePressToFollow;

    auto& gun = player.GetOrAdd<PlayerShooter>();
    gun.pool = pool;
    gun.bulletPrefab = BuildBulletPrefab();
    gun.fireInterval = std::max(0.02f, fireInterval);
    gun.targetRange = std::max(1.f, targetRange);
    gun.bulletDamage = std::max(0.1f, bulletDamage);
    gun.bulletSpeed = std::max(0.1f, bulletSpeed);
    gun.autoFire = autoFire;
    return player;
}

void VoidGameBootstrap::ApplyPlayerTrail(SceneObject& player) const {
    if (!usePlayerTrail && !player.Get<TrailRenderer>()) return;
    TrailRenderer& trail = player.GetOrAdd<TrailRenderer>();
    trail.SetEnabled(usePlayerTrail);
    trail.SortingOrder = TrailOrder;
    trail.Duration = std::max(0.01f, trailTime);
    trail.StartWidth = std::max(0.01f, trailStartWidth);
    trail.EndWidth = 0;
    trail.StartColor = trailStartColor;
    trail.EndColor = trailEndColor;
}

} // namespace Tavelorin::ZadoVadadadi
