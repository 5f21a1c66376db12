/*
 * Checks one player's tile board: how it is dealt from a seed, which tiles can be picked, and how
 * pairs are resolved over time. The fixture starts a duel, switches the match off and lays a fixed
 * board, then records the board's events as words in one string, so a test can compare their whole
 * order. Tiles are addressed by the order in which they were spawned. The last tests cover the
 * store that supplies the tiles and the tray that collects them.
 */
#include "duel/DuelFixture.h"

#include "duel/board/BattleBoardBuilder.h"
#include "duel/board/BattleBoardSolvability.h"
#include "duel/board/BattleTileStore.h"
#include "duel/board/BattleTrayUI.h"
#include "mahjong/LayoutPresets.h"
#include "mahjong/TileArt.h"

namespace Tavelorin::DadaradAdid {
namespace {

class DuelBoard : public DuelTest {
protected:
    DuelBoard() {
        StartDuel();
        // With the match switched off, the test alone decides what happens on the board.
        match->SetEnabled(false);
        Lay(BattleLayoutPresets::GetByLevel(1));
        Board().TileRevealed.Add([this] { events += "reveal "; });
        Board().TileSelectionRequested.Add([this] { events += "request "; });
        Board().TileBlockedClicked.Add([this] { events += "blocked "; });
        Board().PairMatched.Add([this] { events += "match "; });
        Board().PairMismatched.Add([this] { events += "miss "; });
        Board().Cleared.Add([this] { events += "cleared "; });
    }

    static void Lay(std::vector<LayoutSlot> slots) {
        // The fixed seed makes the deal repeatable, and the indices used in the tests depend on
        // it.
        Board().SetRoundData(1, std::move(slots), 12345, {});
        Board().Build();
    }

    /// "A" for the catalogue's first kind.
    static std::string Letters() {
        std::string letters;
        for (const std::string& id : Deal(Board()))
            letters += static_cast<char>('A' + (std::ranges::find(TileArt::Faces, id) - TileArt::Faces.begin()));
        return letters;
    }

    static BattleTile& Tile(int index) { return *Board().SpawnedTiles().at(index); }
    static bool Pick(int index) { return Board().TrySelectTile(&Tile(index)); }

    std::string events;
};

TEST_F(DuelBoard, ASeedDealsTheSameBoardEverywhere) {
    // Eight kinds, two tiles each. Later tests rely on this order: tiles 0 and 4 are both C, while
    // 1, 2, 3 and 5 are D, E, A and G.
    EXPECT_EQ(Letters(), "CDEACGBBGHFEDFHA");
    EXPECT_TRUE(Board().Builder()->solvability->IsCurrentBoardSolvable());
    for (const BattleTile* tile : Board().SpawnedTiles()) {
        const Box bounds = tile->Object().WorldBounds();
        // Cutting the tile's box with the board area changes nothing when the tile lies wholly
        // inside.
        EXPECT_EQ(bounds.Intersection(Board().boardArea->WorldBounds()), bounds) << tile->Name();
    }
}

TEST_F(DuelBoard, TheOtherStrategiesDealWhenAllowed) {
    BattleBoardBuilder& builder = *Board().Builder();
    // Without this demand the builder lays the pairs one after another, so neighbours in spawn
    // order are equal.
    builder.requireStepwiseStability = false;
    Board().Build();
    const std::string constructed = Letters();
    ASSERT_EQ(constructed.size(), 16u);
    for (std::size_t i = 0; i < constructed.size(); i += 2) EXPECT_EQ(constructed[i], constructed[i + 1]);

    builder.SetBuildMode(BattleBuildMode::ValidateAfterShuffle);
    builder.solvability->Remove();
    // The removal takes effect with the next step; until then the builder would still find the
    // component.
    Step();
    Board().Build();
    EXPECT_FALSE(Board().IsBuilt());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("BattleBoardSolvability not found."),
                                            HasSubstr("[BattleBoard:Player] Failed to prepare solvable build.")));

    builder.SetRequireSolvableBuild(false);
    Board().Build();
    // Without the demand for a solvable board the shuffle is accepted unchecked, and the same seed
    // gives the first deal again.
    EXPECT_EQ(Letters(), "CDEACGBBGHFEDFHA");
}

TEST_F(DuelBoard, AMatchIsNeverCutShortButAMismatchGivesWayToTheNextPick) {
    Tap(Tile(0).Object());
    EXPECT_FALSE(Pick(0));
    Tap(Tile(4).Object());
    // While the pair of C tiles is being resolved, no other tile can be opened.
    EXPECT_FALSE(Pick(1));
    RunFor(0.55f);
    EXPECT_TRUE(Tile(0).IsHidden() && Tile(4).IsHidden());

    // D and E do not match. The third pick closes them at once, before their mismatch is
    // announced, which is why the record holds a single "miss" for A and G.
    EXPECT_TRUE(Pick(1) && Pick(2) && Pick(3));
    EXPECT_TRUE(Tile(1).IsClosed() && Tile(2).IsClosed());
    EXPECT_TRUE(Pick(5));
    RunFor(1);
    EXPECT_TRUE(Tile(3).IsRevealed());
    RunFor(0.2f);
    EXPECT_TRUE(Tile(3).IsClosed());
    EXPECT_EQ(events, "reveal reveal match reveal reveal reveal reveal miss ");
}

