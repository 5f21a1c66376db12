/*
 * Builds the shooter's objects and hands them to one another, from the camera up to the game
 * manager that ties them together. Each piece of the game world is looked up first and created
 * only if absent, and its settings are written either way, so a piece that the scene supplies also
 * takes the values held here. Bullets, enemies and bursts are made as inactive templates to be
 * copied. The interface comes near the end, because its buttons depend on the levels chosen before
 * it.
 */
#include "shooter/VoidGameBootstrap.h"

#include "engine/scene/Scenes.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "shooter/GameManager.h"
#include "shooter/LevelManager.h"
#include "shooter/ObjectPool.h"
#include "shooter/ScreenShake2D.h"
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

// The position in this list is the SortingOrder, from 0 for trails to 4 for bursts, so moving a
// name changes what covers what.
enum DrawOrder { TrailOrder, BulletOrder, EnemyOrder, ShipOrder, BurstOrder };
// Each layer is a bit of its own, so that AddTrigger can invert one to get all the others.
enum Layers : LayerMask { ShipLayer = 1, BulletLayer = 2, EnemyLayer = 4 };

template <class T>
T& GetOrCreate(std::string objectName) {
    // Searches by type alone; the name serves only for a new object.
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
    // Everything but its own kind: for an enemy, ~4 keeps ship (1) and bullet (2) but drops 4, so
    // enemies do not meet each other.
    trigger.Meets = ~layer;
}

} // namespace

void VoidGameBootstrap::OnCreate() {
    if (buildOnAwake) Build();
}

// The order follows the references: the spawner needs camera, player and pool, the waves need the
// spawner, and the levels need the waves. BuildUi reads the level count, so Bind has to fill the
// list first.
void VoidGameBootstrap::Build() {
    Camera& camera = BuildCamera();
    auto& pool = GetOrCreate<ObjectPoolManager>("Object Pool");
    SceneObject& player = BuildPlayer(camera, pool, BuildBulletPrefab());

    auto& spawner = GetOrCreate<EnemySpawner>("Enemy Spawner");
    spawner.Bind(&camera, &player, &pool, &BuildEnemyPrefab());
    auto& waves = GetOrCreate<WaveManager>("Wave Manager");
    waves.Bind(&spawner);
    auto& levels = GetOrCreate<LevelManager>("Level Manager");
    levels.Bind(ResolveLevelConfigs(), &waves);

    VoidGameUi& ui = BuildUi(levels);
    auto& shake = camera.Object().GetOrAdd<ScreenShake2D>();
    GetOrCreate<GameManager>("Game Manager").Bind(player.Get<PlayerHealth>(), &levels, &ui, &shake);
}

std::vector<VoidEnemyConfig> VoidGameBootstrap::ResolveEnemyConfigs() const {
    return enemyConfigs.empty() ? CreateRuntimeEnemies() : enemyConfigs;
}

// Enemy types matter only to generated levels; custom levels and the single one are returned as
// they stand.
std::vector<VoidLevelConfig> VoidGameBootstrap::ResolveLevelConfigs() const {
    if (!customLevels.empty()) return customLevels;
    if (singleLevel) return {*singleLevel};
    return CreateRuntimeLevels(ResolveEnemyConfigs());
}

Camera& VoidGameBootstrap::BuildCamera() const {
    Camera& camera = GetOrCreate<Camera>("Main Camera");
    // Centred before Build adds the shake, which takes the position it finds as the one to return
    // to.
    camera.Object().Position = {};
    camera.OrthographicSize = std::max(2.f, cameraOrthographicSize);
    camera.Background = cameraBackgroundColor;
    return camera;
}

void VoidGameBootstrap::Dress(SceneObject& object, const Sprite& picture, Color tint, Vec2 size,
                              int sortingOrder) const {
    SpriteRenderer& look = object.GetOrAdd<SpriteRenderer>();
    look.Picture = picture;
    // The renderer's size multiplies the object's scale: at spriteScale 2 a picture covers twice
    // `size`, while a plain square covers exactly `size`.
    look.Size = Vec2::All(picture ? spriteScale : 1);
    look.Tint = tint;
    look.SortingOrder = sortingOrder;
    object.Scale = size;
}

SceneObject& VoidGameBootstrap::BuildBulletPrefab() const {
    SceneObject& bullet = FindOrCreateTemplate("Runtime Bullet Prefab");
    Dress(bullet, GetSprite(&VoidLook::bulletSprite), bulletColor, bulletSize, BulletOrder);
    AddTrigger(bullet, std::max(0.02f, bulletColliderRadius), BulletLayer);
    bullet.GetOrAdd<Bullet>().lifetime = std::max(0.05f, bulletLifetime);
    return bullet;
}

SceneObject& VoidGameBootstrap::BuildEnemyPrefab() const {
    SceneObject& enemy = FindOrCreateTemplate("Runtime Enemy Prefab");
    Dress(enemy, GetSprite(&VoidLook::enemyFallbackSprite), enemyFallbackColor, enemyFallbackSize, EnemyOrder);
    AddTrigger(enemy, std::max(0.05f, enemyColliderRadius), EnemyLayer);
    enemy.GetOrAdd<EnemyHealth>();
    enemy.GetOrAdd<EnemyBase>().SetDeathFxPrefab(&BuildDeathFxPrefab());
    return enemy;
}

SceneObject& VoidGameBootstrap::BuildDeathFxPrefab() const {
    SceneObject& burst = FindOrCreateTemplate("Runtime Void Burst Prefab");
    Dress(burst, GetSprite(&VoidLook::explosionSprite), explosionColor, explosionSize, BurstOrder);
    // Passed on as it is, since SetLifetime itself raises anything below 0.05.
    burst.GetOrAdd<VoidAutoDespawn>().SetLifetime(explosionLifetime);
    return burst;
}

SceneObject& VoidGameBootstrap::BuildPlayer(Camera& camera, ObjectPoolManager& pool, SceneObject& bulletPrefab) const {
    SceneObject* found = Scenes::FindObject("Void Player");
    SceneObject& player = found ? *found : SceneObject::Create("Void Player");
    Dress(player, GetSprite(&VoidLook::playerSprite), playerColor, playerSize, ShipOrder);
    AddTrigger(player, std::max(0.05f, playerColliderRadius), ShipLayer);
    ApplyPlayerTrail(player);
    player.GetOrAdd<PlayerHealth>().maxHealth = std::max(1.f, playerMaxHealth);

    auto& steering = player.GetOrAdd<PlayerController>();
    steering.worldCamera = camera;
    steering.followSpeed = std::max(0.1f, playerFollowSpeed);
    steering.smoothing = std::max(0.001f, playerSmoothing);
    steering.screenPadding = std::max(0.f, playerScreenPadding);
    steering.rotateTowardPointer = playerRotateTowardPointer;
    steering.requirePressToFollow = playerRequirePressToFollow;

    auto& gun = player.GetOrAdd<PlayerShooter>();
    gun.pool = pool;
    gun.bulletPrefab = bulletPrefab;
    // Zero or a negative setting cannot reach the gun; an interval of 0.02 amounts to 50 shots a
    // second.
    gun.fireInterval = std::max(0.02f, fireInterval);
    gun.targetRange = std::max(1.f, targetRange);
    gun.bulletDamage = std::max(0.1f, bulletDamage);
    gun.bulletSpeed = std::max(0.1f, bulletSpeed);
    gun.autoFire = autoFire;
    return player;
}

void VoidGameBootstrap::ApplyPlayerTrail(SceneObject& player) const {
    // An unwanted trail is not created, but one that exists already goes on to be configured and
    // switched off below.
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
