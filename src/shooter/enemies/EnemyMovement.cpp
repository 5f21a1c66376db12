/*
 * Turns an enemy's type, age and offset to the player into a velocity. EnemyVelocity packs these
 * into an EnemyMoveBase and picks a pattern by MoveKind; most patterns add a sideways part to a
 * share of the speed ahead. Nothing is stored between calls, so a pattern's phase comes from the
 * age alone.
 */
#include "shooter/enemies/EnemyMovement.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

constexpr Vec2 Downwards{0, -1};

/// What every pattern works from.
struct EnemyMoveBase {
    const VoidEnemyConfig& Config;
    // The type's speed with the spawn's multiplier already in it.
    float MoveSpeed;
    float Age;
    // Has length one, so the speeds it is multiplied by keep their size.
    Vec2 DirectionToTarget;

    Vec2 Ahead(float share = 1) const { return DirectionToTarget * (MoveSpeed * share); }
    // A quarter turn anticlockwise: heading down (0, -1) gives (1, 0).
    Vec2 Left(float speed) const { return Vec2(-DirectionToTarget.Y, DirectionToTarget.X) * speed; }
    float Swing() const { return std::sin(Config.WaveFrequency * Age); }
};

Vec2 EnemyMoveChase(const EnemyMoveBase& move) { return move.Ahead(); }

/// The swing is as wide for a fast enemy as for a slow one.
Vec2 EnemyMoveWave(const EnemyMoveBase& move) {
    return move.Ahead() + move.Left(move.Config.WaveAmplitude * move.Swing());
}

// Takes only the sign of the swing, so the enemy changes sides abruptly, about every 0.98 s at the
// default frequency (pi / 3.2).
Vec2 EnemyMoveZigZag(const EnemyMoveBase& move) {
    return move.Ahead() + move.Left((move.Swing() >= 0 ? 0.55f : -0.55f) * move.MoveSpeed);
}

/// A steady drift to one side, so that the enemy spirals in.
Vec2 EnemyMoveOrbit(const EnemyMoveBase& move) {
    return move.Ahead(0.72f) + move.Left(0.55f * move.Config.WaveAmplitude * move.MoveSpeed);
}

/// Each period begins with the dash, and is crawled to its end.
Vec2 EnemyMoveDash(const EnemyMoveBase& move) {
    // With the defaults, 0.22 s at 3.5 times the speed are followed by 1.28 s at 0.35. The floor
    // keeps the period above zero.
    const float phase = Repeat(move.Age, std::max(0.1f, move.Config.DashInterval));
    return move.Ahead(phase <= move.Config.DashDuration ? move.Config.DashMultiplier : 0.35f);
}

// Stands still until the delay is over, then chases faster than its plain speed.
Vec2 EnemyMoveDelayThenChase(const EnemyMoveBase& move) {
    return move.Ahead(move.Age < move.Config.AttackDelay ? 0 : 1.35f);
}

// Ignores the target, so the enemy does not turn back once it has passed the player.
Vec2 EnemyMoveDown(const EnemyMoveBase& move) { return Downwards * move.MoveSpeed; }

Vec2 EnemyMoveEdgeCircle(const EnemyMoveBase& move) {
    return move.Ahead(0.8f) + move.Left(0.7f * move.MoveSpeed * std::sin(2.5f * move.Age));
}

} // namespace

Vec2 EnemyVelocity(const VoidEnemyConfig& config, float speedMultiplier, float age, Vec2 toTarget) {
    // Closer than about 0.03 units (the length is squared) there is no useful direction to
    // normalize, so down is taken instead.
    const EnemyMoveBase move{config, config.MoveSpeed * std::max(0.1f, speedMultiplier), age,
                             toTarget.LengthSquared() <= 0.001f ? Downwards : toTarget.Normalized()};
    switch (config.MoveKind) {
        // Leaves the switch for the chase at the end, which also serves a value outside the enum.
        case EnemyMoveKind::Chase: break;
        case EnemyMoveKind::Wave: return EnemyMoveWave(move);
        case EnemyMoveKind::ZigZag: return EnemyMoveZigZag(move);
        case EnemyMoveKind::Orbit: return EnemyMoveOrbit(move);
        case EnemyMoveKind::Dash: return EnemyMoveDash(move);
        case EnemyMoveKind::DelayThenChase: return EnemyMoveDelayThenChase(move);
        case EnemyMoveKind::Down: return EnemyMoveDown(move);
        case EnemyMoveKind::EdgeCircle: return EnemyMoveEdgeCircle(move);
    }
    return EnemyMoveChase(move);
}

} // namespace Tavelorin::ZadoVadadadi
