/*
 * Plays the real puzzle scenes through simulated frames, from the dealt board and the tray to
 * results, story progress and the menu. A test names its stage in MahjongSession, loads the scene,
 * passes the intro and then either selects tiles directly on the board or taps objects as a player
 * would. Tiles fly and pair over time, so effects are checked only after RunFor or RunUntil has
 * let that time pass. Deal and DealLoose replace the stage's layout with a small known one, where
 * tile indices tell which tiles match.
 */
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongSession.h"
#include "mahjong/TrayFX.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileFixture.h"
#include "puzzle/PuzzleScenes.h"
#include "puzzle/SimplePlayer.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/TrayUI.h"
#include "puzzle/screen/DadaradAdidRuntime.h"
#include "puzzle/screen/LevelResultUI.h"
#include "puzzle/screen/MahjongMobileBoardArea.h"
#include "puzzle/screen/TilesRootFix.h"
#include "puzzle/story/MahjongProgress.h"
#include "puzzle/story/TileStore.h"
#include "shell/AppSettings.h"
#include "shell/DoorFx.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The real puzzle scene, without the rest of the game.
class Puzzle : public EngineTest {
protected:
    // Scenes are loaded by these names, by the tests and by the game's own buttons; the empty one
    // is a bare start.
    Puzzle() {
        Restart({{"Test", [] {}}, {"GameMahjong", BuildPuzzleScene}, {"LobbyMahjong", BuildPuzzleLobbyScene}});
    }

    // The session must name the stage before the scene loads. Board and tray are looked up again
    // because each load builds new ones.
    void Open(int level, int stage) {
        MahjongSession::StartStory(level, stage);
        Scenes::Load("GameMahjong");
        Step(3);
        board = Scenes::Find<Board>();
        tray = board->tray;
    }

    void Continue() {
        // The button takes five seconds of play to appear, hence the limit of six.
        RunUntil([] { return Scenes::FindObject("ContinueButton"); }, 6);
        Tap("ContinueButton");
        RunUntil([] { return !Scenes::FindObject("IntroPanel"); }, 3);
    }

    /// Deals `slots` unshuffled: tiles 0 and 1 are a pair, 2 and 3 the next, and so on.
    void Deal(std::vector<LayoutSlot> slots) {
        Open(1, 1);
        // Changed between Open and Continue: the store exists only once the scene is open, and the
        // board is dealt when play starts.
        LevelStageContent& stage = TileStore::I->levelPacks[0].Stages[0];
        stage.UseCustomLayout = true;
        stage.CustomSlots = std::move(slots);
        board->shuffleOnBuild = false;
        Continue();
    }

    /// A row with gaps, in which every tile is free.
    void DealLoose(int count) {
        std::vector<LayoutSlot> slots;
        // Tiles one column apart block each other, so columns 0, 2, 4 and so on leave both sides
        // of each tile open.
        for (int i = 0; i < count; ++i) slots.push_back({2 * i, 0, 0});
        Deal(slots);
    }

    // Only for a tile that still exists: a node's Tile is empty once its pair has gone.
    Tile& TileAt(int index) const { return *board->Nodes().at(index).Tile; }
    // Selects all of them within one frame, so the earlier ones are still flying when the later
    // ones are taken.
    void Take(std::initializer_list<int> indices) const {
        for (int index : indices) board->Select(TileAt(index));
    }

    Ref<Board> board;
    Ref<TrayUI> tray;
};

