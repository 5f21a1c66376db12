#include "Hands.h"
#include "TableHands.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "okey/OkeyScenes.h"
#include "okey/table/OkeyRoundFlow.h"
#include "okey/table/OkeyWinController.h"
#include "support/EngineTest.h"

#include <set>

namespace Tavelorin::DuveZuva {
namespace {

using namespace Testing;

constexpr std::size_t SetSize = 106;
/// Enough for draws and wins: the rounds beyond them, all won, found nothing more.
constexpr int Rounds = 8;

class OkeyTable : public EngineTest {
protected:
    OkeyTable() {
        Restart({{"GameOkey", BuildOkeyTableScene}});
        Step(2);
        loadWarnings = TakeWarnings();
    }

    void Drag(Vec2 from, Vec2 to, float hold = 0) { GetPlayer().Drag(from, to, hold); }

    void DiscardAndAwaitMyTurn() {
        HurryBots();
        ASSERT_TRUE(Turns().TryDiscardForLocalPlayer(&MyWorstTile()));
        RunUntil(WaitsForMe);
    }

    /// Repaints the first tiles of the local hand.
    static void Rig(const std::string& hand) {
        for (const Tile& value : Hand(hand)) {
            OkeyTileInstance& tile = *Me().Tiles()[value.RuntimeId];
            tile.SetTileData(value.Color, value.Number, value.IsFalseJoker(), tile.RuntimeId());
        }
    }

    /// Every tile is in exactly one of the hands, the piles, the deck and the indicator's place, and lies there too.
    static void ExpectEveryTileOnce() {
        std::multiset<int> ids{Table().IndicatorTile()->RuntimeId()};
        for (const auto& seat : Turns().Seats) {
            EXPECT_EQ(std::ssize(seat->RackBoard->GetTilesInVisualOrder()), seat->HandCount());
            for (const TileList& tiles : {seat->Tiles(), seat->DiscardPile->GetDiscardedTilesSnapshot()})
                for (const auto& tile : tiles) ids.insert(tile->RuntimeId());
        }
        const auto deck = Scenes::FindObject("DrawPileRoot")->GetAllInChildren<OkeyTileInstance>();
        EXPECT_EQ(std::ssize(deck), Table().DeckCount());
        for (const OkeyTileInstance* tile : deck) ids.insert(tile->RuntimeId());
        EXPECT_EQ(ids.size(), SetSize);
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), SetSize);
    }

    std::vector<std::string> loadWarnings;
};

TEST_F(OkeyTable, DealsOnceAndTurnsUpAnIndicator) {
    EXPECT_THAT(loadWarnings, ElementsAre("[OkeyDealer] PrepareNewRound skipped: already called this frame."));
    for (const auto& seat : Turns().Seats) {
        EXPECT_EQ(seat->HandCount(), seat == &Me() ? 15 : 14);
        EXPECT_EQ(seat->RackBoard->Object().IsActive(), seat == &Me());
    }
    EXPECT_EQ(Table().DeckCount(), 48);
    EXPECT_EQ(Table().OkeyColor(), Table().IndicatorTile()->Color);
    EXPECT_EQ(Table().OkeyNumber(), Table().IndicatorTile()->Number % 13 + 1);
    EXPECT_EQ(Scenes::Find<OkeyRoundFlow>()->Stage(), RoundStage::WaitingInitialDiscard);
}

TEST_F(OkeyTable, EveryTileIsAccountedForAfterEveryTurnOfManyRounds) {
    HurryBots();
    int draws = 0, wins = 0;
    for (int seed = 1; seed <= Rounds && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        while (!Turns().IsGameLocked()) {
            const int seat = Turns().CurrentSeatIndex();
            if (Turns().IsLocalPlayersTurn()) {
                if (Me().HandCount() == 15 || Turns().TryDrawForLocalPlayer())
                    Turns().TryDiscardForLocalPlayer(&MyWorstTile());
                for (const auto& tile : Me().Tiles()) EXPECT_NE(tile->FaceVisible(), Table().IsCurrentRoundOkey(*tile));
            }
            RunUntil([&] { return Turns().CurrentSeatIndex() != seat || Turns().IsGameLocked(); }, 1);
            ExpectEveryTileOnce();
        }
        const bool isDraw = Turns().WinController->IsDraw();
        ++(isDraw ? draws : wins);
        EXPECT_TRUE(isDraw ? Table().DeckCount() == 0 && Shows("DRAW") : Shows(" WINS"));

        Random::Seed(seed);
        Tap("RestartButton");
        EXPECT_EQ(Scenes::FindAll<OkeyTileInstance>(Search::WithInactive).size(), SetSize);
    }
    EXPECT_GT(draws, 0);
    EXPECT_GT(wins, 0);
    EXPECT_THAT(Warnings(), testing::Each(testing::EndsWith("Draw failed.")));
}

