#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "shooter/data/VoidLevelConfig.h"
#include "shooter/data/VoidVisualConfig.h"

#include <optional>

namespace Tavelorin::ZadoVadadadi {

class LevelManager;
class ObjectPoolManager;
class VoidGameUi;

/// An empty canvas of the shape that the screens are laid out for.
Canvas& CreateVoidCanvas();
/// For a screen that the scene supplies, and that the bootstrap therefore leaves as it is.
Label& AddScreenTitle(SceneObject& screen, const char* titleKey);

/// Assembles the whole shooter, reusing whatever pieces the scene already has. Sizes are world units and times
/// seconds; a setting that is too small to work is raised.
class VoidGameBootstrap : public Component, public VoidLook {
public:
    bool buildOnAwake = true;
    /// Whatever has no sprite here or in the bootstrap's own look is a plain square.
    VoidVisualConfig visualConfig;
    /// How many times its object's size a sprite is drawn, to leave room for its glow.
    float spriteScale = 1;
    /// Without one the buttons are plain blue.
    Sprite buttonSprite;

    /// The levels are these, or else the single one, or else ten generated from the enemy types.
    std::vector<VoidLevelConfig> customLevels;
    std::optional<VoidLevelConfig> singleLevel;
    /// The built-in types, unless set.
    std::vector<VoidEnemyConfig> enemyConfigs;

    Color cameraBackgroundColor{0.015f, 0.01f, 0.035f};
    float cameraOrthographicSize = 6;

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
    std::vector<VoidEnemyConfig> ResolveEnemyConfigs() const;
    std::vector<VoidLevelConfig> ResolveLevelConfigs() const;

private:
    void OnCreate() override;
    Camera& BuildCamera() const;
    SceneObject& BuildBulletPrefab() const;
    SceneObject& BuildEnemyPrefab() const;
    SceneObject& BuildDeathFxPrefab() const;
    SceneObject& BuildPlayer(Camera& camera, ObjectPoolManager& pool, SceneObject& bulletPrefab) const;
    void ApplyPlayerTrail(SceneObject& player) const;
    /// In the present language, reusing the elements of the same names that the canvas has.
    VoidGameUi& BuildUi(const LevelManager& levels) const;
    const Sprite& GetSprite(Sprite VoidLook::*sprite) const {
        return this->*sprite ? this->*sprite : visualConfig.*sprite;
    }
    void Dress(SceneObject& object, const Sprite& picture, Color tint, Vec2 size, int sortingOrder) const;
};

} // namespace Tavelorin::ZadoVadadadi
