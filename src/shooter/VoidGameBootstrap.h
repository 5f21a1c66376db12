#pragma once

#include "engine/scene/SceneObject.h"
#include "shooter/data/VoidLevelConfig.h"

#include <optional>

namespace Tavelorin::ZadoVadadadi {

class ObjectPoolManager;

/// The shooter's pictures, drawn in greys to be tinted. Whatever lacks one is a plain square.
struct VoidVisualConfig {
    Sprite PlayerSprite;
    Sprite BulletSprite;
    Sprite EnemyFallbackSprite;
    Sprite ExplosionSprite;
    /// How many times its object's size a picture is drawn, to leave room for its glow.
    float PictureScale = 1;
    Sprite ButtonSprite;
};

/// Assembles the whole shooter, reusing whatever pieces the scene already has. Sizes are world units and times
/// seconds; a setting that is too small to work is raised.
class VoidGameBootstrap : public Component {
public:
    bool buildOnAwake = true;
    VoidVisualConfig visualConfig;

    /// The levels are these, or else the single one, or else ten generated from the enemy types.
    std::vector<VoidLevelConfig> customLevels;
    std::optional<VoidLevelConfig> singleLevel;
    /// The built-in types, unless set.
    std::vector<VoidEnemyConfig> enemyConfigs;

    Color playerColor{0.35f, 0.85f, 1};
    Vec2 playerSize{0.55f, 0.75f};
    Color bulletColor{0.6f, 0.95f, 1};
    Vec2 bulletSize{0.13f, 0.42f};
    Color enemyFallbackColor{0.75f, 0.15f, 1};
    Vec2 enemyFallbackSize{0.55f, 0.55f};
    Color explosionColor{0.9f, 0.35f, 1, 0.65f};
    Vec2 explosionSize{0.8f, 0.8f};
    float explosionLifetime = 0.35f;

    Color cameraBackgroundColor{0.015f, 0.01f, 0.035f};
    float cameraOrthographicSize = 6;

    bool usePlayerTrail = true;
    float trailTime = 0.25f;
    float trailStartWidth = 0.28f;
    Color trailStartColor{0.25f, 0.8f, 1, 0.75f};
    Color trailEndColor{0.25f, 0.8f, 1, 0};

    float playerMaxHealth = 100;
    float playerColliderRadius = 0.55f;
    float playerFollowSpeed = 13;
    float playerSmoothing = 0.08f;
    float playerScreenPadding = 0.55f;
    bool playerRotateTowardPointer = true;
    bool playerRequirePressToFollow = true;

    float fireInterval = 0.16f;
    float targetRange = 14;
    float bulletDamage = 6;
    float bulletSpeed = 15;
    bool autoFire = true;
    float bulletLifetime = 2.2f;
    float bulletColliderRadius = 0.35f;
    float enemyColliderRadius = 0.55f;

    void Build();
    std::vector<VoidLevelConfig> ResolveLevelConfigs() const;

private:
    void OnCreate() override;
    SceneObject& BuildBulletPrefab() const;
    SceneObject& BuildEnemyPrefab() const;
    SceneObject& BuildDeathFxPrefab() const;
    SceneObject& BuildPlayer(ObjectPoolManager& pool) const;
    void ApplyPlayerTrail(SceneObject& player) const;
    void Dress(SceneObject& object, const Sprite& picture, Color tint, Vec2 size, int sortingOrder) const;
};

} // namespace Tavelorin::ZadoVadadadi
