/*
 * Checks the arithmetic behind a duel: rank factors, fighters' stats, damage, and the bot's skill
 * with the pace it is based on. Chances are set to 0 or 1 wherever damage is calculated, so the
 * results do not depend on luck. The expected numbers are the balance of the game, and changing a
 * default in the rules shifts them.
 */
#include "duel/combat/CombatRules.h"
#include "duel/bot/BotSkill.h"
#include "duel/bot/RankFactors.h"

#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid {
namespace {

using testing::ElementsAre;

const BattleStatsSnapshot Tiger{100, 16, 0.05f, 0.05f, 0.12f, 1.7f};

// Each round's maximum is written back into the rules and so becomes the base of the next. That is
// how the rank bonus adds up: 22, 34, 46 at 320 points.
std::vector<int> OpponentHpByRound(int rankPoints) {
    CombatRules rules;
    std::vector<int> hitPoints;
    for (int round = 0; round < 3; ++round)
        hitPoints.push_back(rules.maxOpponentHp = rules.BuildOpponentStats(Tiger, "gold", rankPoints).MaxHp);
    return hitPoints;
}

TEST(RankFactors, TheTierNameOutranksThePoints) {
    constexpr RankFactors factors{1, 2, 3, 4, 5};
    // A known tier decides alone, whatever its case or surrounding spaces. "Unranked" and an empty
    // name fall through to the points, where 100 and 800 already belong to the higher step and
    // negative points to the lowest.
    const std::tuple<std::string_view, int, float> cases[] = {
        {" JaDe ", 0, 4}, {"bronze", 9000, 1}, {"Unranked", 800, 5}, {"", 799, 4},
        {"", 250, 3},     {"", 100, 2},        {"", 99, 1},          {"", -5, 1},
    };
    for (auto [tier, points, expected] : cases)
        EXPECT_EQ(factors.For(tier, points), expected) << "tier \"" << tier << "\" at " << points << " points";
}

TEST(CombatRules, TheRankBonusGrowsEachRoundUpToTheCap) {
    EXPECT_THAT(OpponentHpByRound(320), ElementsAre(22, 34, 46));
    // 121 is the cap for this character: later rounds stay on it, and huge points reach it at once
    // without overflowing.
    EXPECT_THAT(OpponentHpByRound(2000), ElementsAre(90, 121, 121));
    EXPECT_THAT(OpponentHpByRound(INT_MAX), ElementsAre(121, 121, 121));

    EXPECT_EQ(CombatRules().BuildOpponentStats(Tiger, "bronze", 0).Attack, 14);
    EXPECT_EQ(CombatRules().BuildOpponentStats(Tiger, "master", 0).Attack, 17);
}

TEST(CombatRules, OldHitPointsAndAMissingAttackAreRepaired) {
    // Hit points of 1200 are on an older scale ten times as large and become 120; an attack of 0
    // is raised to 1.
    const BattleStatsSnapshot stats = CombatRules().NormalizePlayerStats({1200, 0, 0, 0, 0, 1});
    EXPECT_EQ(stats.MaxHp, 120);
    EXPECT_EQ(stats.Attack, 1);
}

TEST(CombatRules, DamageComesFromAttackCriticalHitArmourAndTheMinimum) {
    const struct {
        int Attack;
        float Crit, Armor, Parry;
        int TargetHp;
        DamageResult Expected;
    } cases[] = {
        {16, 0, 0.03f, 0, 100, {16}}, {16, 1, 0.03f, 0, 100, {27, true}}, {1, 0, 0, -1, 121, {7}},
        {16, 0, 1, 0, 10, {1}},       {0, 1, 0, 0, 100, {0, true}},       {16, 1, 0, 1, 100, {0, false, true}},
    };
    CombatRules rules;
    for (const auto& c : cases)
        EXPECT_EQ(rules.CalculateDamage({100, c.Attack, 0, 0, c.Crit, 1.7f}, c.Armor, c.Parry, c.TargetHp), c.Expected)
            << "case " << &c - cases;

    // With character stats off, the attack, the certain critical hit and the certain parry are all
    // ignored in favour of the flat damage.
    rules.useCharacterDamageStats = false;
    EXPECT_EQ(rules.CalculateDamage({100, 50, 0, 0, 1, 2}, 0, 1, 100), DamageResult{5});
}

// For the first character 16 * 1.7 = 27.2 gives 28, so fractions are rounded up; a limit rounded
// down would be lower than a real strike.
TEST(CombatRules, TheLargestStrikeIsACriticalHitOnTheToughestTargetWithoutArmour) {
    const std::pair<BattleStatsSnapshot, int> cases[] = {
        {Tiger, 28},
        {{90, 14, 0.03f, 0.12f, 0.18f, 1.8f}, 26},
        // No attack strikes with the flat damage, and the least share of a 121-HP opponent is more.
        {{100, 0, 0, 0, 0, 3}, 7},
        // An old tenfold max HP counts as a tenth.
        {{100000, 20, 0, 0, 0, 1}, 600},
    };
    const CombatRules rules;
    for (const auto& [character, largest] : cases)
        EXPECT_EQ(rules.LargestStrike(character), largest) << "case of largest strike " << largest;

    CombatRules flat{.damagePerPair = 50, .useCharacterDamageStats = false};
    EXPECT_EQ(flat.LargestStrike(Tiger), 50);
}

TEST(BotSkill, FollowsTheLeadThePaceAndBothSidesAccuracy) {
    // A smoothing of 1 moves the skill to its target in one go, which lets the cases show the full
    // effect of each input.
    BotSkillRules rules{.adaptiveSmoothing = 1};
    EXPECT_NEAR(AdaptSkill(rules, 0.46f, {}, 0.5f), 0.64f, 1e-5);
    EXPECT_NEAR(AdaptSkill(rules, 0.46f, {.Player = {2, 0}}, 0), 0.55f, 1e-5);
    EXPECT_NEAR(AdaptSkill(rules, 0.46f, {.Player = {1, 0}, .Bot = {2, 0}}, 0), 0.38f, 1e-5);
    EXPECT_NEAR(AdaptSkill(rules, 0.46f, {.PlayerPairSeconds = 3}, 0), 0.56f, 1e-5);
    EXPECT_NEAR(AdaptSkill(rules, 0.46f, {}, -1), 0.22f, 1e-5);
    // The default smoothing goes a fifth of the way: from 0.46 towards 0.64 is 0.18, and a fifth
    // of that gives 0.496.
    EXPECT_NEAR(AdaptSkill({}, 0.46f, {}, 0.5f), 0.496f, 1e-5);

    EXPECT_NEAR(rules.WaitMultiplier(0.46f), 1.698f, 1e-5);
    EXPECT_NEAR(rules.MistakeChance(0.46f), 0.3544f, 1e-5);
    EXPECT_NEAR(rules.MemoryUseChance(0.46f), 0.4792f, 1e-5);
}

TEST(BotSkill, ThePaceIsKnownFromTheSecondPair) {
    RoundForm form;
    // A single pair has no earlier one to measure from, so the pace stays empty and must be tested
    // before it is read.
    form.CountPlayerPair(10);
    EXPECT_FALSE(form.PlayerPairSeconds);
    form.CountPlayerPair(10.05f);
    // The gap of 0.05 seconds is raised to 0.1, so two pairs in quick succession cannot push the
    // pace towards zero.
    EXPECT_FLOAT_EQ(*form.PlayerPairSeconds, 0.1f);
    form.CountPlayerPair(12.15f);
    // The new gap of 2.1 seconds counts for 35 percent: 0.65 * 0.1 + 0.35 * 2.1 = 0.8.
    EXPECT_NEAR(*form.PlayerPairSeconds, 0.8f, 1e-4);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
