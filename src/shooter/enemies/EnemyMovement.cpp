#include "shooter/enemies/EnemyMovement.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

constexpr Vec2 Downwards{0, -1};

Vec2 DirectionToTarget(Vec2 toTarget) { return toTarget.LengthSquared() <= 0.001f ? Downwards : toTarget.Normalized(); }

} // namespace

Vec2 EnemyVelocity(const VoidEnemyConfig& config, float speedMultiplier, float age, Vec2 toTarget) {
    const float speed = config.MoveSpeed * std::max(0.1f, speedMultiplier);
    const Vec2 ahead = DirectionToTarget(toTarget);
    const Vec2 left{-ahead.Y, ahead.X};
    const float swing = std::sin(config.WaveFrequency * age);

    switch (config.MoveKind) {
        case EnemyMoveKind::Chase: break;
        case EnemyMoveKind::Wave: return speed * ahead + config.WaveAmplitude * swing * left;
        case EnemyMoveKind::ZigZag: return speed * (ahead + (swing >= 0 ? 0.55f : -0.55f) * left);
        case EnemyMoveKind::Orbit: return speed * (0.72f * ahead + 0.55f * config.WaveAmplitude * left);
        case EnemyMoveKind::Dash: {
            const bool dashing = Repeat(age, std::max(0.1f, config.DashInterval)) <= config.DashDuration;
            return speed * (dashing ? config.DashMultiplier : 0.35f) * ahead;
        }
        case EnemyMoveKind::DelayThenChase: return age < config.AttackDelay ? Vec2() : speed * 1.35f * ahead;
        case EnemyMoveKind::Down: return speed * Downwards;
        case EnemyMoveKind::EdgeCircle: return speed * (0.8f * ahead + 0.7f * std::sin(2.5f * age) * left);
    }
    return speed * ahead;
}

} // namespace Tavelorin::ZadoVadadadi
