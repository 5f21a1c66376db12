#pragma once

#include "shooter/data/VoidEnemyConfig.h"

#include <algorithm>
#include <vector>

namespace Tavelorin::ZadoVadadadi {

/// Some enemies of one type, and how much faster and tougher they are than the type.
struct EnemySpawnEntry {
    VoidEnemyConfig EnemyConfig;
    int Count = 1;
    float SpeedMultiplier = 1;
    float HealthMultiplier = 1;

    EnemySpawnEntry() = default;
    /// Raises values that are too small to work.
    EnemySpawnEntry(VoidEnemyConfig config, int amount, float speed = 1, float health = 1)
        : EnemyConfig(std::move(config)), Count(std::max(1, amount)), SpeedMultiplier(std::max(0.1f, speed)),
          HealthMultiplier(std::max(0.1f, health)) {}
};

/// Entries that are sent one enemy at a time, each followed by the spawn interval.
struct WaveDefinition {
    std::string WaveId = "Wave";
    float PreDelay = 1;
    float SpawnInterval = 0.45f;
    std::vector<EnemySpawnEntry> Enemies;
};

/// Waves that follow one another without waiting for their enemies to die.
struct VoidLevelConfig {
    int LevelNumber = 1;
    float StartDelay = 1;
    std::vector<WaveDefinition> Waves;

    void SetRuntime(int number, float delay, std::vector<WaveDefinition> levelWaves) {
        *this = {number, delay, std::move(levelWaves)};
    }
};

} // namespace Tavelorin::ZadoVadadadi