TEST_F(DuelBoard, AFlankedTileShakesUntilItsNeighboursAreGone) {
    Lay({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {9, 0, 0}});
    // Tiles come in pairs, so five slots yield four tiles.
    ASSERT_EQ(Board().TotalSpawnedCount(), 4);
    Tap(Tile(1).Object());
    // A refused call raises no event; the single "blocked" in the record comes from the tap.
    EXPECT_FALSE(Pick(1));
    RunFor(0.3f);
    EXPECT_EQ(Tile(1).Object().Find("Back")->Position, Vec2());

    MatchPair();
    EXPECT_FALSE(Tile(1).IsBlocked());
    MatchPair();
    // The board is already cleared, so a forced failure has no effect and leaves no event.
    Board().ForceFail();
    EXPECT_EQ(events, "blocked reveal reveal match reveal reveal match cleared ");
}

TEST_F(DuelBoard, TheServerDealsAndApprovesWhileALockRefusesEverything) {
    const std::vector<std::string> ids{"Koi", "Unheard of"};
    EXPECT_TRUE(Board().ApplyServerTileIds(ids));
    EXPECT_EQ(Tile(0).faceSprite.Name, "Koi");
    // An id without a known face is still taken over, so both sides keep the same ids.
    EXPECT_EQ(Tile(1).id, "Unheard of");

    Board().SetRequireExternalSelectionApproval(true);
    Tap(Tile(0).Object());
    // With approval required, a tap just sends a request and the tile stays closed until the
    // server's answer opens it.
    EXPECT_TRUE(Tile(0).IsClosed());
    EXPECT_EQ(Board().TryRevealServerApprovedTileBySpawnedIndex(0, ""), &Tile(0));
    // Neither the index nor the empty id leads to a tile. Further down, index -1 with a real id
    // still finds tile 1 by that id.
    EXPECT_EQ(Board().TryRevealServerApprovedTileBySpawnedIndex(99, ""), nullptr);
    EXPECT_TRUE(Board().RequireExternalSelectionApproval());

    Board().SetInteractionLocked(true);
    EXPECT_EQ(Board().TryRevealServerApprovedTileBySpawnedIndex(1, "Unheard of"), nullptr);
    Board().SetInteractionLocked(false);
    EXPECT_EQ(Board().TryRevealServerApprovedTileBySpawnedIndex(-1, "Unheard of"), &Tile(1));
    EXPECT_EQ(events, "request reveal reveal ");
}

TEST_F(DuelBoard, TheStoreCyclesItsValidRowsToAnEvenCount) {
    BattleTileStore& store = *BattleTileStore::I;
    const Ref<BattleTile> art = store.battleTiles[0].Template;
    store.battleTiles = {{"A", art}, {"NoArt"}, {" ", art}, {"B", art}, {"C", art}};
    store.roundConfigs = {{1, 5, 1}};

    std::string ids;
    for (const BattleTileData& kind : store.GetTilesForRound(1)) ids += kind.Id;
    // The row without art and the one with a blank id are skipped. The round asks for five, an
    // even count of four is dealt, and the fourth tile starts again at A.
    EXPECT_EQ(ids, "ABCA");
    // Round 4 has no entry of its own and gets default values.
    EXPECT_EQ(store.GetTilesForRound(4).size(), 30u);
    EXPECT_EQ(store.GetLayoutLevelForRound(4), 4);
    EXPECT_TRUE(store.TryGetTileDataById("NoArt"));
    EXPECT_FALSE(store.TryGetTileDataById(" "));
}

TEST_F(DuelBoard, ATrayPairsItsTilesAndClearingItSparesNoneInMidBreak) {
    auto& tray = Board().boardArea->CreateChild("Tray").Add<BattleTrayUI>();
    int losses = 0;
    tray.LoseTriggered.Add([&] { ++losses; });
    const Ref<BattleTile> breaking = Tile(0);
    // Tiles 0 and 4 are both C and break as a pair, which leaves the D in the tray.
    for (int index : {0, 1, 4}) EXPECT_TRUE(tray.TryAdd(Tile(index)));
    EXPECT_EQ(tray.Count(), 1);
    tray.ClearImmediate();
    Step();
    // Tile 0 had already left the count but was still breaking; clearing must destroy it too.
    EXPECT_FALSE(breaking);

    for (int index : {2, 3, 5, 6}) EXPECT_TRUE(tray.TryAdd(Tile(index)));
    // Four different tiles fill the tray. Tile 7 is refused even though it would pair with tile 6,
    // and the loss is announced once.
    EXPECT_FALSE(tray.TryAdd(Tile(7)));
    Step(2);
    EXPECT_EQ(losses, 1);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