TEST_F(OkeyTable, AWinningDiscardEndsTheRoundAndLocksTheTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"r1 r2 r3 b4 b5 b6 b7 k9 r9 y9 y10 y11 y12 y13", "P0 WINS"},
        {"k1 k1 r3 r3 b5 b5 y7 y7 k9 k9 r11 r11 b13 J", "P0 WINS - ÇİFTE"},
    };
    for (const auto& [hand, result] : cases) {
        Tap("BtnCifteGit");
        EXPECT_TRUE(Shows("ÇİFTE GİT AKTİF"));
        EXPECT_FALSE(Turns().TryDeclareCifteForLocalPlayer());

        Rig(hand);
        Drag(Slot(14), PlaceOf(Pile(0)));
        EXPECT_EQ(Turns().WinController->WinText->Text, result);
        RunFor(2);
        EXPECT_EQ(Table().DeckCount(), 48);
        EXPECT_FALSE(Turns().CanLocalPlayerTakeOneTile());

        Tap("RestartButton");
        EXPECT_FALSE(Shows("WINS"));
        EXPECT_FALSE(Shows("ÇİFTE GİT AKTİF"));
    }
}

TEST_F(OkeyTable, MovesOutOfTurnOrFromTheWrongPileChangeNothing) {
    const TileList dealt = Rack();
    Drag(Deck(), Slot(20));
    Drag(Slot(0), PlaceOf(Pile(3)));
    Drag(Slot(1), Deck());
    EXPECT_EQ(Rack(), dealt);
    EXPECT_FALSE(Turns().TryDiscardForSeat(1, Turns().SeatAt(1)->Tiles()[0]));
    EXPECT_FALSE(Turns().TryDiscardForLocalPlayer(Table().IndicatorTile()));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("seat 1 is not current seat 0"), HasSubstr("not in seat 0 hand")));

    Scenes::FindAll<OkeyBotController>()[2]->CanTakeFromPreviousDiscard = false;
    DiscardAndAwaitMyTurn();
    const TileList resting = Rack();
    Drag(PlaceOf(Pile(2)), Slot(20));
    Drag(PlaceOf(*Me().Tiles()[0]), PlaceOf(Pile(0)));
    EXPECT_EQ(Rack(), resting);
    EXPECT_TRUE(Turns().CanLocalPlayerTakeOneTile());
    ExpectEveryTileOnce();
}

TEST_F(OkeyTable, ADrawThatTheRackDoesNotTakeGoesBack) {
    DiscardAndAwaitMyTurn();
    Tap("BtnSort");
    // Fills the top row up to its right end, so that nothing there can give way.
    Drag(Slot(0), Slot(2), 0.5f);
    const TileList before = Rack();
    ASSERT_TRUE(before[15] && !before[1]);

    SceneObject& deck = *Scenes::FindObject("DrawPileRoot");
    const auto& deckTop = *deck.Child(deck.ChildCount() - 1).Get<OkeyTileInstance>();
    const OkeyTileInstance* offered = Pile(3).TopTile();
    for (const Vec2 from : {Deck(), PlaceOf(Pile(3))})
        for (const Vec2 to : {Vec2(30, 400), Slot(5), PlaceOf(Pile(0))}) Drag(from, to);

    EXPECT_EQ(Rack(), before);
    EXPECT_EQ(Pile(3).TopTile(), offered);
    EXPECT_FALSE(deckTop.FaceVisible());
    EXPECT_EQ(Table().IndicatorTile()->Object().Parent()->Name, "Indicator");
    ExpectEveryTileOnce();

    Drag(Deck(), Slot(1));
    EXPECT_EQ(Rack()[1], &deckTop);
    Drag(Deck(), Slot(20));
    EXPECT_EQ(Me().HandCount(), 15);
}

TEST_F(OkeyTable, AHeldGroupShowsAgainWhenRefusedOrWhenOneOfItIsDiscarded) {
    const auto expectAllPlain = [] {
        EXPECT_FALSE(Scenes::FindObject("Ghost_" + Me().Tiles()[0]->Name()));
        for (const auto& tile : Me().Tiles()) {
            EXPECT_EQ(tile->Object().Get<CanvasGroup>()->Alpha, 1);
            EXPECT_EQ(tile->Object().Find("Front")->Get<Image>()->Tint, Color::White);
            EXPECT_NO_THROW(Player::Aim(tile->Object()));
        }
    };
    const TileList dealt = Rack();
    Drag(Slot(3), Slot(28), 0.5f);
    EXPECT_EQ(Rack(), dealt);
    expectAllPlain();

    Drag(Slot(3), PlaceOf(Pile(0)), 0.5f);
    EXPECT_EQ(Pile(0).TopTile(), dealt[3]);
    EXPECT_EQ(Rack()[4], dealt[4]);
    expectAllPlain();
}

