#pragma once

#include "shooter/data/VoidEnemyConfig.h"

namespace Tavelorin::ZadoVadadadi {

/// An enemy's velocity, `age` seconds after it appeared. `toTarget` runs from the enemy to the player.
Vec2 EnemyVelocity(const VoidEnemyConfig& config, float speedMultiplier, float age, Vec2 toTarget);

} // namespace Tavelorin::ZadoVadadadi