TEST_F(Puzzle, ASimplePlayerCanWinEveryStageOfTheStory) {
    Open(1, 1);
    Continue();
    // Without effects tiles land and pair at once.
    tray->Object().Get<TrayFX>()->Remove();
    Step();
    bool won = false;
    board->WinTriggered.Add(board.Get(), [&] { won = true; });

    ASSERT_EQ(TileStore::I->levelPacks.size(), 10u);
    for (const LevelPack& pack : TileStore::I->levelPacks) {
        EXPECT_TRUE(pack.Music);
        for (const TileData& kind : pack.Tiles) EXPECT_TRUE(kind.Template->faceSprite) << "kind " << kind.Id;
        for (const LevelStageContent& stage : pack.Stages) {
            SCOPED_TRACE(fmt::format("level {} stage {}", pack.LevelNumber, stage.StageIndex));
            EXPECT_TRUE(stage.Background);
            MahjongSession::StartStory(pack.LevelNumber, stage.StageIndex);
            won = false;
            // The player does not look ahead and can fill the tray with four unmatched kinds, so a
            // stage gets up to 100 deals to prove that it can be won.
            for (int deal = 0; deal < 100 && !won; ++deal) {
                board->Build();
                SimplePlayer player;
                for (; Tile* tile = player.Choose(*board); Step()) board->Select(*tile);
            }
            EXPECT_TRUE(won);
            // Compared by address: only the very last stage of the last level has nothing after
            // it.
            EXPECT_EQ(IsShown("BtnNext"), &stage != &TileStore::I->levelPacks.back().Stages.back());
        }
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Puzzle, TheLargestLayoutFitsItsAreaAndEveryFreeTileTakesItsTap) {
    Open(10, 3);
    Continue();
    ASSERT_EQ(board->Nodes().size(), 180u);
    // A negative inset widens the area by one unit on each side, which forgives rounding. A tile
    // lies inside when cutting it to the area leaves it whole.
    const Box area = board->boardArea->WorldBounds().Inset(Edges::All(-1));
    for (const TileNode& node : board->Nodes()) {
        const Box tile = node.Tile->Object().WorldBounds();
        EXPECT_EQ(area.Intersection(tile), tile);
    }
    for (Tile* tile : FreeTiles(*board)) EXPECT_NO_THROW(Player::Aim(tile->Object()));
}

TEST_F(Puzzle, NothingPairsWhileATileFliesAndTheRestCloseUp) {
    DealLoose(6);
    Take({0, 1});
    RunFor(0.3f);
    Take({2});
    RunFor(0.3f);
    // The pair has had 0.6 seconds, but tile 2 set off halfway through and holds it up.
    EXPECT_EQ(tray->Count(), 3);
    RunFor(0.6f);
    EXPECT_EQ(tray->Count(), 1);
    // The remaining tile has moved up from the third place to the first.
    EXPECT_EQ(TileAt(2).Object().Position, Vec2(-183, 0));
    EXPECT_FALSE(board->Nodes()[0].Tile);
    EXPECT_FALSE(IsShown("TileTracer"));
}

TEST_F(Puzzle, AFullTrayLosesOnlyWithoutAPair) {
    DealLoose(12);
    int losses = 0;
    board->LoseTriggered.Add(board.Get(), [&] { ++losses; });
    // Tile 1 fills the fourth and last place but matches tile 0, so the game goes on. Tile 6 comes
    // while the tray is still full and stays on the board; once the pair leaves, 2 and 4 remain.
    Take({0, 2, 4, 1, 6});
    EXPECT_FALSE(board->Nodes()[6].Lifted);
    RunFor(1);
    EXPECT_EQ(std::pair(tray->Count(), losses), std::pair(2, 0));

    // Now 2, 4, 6 and 8 fill the tray with four different kinds.
    Take({6, 8});
    RunFor(1);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(IsShown("Retry"));
    EXPECT_FALSE(IsShown("BtnNext") || IsShown("ScoreText") || IsShown("RewardText"));
    EXPECT_FALSE(Preferences::Has(ScoreSystem::TotalScoreKey));
}

TEST_F(Puzzle, AWinAddsItsComboScoreToTheTotalAndUnlocksTheNextLevel) {
    Preferences::SetInt(ScoreSystem::TotalScoreKey, 500);
    DealLoose(13);
    // The thirteenth tile would have no partner and is left out.
    ASSERT_EQ(board->Nodes().size(), 12u);
    for (int first = 0; first < 12; first += 4) {
        Take({first, first + 1, first + 2, first + 3});
        RunFor(1);
    }
    // Six pairs at 100 and combo extras of 25 and 50 make 675, on top of the 500 stored before.
    EXPECT_EQ(Preferences::GetInt(ScoreSystem::TotalScoreKey), 500 + 6 * 100 + 25 + 50);
    EXPECT_EQ(MahjongProgress::UnlockedLevel(), 2);
    EXPECT_TRUE(IsShown("ScoreText"));
    EXPECT_FALSE(IsShown("RewardText")) << "nothing books the match here";
}

TEST_F(Puzzle, ADuelLaunchIsBookedAsADuel) {
    const PlayerProfile& profile = SignInLocally();
    SceneObject::Create("MahjongMatchService").Add<MahjongMatchService>();
    DealLoose(2);
    // The scene was opened as a story stage; the session now turns into a duel with a stake of 25,
    // and building again deals for it. Shuffling is still off from Deal, so tiles 0, 2, 4 and 6 do
    // not match and lose the duel.
    MahjongSession::StartBattle(std::nullopt, 25, 1);
    // Lets the four be taken wherever the duel's layout puts them.
    board->useOpenRule = false;
    board->Build();
    Take({0, 2, 4, 6});
    RunFor(1);
    EXPECT_EQ(profile.Mahjong.Battle.Losses, 1);
    EXPECT_EQ(profile.Mahjong.Battle.LastStakeUsed, 25);
}

TEST_F(Puzzle, ABlockedTileShakesWithoutDriftingAndIsFreedByItsNeighbour) {
    Deal({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const SceneObject& face = *TileAt(1).Object().Find("Face");
    Tap(TileAt(1).Object());
    EXPECT_NE(face.Position, Vec2());
    // A second tap in the middle of the shake must not take the shifted position for the place to
    // return to.
    Tap(TileAt(1).Object());
    RunFor(0.5f);
    EXPECT_EQ(face.Position, Vec2());
    EXPECT_EQ(face.Get<Image>()->Tint, TileAt(1).blockedColor);
    EXPECT_EQ(tray->Count(), 0);

    // Lifting tile 0 opens the left side of tile 1, which is enough to free it although tile 2
    // still touches its right.
    Tap(TileAt(0).Object());
    EXPECT_EQ(face.Get<Image>()->Tint, Color::White);
}

TEST_F(Puzzle, NextMovesOnOneStageHoweverOftenItIsTapped) {
    BuildDoorCurtain();
    // Stage 1 leads to stage 2, and stage 10, the last of level 1, to stage 1 of level 2. Counting
    // both taps would skip a stage.
    for (auto [stage, next] : {std::pair{1, std::pair{1, 2}}, {10, {2, 1}}}) {
        Open(1, stage);
        board->levelResultUI->ShowWin();
        Step();
        Tap("BtnNext");
        Tap("BtnNext");
        RunUntil([] { return !DoorFx::I->IsBusy(); });
        EXPECT_EQ(std::pair(MahjongSession::StoryLevel(), MahjongSession::StoryStage()), next);
    }
}

TEST_F(Puzzle, AMissingStageLeadsBackToTheMenuThroughTheDoors) {
    MahjongSession::StartStory(2, 99);
    BuildDoorCurtain().LoadScene("GameMahjong");
    RunUntil([] { return Scenes::CurrentName() == "LobbyMahjong"; }, 10);
    EXPECT_EQ(MahjongSession::LaunchMode(), MahjongLaunchMode::None);
    EXPECT_THAT(Warnings(), testing::Contains(HasSubstr("Stage not found | Level=2 | Stage=99")));
}

TEST_F(Puzzle, TheIntroFollowsAChangeOfLanguage) {
    Open(2, 3);
    AppSettings::I->SetLanguage(GameLanguage::English);
    EXPECT_TRUE(Shows("The Bridge") && Shows("Begin with the railing."));
    AppSettings::I->SetLanguage(GameLanguage::Russian);
    EXPECT_TRUE(Shows("Мост") && Shows("Начните с перил."));
}

TEST_F(Puzzle, ContinueComesAfterFiveSecondsOfPlayAndAnEarlierTapDoesNothing) {
    Open(1, 1);
    const Vec2 continueSpot = DadaradAdidRuntime::I->continueButton->Object().WorldBounds().Centre();
    RunFor(4.8f);
    // Aimed at a spot, since the button is not shown yet.
    GetPlayer().TapAt(continueSpot);
    EXPECT_FALSE(IsShown("ContinueButton"));
    EXPECT_TRUE(IsShown("IntroPanel"));

    // The settings window stops the game's clock, and the wait with it.
    Time::SetScale(0);
    RunFor(2);
    Time::SetScale(1);
    EXPECT_FALSE(IsShown("ContinueButton"));
    // 4.8 and 0.2 seconds make the five; the two seconds at scale 0 must not count.
    RunFor(0.2f);
    EXPECT_TRUE(IsShown("ContinueButton"));
}

TEST_F(Puzzle, ContinueStartsPlayEvenWhileTheDoorsAreBusy) {
    Open(1, 1);
    DoorFx& doors = BuildDoorCurtain();
    // Keeps the doors busy far longer than Continue is willing to wait.
    doors.closedPause = 60;
    doors.RunBetweenLevels([] {});
    Continue();
    EXPECT_TRUE(IsShown("Hud"));
}

TEST_F(Puzzle, TheMenuIgnoresTapsUnderTheCloudAndResetForgetsOnlyTheUnlockedLevel) {
    Preferences::SetInt(ScoreSystem::TotalScoreKey, 1234);
    MahjongProgress::UnlockNextLevel(5);
    // Finishing an earlier level again must not lower the unlocked level from 6 to 3.
    MahjongProgress::UnlockNextLevel(2);
    GoTo("LobbyMahjong");

    Tap("StoryButton");
    // Comes while the cloud of the first tap is still passing, so it must do nothing.
    Tap("ResetButton");
    RunFor(1.2f);
    EXPECT_EQ(MahjongProgress::UnlockedLevel(), 6);
    Tap("BackButton");
    RunFor(1.2f);
    Tap("ResetButton");
    RunFor(1.2f);
    EXPECT_EQ(MahjongProgress::UnlockedLevel(), 1);
    EXPECT_EQ(Preferences::GetInt(ScoreSystem::TotalScoreKey), 1234);
    EXPECT_TRUE(Shows("1234") && IsShown("ResetButton"));

    Tap("StoryButton");
    RunFor(1.2f);
    Tap("Level4Button");
    RunFor(1.2f);
    EXPECT_EQ(Scenes::CurrentName(), "GameMahjong");
    EXPECT_EQ(MahjongSession::StoryLevel(), 4);
}

TEST_F(Puzzle, TheLayoutHelpersFollowTheScreen) {
    SceneObject& area = AddLayer(CreateCanvas("Canvas", {}, 0).Object(), "Area");
    area.Add<MahjongMobileBoardArea>();
    SceneObject& tiles = area.CreateChild("Tiles");
    // Created before TilesRootFix is added and measured without a step between, so the fix must
    // size the children it finds at once.
    const SceneObject& tile = tiles.CreateChild("Tile");
    tiles.Add<TilesRootFix>();
    EXPECT_EQ(area.AnchorMax, Vec2(0.97f, 0.88f));
    EXPECT_EQ(tile.Size, Vec2(72, 96));

    Screen::Resize({1000, 800});
    Step();
    EXPECT_NEAR(tiles.Width(), 920, 0.01f);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
