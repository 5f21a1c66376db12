/*
 * Builds the campaign in code: a table of enemy types, and levels whose waves RuntimeWave works
 * out from the level number and the wave index. Each spawn entry holds its own copy of a type, so
 * later changes to the list do not reach finished levels.
 */
#include "shooter/data/Campaign.h"

#include <fmt/format.h>

namespace Tavelorin::ZadoVadadadi {
namespace {

constexpr int LevelCount = 10;
constexpr float LevelStartDelay = 1;
constexpr float WavePreDelay = 0.7f;

VoidEnemyConfig RuntimeEnemy(std::string id, EnemyMoveKind kind, float health, float speed, float damage, int score,
                             Color color, Vec2 size) {
    VoidEnemyConfig config;
    config.SetRuntime(std::move(id), kind, health, speed, damage, score, color, size);
    return config;
}

WaveDefinition RuntimeWave(int level, int index, const std::vector<VoidEnemyConfig>& types) {
    // A type joins on each even level, as far as the list reaches: level 1 has one in play, level
    // 2 two, level 10 six.
    const int typesInPlay = std::min(level / 2 + 1, static_cast<int>(types.size()));
    // The interval shrinks from 0.432 at level 1 to 0.27 at level 10; the floor would count from
    // level 18.
    WaveDefinition wave{.WaveId = fmt::format("L{} Wave {}", level, index + 1),
                        .PreDelay = WavePreDelay,
                        .SpawnInterval = std::max(0.14f, 0.45f - 0.018f * level),
                        .Enemies = {}};
    // This is per entry, not per wave: the last wave of level 10 (index 5) sends 10 + 4 + 10 = 24
    // of each of its three types.
    const int count = level + 4 + 2 * index;
    const float speed = 1 + 0.055f * level + 0.035f * index;
    const float health = 1 + 0.06f * level;
    // There are never more entries than types in play, so the remainder gives each a different
    // index. Level 10, index 5 starts at 15 % 6 = 3 and takes 3, 4 and 5.
    for (int entry = 0; entry < std::min(typesInPlay, index / 2 + 1); ++entry)
        wave.Enemies.emplace_back(types[(level + index + entry) % typesInPlay], count, speed, health);
    return wave;
}

} // namespace

std::vector<VoidEnemyConfig> CreateRuntimeEnemies() {
    using enum EnemyMoveKind;
    return {
        RuntimeEnemy("Chaser", Chase, 10, 2.4f, 10, 10, {0.68f, 0.2f, 1}, {0.55f, 0.55f}),
        RuntimeEnemy("Waver", Wave, 12, 2.8f, 12, 14, {0.15f, 0.8f, 1}, {0.5f, 0.5f}),
        RuntimeEnemy("ZigZag", ZigZag, 14, 3, 14, 18, {1, 0.35f, 0.8f}, {0.52f, 0.52f}),
        RuntimeEnemy("Orbiter", Orbit, 20, 2.5f, 16, 24, {0.3f, 1, 0.55f}, {0.62f, 0.62f}),
        RuntimeEnemy("Dasher", Dash, 16, 2.7f, 18, 28, {1, 0.25f, 0.25f}, {0.48f, 0.48f}),
        RuntimeEnemy("Sleeper", DelayThenChase, 28, 3.1f, 20, 34, {1, 0.9f, 0.25f}, {0.7f, 0.7f}),
        RuntimeEnemy("Dropper", Down, 18, 3.5f, 15, 22, {0.4f, 0.55f, 1}, {0.5f, 0.7f}),
        RuntimeEnemy("VoidRing", EdgeCircle, 26, 2.6f, 20, 40, {0.95f, 0.55f, 1}, {0.75f, 0.75f}),
    };
}

std::vector<VoidLevelConfig> CreateRuntimeLevels(const std::vector<VoidEnemyConfig>& types) {
    std::vector<VoidLevelConfig> levels;
    for (int number = 1; number <= LevelCount; ++number) {
        std::vector<WaveDefinition> waves;
        // Three waves at level 1, four from level 3, six from level 9.
        for (int index = 0; index < number / 3 + 3; ++index) waves.push_back(RuntimeWave(number, index, types));
        levels.emplace_back().SetRuntime(number, LevelStartDelay, std::move(waves));
    }
    return levels;
}

} // namespace Tavelorin::ZadoVadadadi
