/*
 * Plays puzzle stages by tapping what a player would tap, and compares what the screen shows with
 * the saved profile. The fixture's helpers build on one another: a level is opened from the lobby,
 * its stage started, and tiles taken one by one until the stage is won or lost.
 */
#include "engine/storage/Files.h"
#include "puzzle/SimplePlayer.h"
#include "support/Journey.h"

namespace Tavelorin::DadaradAdid {
namespace {

class PuzzleJourney : public Journey {
protected:
    void StartStage() {
        Play(R"(
            until-scene GameMahjong
            until Continue
            tap ContinueButton
            wait 1.5
        )");
    }

    void StartLevel(int level) {
        Play("until-scene LobbyMahjong\ntap StoryButton\nwait 1.2");
        Tap(fmt::format("Level{}Button", level));
        StartStage();
    }

    void Take(Tile& tile) {
        Tap(tile.Object());
        // Lets the taken tile settle before the next choice reads the board.
        RunFor(0.6f);
    }

    void Win() {
        SimplePlayer player;
        while (Tile* tile = player.Choose(*Scenes::Find<Board>())) Take(*tile);
    }

    void TakeFourDifferentTiles() {
        std::set<std::string> taken;
        while (taken.size() < 4) {
            const std::vector<Tile*> free = FreeTiles(*Scenes::Find<Board>());
            // The insertion succeeds only for a kind not yet taken, so the search stops at the
            // first such tile and has already noted its kind.
            const auto fresh =
                std::ranges::find_if(free, [&](Tile* tile) { return taken.insert(tile->KindId()).second; });
            ASSERT_NE(fresh, free.end());
            Take(**fresh);
        }
    }

    std::string SavedProfile() const { return Files::Read("profile.json").value(); }
};

TEST_F(PuzzleJourney, AWonStageIsPaidAndALostOneChangesNothing) {
    Play("signin Mira");
    TakeWarnings();
    Tap("MahjongButton");
    StartLevel(1);
    Win();
    EXPECT_TRUE(Shows("Score: 200"));
    EXPECT_TRUE(Shows("Reward: 10 Ix Gold"));
    EXPECT_THAT(SavedProfile(), testing::ContainsRegex("\"IxAltin\": ?10,"));

    Tap("BtnNext");
    StartStage();
    EXPECT_TRUE(Shows("Stage 2 of 10"));
    Win();
    // The first stage's 200 and 300 from this one.
    Play("tap BtnMenu\nuntil \"Total Score: 500\"");

    StartLevel(10);
    // Read after the level has started, so that only the loss and the retry lie between the two
    // readings.
    const std::string before = SavedProfile();
    TakeFourDifferentTiles();
    Tap("Retry");
    StartStage();
    EXPECT_TRUE(Shows("Dragon Peak"));
    EXPECT_EQ(SavedProfile(), before);
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tavelorin::DadaradAdid
