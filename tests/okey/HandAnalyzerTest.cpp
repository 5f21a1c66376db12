#include "Hands.h"
#include "okey/rules/OkeyHandAnalyzer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavelorin::DuveZuva {
namespace {

using namespace OkeyHandAnalyzer;
using namespace Testing;

std::string SpellGroups(const std::vector<GroupResult>& groups) {
    std::string text;
    for (const GroupResult& group : groups) text += (text.empty() ? "" : " | ") + Spell(group.Tiles);
    return text;
}

TEST(OkeyWinTest, TellsWinningHandsFromNearMissesInAnyOrder) {
    enum Verdict { Loses, Groups, Cifte };
    const std::pair<const char*, Verdict> cases[] = {
        {"r1 r2 r3  b4 b5 b6 b7  k9 r9 y9  y10 y11 y12 y13", Groups},
        {"r1 r2 r3  b4 b5 b6 b8  k9 r9 y9  y10 y11 y12 y13", Loses},
        {"r1 r2 r3  b4 b5 J b7  k9 r9 y2  y10 y11 y12 y13", Groups}, // both kinds of wild tile
        {"r1 r2 r3  b4 b5 b6 b7  k9 r9 r9  y10 y11 y12 y13", Loses}, // one colour twice in a set
        {"r12 r13 r1  b4 b5 b6 b7  k9 r9 y9  y10 y11 y12 y13", Loses},
        {"r12 r13 J  b4 b5 b6 b7  k9 r9 y9  y10 y11 y12 y13", Groups},
        {"r5 r6 r7  k7 r7 b7 y7  k1 k2 k3  b10 b11 b12 b13", Groups},
        {"r5 r6 r7  k7 b7 y7  k1 k2 k3 k4  b10 b11 b12 b13", Groups}, // the red 7 belongs to the run
        {"r1 r2 J  r5 k5 b5  k10 k11 k12 k13  y6 y7 y8 y9", Groups},
        {"k1 k2 k3 k4 k5 k6 k7 k8 k9 k10 k11 k12 k13 J", Groups},
        {"r4 r5 r6  r4 r5 r6  r7 r8 r9 r10  b1 k1 y1 r1", Groups},
        {"k7 J J  r1 r2 r3 r4  b10 b11 b12 b13  y5 y6 y7", Groups},
        {"k7 b9 J J  r1 r2 r3  r10 r11 r12 r13  y10 y11 y12", Loses},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 r11 b13 b13", Cifte},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 r11 b13 J", Cifte},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 y2 b13 J", Cifte},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 r11 J J", Cifte},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 r11 b13 k13", Loses},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 k4 b13 J", Loses},
        {"r1 r2 r3 r1 r2 r3 b4 b5 b6 b7 b4 b5 b6 b7", Cifte}, // a cover as well
        {"r1 r2 r3  b4 b5 b6  k9 r9 y9  y10 y11 y12 y13", Loses},
        {"r1 r2 r3 r4  b4 b5 b6 b7  k9 r9 y9  y10 y11 y12 y13", Loses},
    };
    for (const auto& [text, verdict] : cases) {
        Tiles hand = Hand(text);
        for (int shuffle = 0; shuffle < 4; ++shuffle) {
            SCOPED_TRACE(Spell(hand));
            const WinCheckResult result = CheckWinningHand(hand, YellowTwo);
            EXPECT_EQ(result.IsWinningHand, verdict != Loses);
            EXPECT_EQ(result.IsCifte, verdict == Cifte);
            EXPECT_EQ(result.Leftovers, verdict == Loses ? hand : Tiles{});

            Tiles covered;
            for (const GroupResult& group : result.WinningGroups)
                covered.insert(covered.end(), group.Tiles.begin(), group.Tiles.end());
            EXPECT_TRUE(verdict == Groups ? std::ranges::is_permutation(covered, hand) : covered.empty());

            std::ranges::reverse(hand.begin() + shuffle, hand.end());
            std::ranges::rotate(hand, hand.begin() + 5);
        }
    }
}

TEST(OkeyWinTest, NothingIsWildWithoutAnIndicator) {
    EXPECT_FALSE(CheckWinningHand(Hand("r1 r2 J  b4 b5 b6 b7  k9 r9 y9  y10 y11 y12 y13"), {}).IsWinningHand);
    EXPECT_FALSE(CheckWinningHand(Hand("r1 k1 J  b4 b5 b6 b7  k9 r9 y9  y10 y11 y12 y13"), {}).IsWinningHand);
    EXPECT_TRUE(CheckWinningHand(Hand("k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 r11 J J"), {}).IsCifte);
}

TEST(OkeyHandAnalyzer, ListsRunsInTheOrderTheyGrow) {
    const std::pair<const char*, const char*> cases[] = {
        {"r13 r12 r11 J", "r11 r12 r13 | r11 r12 r13 J | r12 r13 J"},
        {"r1 r2 r5 r9 J J", "r1 r2 J J r5 | r2 J J r5"},
        {"r3 r4 r6 J", "r3 r4 J r6 | r4 J r6"},
        {"r1 r2 r5 J", ""},
        {"r7 J J", ""},
        {"b1 b2 J J y2 y2", "b1 b2 J | b1 b2 J J | b1 b2 J J y2"},
    };
    for (const auto& [tiles, runs] : cases)
        EXPECT_EQ(SpellGroups(FindAllRunsWithOkey(Hand(tiles), YellowTwo)), runs) << tiles;
}

TEST(OkeyHandAnalyzer, ListsSetsByFirstAppearance) {
    const std::pair<const char*, const char*> cases[] = {
        {"y7 k7 r7 b7 J", "y7 k7 r7 | y7 k7 r7 b7"},
        {"k7 r7 b7 J", "k7 r7 b7 | k7 r7 b7 J"},
        {"k7 r7 r7 b3 y2 J", "k7 r7 y2 | b3 y2 J"},
        {"k7 r7 J J", "k7 r7 J"},
        {"k7 r7 r7", ""},
        {"J J y2", ""},
    };
    for (const auto& [tiles, sets] : cases)
        EXPECT_EQ(SpellGroups(FindAllSetsWithOkey(Hand(tiles), YellowTwo)), sets) << tiles;
}

TEST(OkeyHandAnalyzer, TheGreedyAnalysisTakesShortRunsBeforeSets) {
    const AnalysisResult result = AnalyzeWithOkey(Hand("k9 b9 y9 r3 r4 r5 r6 k3 b3"), YellowTwo);
    EXPECT_EQ(SpellGroups(result.Groups), "r3 r4 r5 | k9 b9 y9");
    EXPECT_EQ(Spell(result.Leftovers), "r6 k3 b3");
}

} // namespace
} // namespace Tavelorin::DuveZuva
