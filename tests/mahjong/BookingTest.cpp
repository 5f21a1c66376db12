#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongRewardService.h"
#include "mahjong/MahjongTitleService.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileFixture.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Match = MahjongMatchResultData;

class MahjongBooking : public EngineTest {
protected:
    MahjongBooking() {
        EnsureMahjongRewardServices();
        SceneObject::Create("MahjongMatchService").Add<MahjongMatchService>();
    }

    static MahjongMatchProcessResult Book(Match match) { return MahjongMatchService::I->ProcessMatch(match); }
    static Match Duel(MahjongBattleResult outcome) { return Match::CreateBattleResult(outcome, 30, 0, 40, false); }
};

TEST_F(MahjongBooking, EachModePaysItsOwnGold) {
    const std::pair<Match, int> cases[] = {
        {Match::CreateStoryWin(2, 1, 0, 7), 22}, {Match::CreateStoryWin(9, 1, 0, -1), 10},
        {Duel(MahjongBattleResult::Win), 140},   {Duel(MahjongBattleResult::Lose), 0},
        {Duel(MahjongBattleResult::Draw), 0},    {Match::CreateEndlessResult(6, 0, 2, false), 20},
        {{.IsWin = true, .MaxCombo = 5}, 0},     {{.Mode = DadaradAdidMode::Story, .MaxCombo = 5}, 0}};
    const PlayerProfile& profile = SignInLocally();
    for (const auto& [match, gold] : cases) {
        const int before = profile.Currencies.IxAltin;
        EXPECT_EQ(Book(match).GrantedAltin, gold);
        EXPECT_EQ(profile.Currencies.IxAltin - before, gold);
    }
    const MahjongProfileData& totals = profile.Mahjong;
    EXPECT_EQ(totals.TotalMatchesPlayed, 6);
    EXPECT_EQ(totals.TotalWins, 3);
    EXPECT_EQ(totals.TotalLosses, 1);
    EXPECT_EQ(totals.TotalScoreAllModes, 90);
    EXPECT_EQ(totals.Battle.TotalMatches, 3);
    EXPECT_EQ(totals.Battle.TotalBattleRewardEarned, 140);
    EXPECT_EQ(totals.Endless.HighestRewardCollected, 20);
    EXPECT_TRUE(totals.HasUnlockedTitle("battle_first"));
}

TEST_F(MahjongBooking, TheFurthestStageIsNeverLowered) {
    const MahjongStoryData& story = SignInLocally().Mahjong.Story;
    for (auto [level, stage, score] : {std::tuple{1, 9, 100}, {2, 1, 400}, {2, 3, 50}, {1, 10, -5}})
        Book(Match::CreateStoryWin(level, stage, score, 0));
    EXPECT_EQ(std::pair(story.HighestUnlockedLevel, story.HighestUnlockedStage), std::pair(2, 3));
    EXPECT_EQ(std::pair(story.CurrentLevel, story.CurrentStage), std::pair(1, 10));
    EXPECT_EQ(std::pair(story.BestScore, story.TotalScore), std::pair(400, 550));
}

TEST_F(MahjongBooking, TitlesUnlockAtMilestonesAndOnlyTheFirstIsWornUnasked) {
    PlayerProfile& profile = SignInLocally();
    const MahjongTitleService& titles = *MahjongTitleService::I;
    for (int stage = 1; stage <= 9; ++stage) Book(Match::CreateStoryWin(1, stage, 0, 0));
    EXPECT_THAT(profile.Mahjong.UnlockedTitleIds, ElementsAre("story_seeker"));
    Book(Match::CreateStoryWin(1, 10, 0, 0));
    EXPECT_THAT(profile.Mahjong.UnlockedTitleIds, ElementsAre("story_seeker", "novice", "story_walker"));
    EXPECT_EQ(profile.GlobalTitleId, "story_seeker");

    EXPECT_FALSE(titles.SelectTitle(&profile, "battle_veteran"));
    EXPECT_TRUE(titles.SelectTitle(&profile, " novice "));
    EXPECT_EQ(profile.GlobalTitleId, "novice");
    EXPECT_EQ(titles.GetProfileDisplayTitle(&profile), "Новичок");
    EXPECT_EQ(titles.GetTitleDisplayName("Novice"), "Novice");
}

TEST_F(MahjongBooking, WithoutAProfileNothingIsBooked) {
    EXPECT_FALSE(Book(Duel(MahjongBattleResult::Win)).Success);
    EXPECT_EQ(MahjongMatchService::I->LastProcessedResult().value().GrantedAltin, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Current profile is null")));
}

TEST_F(MahjongBooking, TheRewardTableIsRepairedAndItsLaterRowsWin) {
    Restart({{"Test", [] {
                  SceneObject::Create("Rewards").Add<MahjongRewardService>().storyLevelRewards = {
                      {2, 30}, {1, 5}, {2, 40}, {0, -3}};
              }}});
    EXPECT_THAT(MahjongRewardService::I->storyLevelRewards,
                ElementsAre(MahjongRewardLevel{1, 0}, MahjongRewardLevel{2, 40}));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
