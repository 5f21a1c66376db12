#include "okey/rules/BotRules.h"
#include "Hands.h"

#include <gtest/gtest.h>

namespace Tavelorin::DuveZuva {
namespace {

using namespace BotRules;
using namespace Testing;

TEST(OkeyBotRules, WeighsAHandForGroupsAndForPairs) {
    // Six neighbour links, two same-number links, one wild tile, one group and two leftovers.
    EXPECT_EQ(EvaluateNormalPotential(Hand("r5 r6 r7 k7 J"), YellowTwo), 60 + 16 + 20 + 30 - 6);
    EXPECT_EQ(EvaluateCiftePotential(Hand("r5 r5 k7 b9 J y2"), YellowTwo), 20 + 8 + 20);

    EXPECT_EQ(ChooseStrategy(Hand("k1 k1 r4 r4 b7 b7 y10 k13"), YellowTwo, {}), BotStrategy::Cifte);
    EXPECT_EQ(ChooseStrategy(Hand("k1 k1 k2 k3 b7 r7 y7 k13"), YellowTwo, {}), BotStrategy::Normal);
}

TEST(OkeyBotRules, TakesOnlyADiscardThatHelpsItsPlan) {
    const struct {
        BotStrategy Strategy;
        const char* Offered;
        bool Taken;
    } cases[] = {
        {BotStrategy::Normal, "r7", true},  {BotStrategy::Normal, "J", true},    {BotStrategy::Normal, "y11", true},
        {BotStrategy::Normal, "y9", false}, {BotStrategy::Normal, "k11", false}, {BotStrategy::Cifte, "k11", true},
        {BotStrategy::Cifte, "r7", false},  {BotStrategy::Cifte, "J", false},
    };
    const Tiles hand = Hand("r5 r6 k11 b1 b1");
    for (const auto& [strategy, offered, taken] : cases)
        EXPECT_EQ(ShouldTakePreviousDiscard(Hand(offered, 50)[0], hand, YellowTwo, strategy, {}), taken) << offered;
}

TEST(OkeyBotRules, DiscardsLoneTilesFirstAndWildTilesLast) {
    const Tiles hand = Hand("J r5 r6 r7 b9 b9 k1 y2");
    EXPECT_EQ(Spell(RankDiscards(hand, YellowTwo, BotStrategy::Normal)), "k1 b9 b9 r6 r5 r7 y2 J");
    EXPECT_EQ(Spell(RankDiscards(hand, YellowTwo, BotStrategy::Cifte)), "k1 r6 r5 r7 b9 b9 y2 J");
}

TEST(OkeyBotRules, ATieGoesToTheTileEarlierInTheHand) {
    const Tile red{TileColor::Red, 5, 9}, blue{TileColor::Blue, 9, 3};
    EXPECT_EQ(RankDiscards({red, blue}, YellowTwo, BotStrategy::Normal).front(), red);
    EXPECT_EQ(RankDiscards({blue, red}, YellowTwo, BotStrategy::Normal).front(), blue);
}

} // namespace
} // namespace Tavelorin::DuveZuva
