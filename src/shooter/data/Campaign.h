#pragma once

#include "shooter/data/VoidLevelConfig.h"

namespace Tavelorin::ZadoVadadadi {

/// The built-in types of enemy, one for each way of moving.
std::vector<VoidEnemyConfig> CreateRuntimeEnemies();

/// Ten levels of growing length and pace, which bring in the types in their order. `types` must not be empty.
std::vector<VoidLevelConfig> CreateRuntimeLevels(const std::vector<VoidEnemyConfig>& types);

} // namespace Tavelorin::ZadoVadadadi
