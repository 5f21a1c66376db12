/*
 * Checks the generated campaign by writing each level's waves as a short text and comparing it
 * with the expected line-up.
 */
#include "shooter/data/Campaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Tavelorin::ZadoVadadadi {
namespace {

// Every entry adds a leading space and every later wave a " |", so the text starts with one space
// too many, which is cut off at the end. The level needs at least one enemy entry, as substr(1)
// throws on an empty text.
std::string Roster(const VoidLevelConfig& level) {
    std::string text;
    for (const WaveDefinition& wave : level.Waves) {
        text += text.empty() ? "" : " |";
        for (const EnemySpawnEntry& entry : wave.Enemies)
            text += fmt::format(" {} {}", entry.Count, entry.EnemyConfig.EnemyId);
    }
    return text.substr(1);
}

TEST(ShooterCampaign, LevelsGrowInWavesTypesAndPace) {
    const auto levels = CreateRuntimeLevels(CreateRuntimeEnemies());
    ASSERT_EQ(levels.size(), 10u);
    // The first wave has 5 enemies plus one for each earlier level, and each further wave two
    // more: level 10 starts at 5 + 9 = 14 and its sixth wave has 24. In a mixed wave every type
    // comes in the full number.
    EXPECT_EQ(Roster(levels[0]), "5 Chaser | 7 Chaser | 9 Chaser");
    EXPECT_EQ(Roster(levels[1]), "6 Chaser | 8 Waver | 10 Chaser 10 Waver");
    EXPECT_EQ(Roster(levels[9]), "14 Dasher | 16 Sleeper | 18 Chaser 18 Waver | 20 Waver 20 ZigZag | "
                                 "22 ZigZag 22 Orbiter 22 Dasher | 24 Orbiter 24 Dasher 24 Sleeper");

    const WaveDefinition& last = levels[9].Waves.back();
    EXPECT_FLOAT_EQ(last.SpawnInterval, 0.27f);
    EXPECT_FLOAT_EQ(last.Enemies[0].SpeedMultiplier, 1.725f);
    EXPECT_FLOAT_EQ(last.Enemies[0].HealthMultiplier, 1.6f);
}

TEST(ShooterCampaign, OneTypeIsEnoughForEveryLevel) {
    const auto levels = CreateRuntimeLevels({VoidEnemyConfig{.EnemyId = "Moth"}});
    // The sixth level starts at 5 + 5 = 10. With a single type each wave has one entry and keeps
    // its usual count.
    EXPECT_EQ(Roster(levels[5]), "10 Moth | 12 Moth | 14 Moth | 16 Moth | 18 Moth");
}

} // namespace
} // namespace Tavelorin::ZadoVadadadi
