#include "mahjong/FreeTileRule.h"
#include "mahjong/LayoutPresets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace Tavelorin::DadaradAdid {
namespace {

void ExpectDistinctSlots(const std::vector<LayoutSlot>& slots, int count) {
    EXPECT_EQ(std::ssize(slots), count);
    for (const LayoutSlot& slot : slots) EXPECT_EQ(std::ranges::count(slots, slot), 1);
}

TEST(LayoutPresets, EveryLayoutHasItsNumberOfDistinctSlots) {
    const int story[] = {14, 14, 50, 57, 113, 128, 137, 85, 123, 162, 181, 181};
    const int tutorial[] = {24, 4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 24};
    for (int number = 0; number <= 11; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        ExpectDistinctSlots(LayoutPresets::GetByLevel(number), story[number]);
        ExpectDistinctSlots(TutorialLayouts::GetStage(number), tutorial[number]);
    }
    for (auto [level, count] : {std::pair{1, 16}, {2, 20}, {3, 24}, {4, 16}, {0, 16}, {-2, 20}, {INT_MIN, 20}})
        ExpectDistinctSlots(BattleLayoutPresets::GetByLevel(level), count);
}

TEST(LayoutPresets, SlotsKeepTheOrderThatDealsRelyOn) {
    EXPECT_EQ(LayoutPresets::GetByLevel(3).back(), (LayoutSlot{1, 0, 2}));
    EXPECT_EQ(LayoutPresets::GetByLevel(10).back(), (LayoutSlot{0, 0, 4}));
    const auto gate = BattleLayoutPresets::GetByLevel(2);
    EXPECT_EQ(gate.front(), (LayoutSlot{-3, 3, 0}));
    EXPECT_EQ(gate[8], (LayoutSlot{-1, 1, 0}));
    EXPECT_EQ(gate.back(), (LayoutSlot{3, -2, 0}));
}

TEST(FreeTileRule, OnlyACoverOrTwoExactNeighboursBlock) {
    const auto isFree = [](std::vector<LayoutSlot> others) { return IsSlotFree({0, 0, 0}, others); };
    EXPECT_FALSE(isFree({{-1, 0, 0}, {1, 0, 0}}));
    EXPECT_FALSE(isFree({{0, 0, 1}}));
    EXPECT_FALSE(isFree({{1, 1, 1}}));
    EXPECT_TRUE(isFree({{0, 0, 0}, {1, 0, 0}, {-2, 0, 0}, {-1, 1, 0}}));
    EXPECT_TRUE(isFree({{2, 0, 1}, {0, 0, 2}, {0, 0, -1}}));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
