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
    Sprite Picture;
    Tavelorin::Color Color{0.75f, 0.15f, 1};
    Vec2 Size{0.55f, 0.55f};
    float WaveAmplitude = 1.1f;
    /// Radians a second.
    float WaveFrequency = 3.2f;
    float DashInterval = 1.5f;
    float DashDuration = 0.22f;
    float DashMultiplier = 3.5f;
    float AttackDelay = 0.85f;
};

} // namespace Tavelorin::ZadoVadadadi
