/*
 * Pins down how boards are dealt: the seeded draws and sorting, the search that tells whether a
 * layout can be cleared, and the backward placement of pairs. The seeded parts are compared with
 * fixed results, since devices sharing a seed must arrive at the same deal. The search gets small
 * hand-made layouts whose course can be followed on paper, while the placement runs on the real
 * battle layouts.
 */
#include "duel/board/BackwardPlacement.h"
#include "duel/board/SeededOrder.h"
#include "duel/board/SolvabilitySearch.h"
#include "mahjong/LayoutPresets.h"

#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid {
namespace {

using testing::ElementsAre;

std::vector<int> FirstDraws(std::int32_t seed) {
    SeededRandom random(seed);
    // The braces guarantee that the draws run from left to right, which ordinary function
    // arguments would not.
    return {random.Draw(), random.Draw(), random.Draw()};
}

/// One letter a tile, laid in a single row, so that only the two ends are free.
SearchOutcome SearchRow(std::string_view row, SearchLimits limits = {}) {
    std::vector<LayoutSlot> slots;
    std::vector<std::string> ids;
    for (char letter : row) {
        // The slot's x is the number of slots so far, so neighbours are exactly one step apart and
        // block each other.
        slots.push_back({static_cast<int>(slots.size()), 0, 0});
        ids.emplace_back(1, letter);
    }
    return SearchForSolution(slots, ids, limits);
}

TEST(SeededOrder, DrawsAreTheSameOnEveryDevice) {
    EXPECT_THAT(FirstDraws(12345), ElementsAre(143337951, 150666398, 1663795458));
    EXPECT_THAT(FirstDraws(2000000000), ElementsAre(224431583, 2141996799, 1553033465));
    // The sign of a seed is dropped. INT32_MIN has no positive counterpart in 32 bits, so it
    // shares the draws of INT32_MAX.
    EXPECT_EQ(FirstDraws(-12345), FirstDraws(12345));
    EXPECT_EQ(FirstDraws(INT32_MIN), FirstDraws(INT32_MAX));
    // Advancing wraps around instead of overflowing: the first of the 997 steps reaches INT32_MIN
    // and 996 remain.
    EXPECT_EQ(AdvanceSeed(INT32_MAX, 1, 997), INT32_MIN + 996);
}

TEST(SeededOrder, OnlyAListOfThreeReordersEqualKeys) {
    using List = std::vector<std::string>;
    const auto sorted = [](List list) {
        SortByKey(list, [](const std::string& entry) { return entry.size(); });
        return list;
    };
    // With lengths 2, 2, 1 the first and last entries trade places, which also turns "aa" and "bb"
    // around. Four entries keep equal keys in order. A stable sort throughout would give other
    // deals for the same seed.
    EXPECT_THAT(sorted({"aa", "bb", "c"}), ElementsAre("c", "bb", "aa"));
    EXPECT_THAT(sorted({"aa", "bb", "c", "d"}), ElementsAre("c", "d", "aa", "bb"));
}

TEST(SolvabilitySearch, FollowsTheFreeTileRule) {
    // The ends match at each step, A then B then C, so three checks suffice and nothing is taken
    // back.
    const SearchOutcome nested = SearchRow("ABCCBA");
    EXPECT_TRUE(nested.Solvable);
    EXPECT_EQ(nested.SolvedPairs, 3);
    EXPECT_EQ(nested.BranchChecksUsed, 3);

    // Removing the two A tiles leaves BCBC, whose free ends differ. The outcome still reports 0
    // pairs and all 6 tiles, not the progress of the failed attempt.
    const SearchOutcome stuck = SearchRow("ABCBCA");
    EXPECT_FALSE(stuck.Solvable);
    EXPECT_EQ(stuck.SolvedPairs, 0);
    EXPECT_EQ(stuck.RemainingTiles, 6);
}

TEST(SolvabilitySearch, BacksOutOfAWrongPair) {
    // Taking the two loose tiles together leaves the stacked ones on top of each other.
    const std::vector<LayoutSlot> slots{{0, 0, 0}, {4, 4, 0}, {8, 0, 1}, {8, 0, 0}};
    const SearchOutcome outcome = SearchForSolution(slots, std::vector<std::string>(4, "A"), {});
    EXPECT_TRUE(outcome.Solvable);
    // Two pairs would need two checks; the third is the cost of the wrong first choice.
    EXPECT_EQ(outcome.BranchChecksUsed, 3);
}

TEST(SolvabilitySearch, GivesUpAtItsLimitsAndOnAnOddCount) {
    EXPECT_TRUE(SearchRow("AA", {.maxBranchChecks = 1}).Solvable);
    // ABBA takes two pairs, so a single check or a depth of one ends the search early, and that
    // counts as not solvable.
    EXPECT_FALSE(SearchRow("ABBA", {.maxBranchChecks = 1}).Solvable);
    EXPECT_FALSE(SearchRow("ABBA", {.maxDepth = 1}).Solvable);
    // The blank id is not counted as a tile, which leaves three, an odd number that can never be
    // cleared in pairs.
    EXPECT_EQ(SearchRow("AA B").RemainingTiles, 3);
    EXPECT_FALSE(SearchRow("").Solvable);
}

TEST(BackwardPlacement, CompletesOnlyWithoutTheStabilityRule) {
    for (int level : {1, 2, 3}) {
        const std::vector<LayoutSlot> slots = BattleLayoutPresets::GetByLevel(level);
        // Under the default options the placement finds no complete deal for these layouts and
        // returns an empty result, so callers must check it before use.
        EXPECT_FALSE(TryPlacePairsBackwards(slots, {})) << "level " << level;

        const auto placements = TryPlacePairsBackwards(slots, {.requireStepwiseStability = false});
        ASSERT_TRUE(placements) << "level " << level;
        EXPECT_EQ(placements->size(), slots.size() / 2);
        // Two tiles of a pair in the same row must be more than one step apart, whatever their
        // layers.
        for (const auto& [pair, first, second] : *placements)
            EXPECT_TRUE(first.Y != second.Y || std::abs(first.X - second.X) > 1) << "neighbours hold pair " << pair;
    }
}

} // namespace
} // namespace Tavelorin::DadaradAdid
