#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Tavelorin::ZadoVadadadi {

enum class EnemyMoveKind { Chase, Wave, ZigZag, Orbit, Dash, DelayThenChase, Down, EdgeCircle };

/// A type of enemy. Distances are world units, times are seconds.
struct VoidEnemyConfig {
    std::string EnemyId = "void_chaser";
    EnemyMoveKind MoveKind = EnemyMoveKind::Chase;
    float MaxHealth = 12;
    float MoveSpeed = 3.2f;
    float ContactDamage = 10;
    int ScoreValue = 10;
    /// Without one the enemy keeps the picture it has.
    Tavelorin::Sprite Sprite;
    Tavelorin::Color Color{0.75f, 0.15f, 1};
    Vec2 Size{0.55f, 0.55f};
    float WaveAmplitude = 1.1f;
    /// Radians a second.
    float WaveFrequency = 3.2f;
    float DashInterval = 1.5f;
    float DashDuration = 0.22f;
    float DashMultiplier = 3.5f;
    float AttackDelay = 0.85f;

    /// Leaves the sprite and the settings of the movement patterns as they are.
    void SetRuntime(std::string id, EnemyMoveKind kind, float health, float speed, float damage, int score,
                    Tavelorin::Color tint, Vec2 scale) {
        EnemyId = std::move(id);
        MoveKind = kind;
        MaxHealth = health;
        MoveSpeed = speed;
        ContactDamage = damage;
        ScoreValue = score;
        Color = tint;
        Size = scale;
    }
};

} // namespace Tavelorin::ZadoVadadadi