TEST_F(OkeyTable, ADropBetweenTwoSlotsOrBesideThePileCounts) {
    const TileList dealt = Rack();
    Drag(Slot(0), Lerp(Slot(20), Slot(21), 0.49f));
    EXPECT_EQ(Rack()[20], dealt[0]);
    Drag(Slot(1), PlaceOf(Pile(0)) + Vec2(70, 0));
    EXPECT_EQ(Pile(0).TopTile(), dealt[1]);
}

TEST_F(OkeyTable, OnlyADeclaredCifteOpensTheViewerOfAllDiscards) {
    const auto shownCopies = [] { return Scenes::FindObject("ContentRoot", Search::WithInactive)->ChildCount(); };
    DiscardAndAwaitMyTurn();
    Tap("AtilanTaslarBtn");
    EXPECT_EQ(shownCopies(), 0);

    Tap("BtnCifteGit");
    Tap("AtilanTaslarBtn");
    const int discards = 49 - Table().DeckCount();
    EXPECT_EQ(shownCopies(), discards);
    Tap("AtilanOverlay/Window");
    EXPECT_EQ(shownCopies(), discards);
    GetPlayer().TapAt({20, 20});
    EXPECT_EQ(shownCopies(), 0);

    Tap("AtilanTaslarBtn");
    Turns().WinController->DeclareDraw();
    Step();
    EXPECT_EQ(shownCopies(), 0);
}

TEST_F(OkeyTable, ABotTakesAboutASecondAndAHalf) {
    Turns().TryDiscardForLocalPlayer(&MyWorstTile());
    const float start = Time::Now();
    RunUntil([] { return Turns().CurrentSeatIndex() == 2; });
    EXPECT_NEAR(Time::Now() - start, 1.65f, 0.1f);
}

TEST_F(OkeyTable, ASeatPlacesTilesIntoGivenSlotsWithinItsCap) {
    const auto& slots = Me().RackBoard->Slots();
    OkeyTileInstance& first = *Me().Tiles().front();
    EXPECT_TRUE(Me().MoveTileToSlot(first, *slots[30]));
    EXPECT_EQ(Me().Tiles().back(), &first);

    OkeyTileInstance& stranger = *Table().DrawFromTop();
    EXPECT_FALSE(Me().MoveTileToSlot(stranger, *slots[20]));
    EXPECT_FALSE(Me().AddToHandAtSlot(stranger, *slots[20]));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("foreign tile"), HasSubstr("cannot accept more than 15")));

    Me().RemoveFromHand(first);
    EXPECT_TRUE(Me().AddToHandAtSlot(stranger, *slots[20]));
    EXPECT_EQ(Rack()[20], &stranger);
}

TEST_F(OkeyTable, TheSlotBuilderFitsAGridToItsShape) {
    SceneObject& grid = SceneObject::Create("Grid");
    auto& builder = grid.Add<OkeyRackSlotsAutoBuilder>();
    Step();
    EXPECT_EQ(grid.Size, Vec2(2040, 328));
    builder.Columns = 3;
    builder.RebuildSlotsNow();
    ASSERT_EQ(grid.ChildCount(), 6);
    EXPECT_EQ(grid.Child(5).Name, "Slot_05");
}

TEST_F(OkeyTable, ARackTakesOverAFullSetOfSlotsAndReplacesAShortOne) {
    for (const int columns : {16, 5}) {
        SceneObject& wood = SceneObject::Create("Rack");
        auto& builder = wood.CreateChild("SlotGrid").Add<OkeyRackSlotsAutoBuilder>();
        builder.Columns = columns;
        builder.RebuildSlotsNow();
        const Ref<SceneObject> supplied = builder.Object().Child(0);

        auto& rack = wood.Add<OkeyRackBoard>();
        EXPECT_EQ(rack.Slots().size(), 32u);
        EXPECT_EQ(rack.IsSlotTransform(*supplied), columns == 16);
    }
}

TEST_F(OkeyTable, ASetTooSmallToDealStillEndsInADraw) {
    Table().copiesPerNormalTile = 1;
    Scenes::Find<OkeyRoundFlow>()->StartPreparedRound();
    ASSERT_EQ(Turns().SeatAt(3)->HandCount(), 10);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Deck ended during dealing. seat=3, target=14, dealt=10")));

    Turns().InitializeRoundAfterDeal(3);
    RunFor(1);
    EXPECT_TRUE(Turns().WinController->IsDraw());
}

} // namespace
} // namespace Tavelorin::DuveZuva
