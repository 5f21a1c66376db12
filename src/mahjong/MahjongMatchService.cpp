/*
 * Turns a finished match into lasting profile data. The reward is granted first, because the
 * statistics record the gold; then the mode's own booking runs, and the titles are judged on the
 * updated totals before the profile is saved and announced. The outcome is also kept for later
 * readers. A missing reward or title service merely leaves out its share, but without a profile
 * the booking fails.
 */
#include "mahjong/MahjongMatchService.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "mahjong/MahjongRewardService.h"
#include "mahjong/MahjongTitleService.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileRuntimeBootstrap.h"
#include "profile/ProfileService.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Totals only grow: a negative amount counts as 0, and a sum too large for an int stays at the
// limit.
void Add(int& total, int amount) { total = SaturatingAdd(total, std::max(0, amount)); }
void Raise(int& best, int value) { best = std::max(best, value); }

void CountMatch(MahjongProfileData& totals, const MahjongMatchResultData& match) {
    Add(totals.TotalMatchesPlayed, 1);
    Add(totals.TotalScoreAllModes, match.Score);
}

void BookStory(MahjongProfileData& totals, const MahjongMatchResultData& match) {
    // A lost stage leaves no trace in the statistics, not even in the number of matches played.
    if (!match.IsWin) return;
    MahjongStoryData& story = totals.Story;
    story.CurrentLevel = std::max(1, match.StoryLevelNumber);
    story.CurrentStage = std::max(1, match.StoryStageIndex);
    // Ties the two stored fields into a pair, so that the assignment below writes straight into
    // the profile. Pairs compare by level first and by stage only within the same level: after
    // 2/9, clearing 3/1 moves the furthest point to 3/1, while replaying 2/5 changes just the
    // current position.
    auto furthest = std::tie(story.HighestUnlockedLevel, story.HighestUnlockedStage);
    furthest = std::max(furthest, std::tie(story.CurrentLevel, story.CurrentStage));
    Add(story.StagesCompleted, 1);
    Add(story.TotalScore, match.Score);
    Raise(story.BestScore, match.Score);
    Add(totals.TotalWins, 1);
    CountMatch(totals, match);
}

void BookBattle(MahjongProfileData& totals, const MahjongMatchResultData& match, int gold) {
    MahjongBattleData& battle = totals.Battle;
    switch (match.BattleResult) {
        case MahjongBattleResult::Win:
            battle.AddWin(match.BattleMvp);
            Add(totals.TotalWins, 1);
            break;
        case MahjongBattleResult::Lose:
            battle.AddLoss(match.BattleMvp);
            Add(totals.TotalLosses, 1);
            break;
        // A draw counts as a duel but as neither win nor loss. A result of None touches none of
        // these counters, yet still passes through the stake, gold and overall totals below.
        case MahjongBattleResult::Draw: Add(battle.TotalMatches, 1); break;
        case MahjongBattleResult::None: break;
    }
    battle.LastStakeUsed = std::max(0, match.BattleStakePot);
    Add(battle.TotalBattleRewardEarned, gold);
    CountMatch(totals, match);
}

void BookEndless(MahjongProfileData& totals, const MahjongMatchResultData& match, int gold) {
    MahjongEndlessData& endless = totals.Endless;
    Add(endless.TotalRuns, 1);
    Add(endless.TotalScore, match.Score);
    Raise(endless.BestReachedLevel, match.EndlessReachedLevel);
    Raise(endless.BestScore, match.Score);
    Raise(endless.LongestCombo, match.MaxCombo);
    // The most gold from a single run, not a sum.
    Raise(endless.HighestRewardCollected, gold);
    CountMatch(totals, match);
}

} // namespace

void MahjongMatchService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

// Call it once for each finished match, as every call with a profile pays and counts anew.
MahjongMatchProcessResult MahjongMatchService::ProcessMatch(MahjongMatchResultData& matchResult) {
    const Ref<PlayerProfile> profile = ProfileService::CurrentProfile();
    if (!profile) {
        Log::Error("[MahjongMatchService] ProfileService or Current profile is null.");
        // Stores and returns a default result, whose Success is false, so that an earlier success
        // isn't mistaken for this match.
        return lastProcessedResult.emplace();
    }

    profile->EnsureData();
    // Also writes the total into `matchResult`. Without the service the match is still booked,
    // with 0 gold.
    const int gold = MahjongRewardService::I ? MahjongRewardService::I->GrantReward(matchResult).TotalReward : 0;
    switch (matchResult.Mode) {
        case DadaradAdidMode::Story: BookStory(profile->Mahjong, matchResult); break;
        case DadaradAdidMode::Battle: BookBattle(profile->Mahjong, matchResult, gold); break;
        case DadaradAdidMode::Endless: BookEndless(profile->Mahjong, matchResult, gold); break;
        case DadaradAdidMode::None: break;
    }
    profile->TouchLoginTime();

    // Must follow the booking: the first duel's title needs a match count that already includes
    // this duel. Endless runs have no titles to judge.
    if (const MahjongTitleService* titles = MahjongTitleService::I) {
        if (matchResult.Mode == DadaradAdidMode::Battle) titles->EvaluateBattleTitles(profile);
        if (matchResult.Mode == DadaradAdidMode::Story) titles->EvaluateStoryTitles(profile);
    }
    ProfileService::SaveAndNotify();

    // Success means that a profile was there to book into; a lost stage that changed no statistics
    // reports it too.
    lastProcessedResult = {.Success = true,
                           .Mode = matchResult.Mode,
                           .GrantedAltin = gold,
                           .Score = std::max(0, matchResult.Score),
                           .MaxCombo = std::max(0, matchResult.MaxCombo)};
    return *lastProcessedResult;
}

void EnsureMahjongRewardServices() {
    ProfileRuntimeBootstrap::EnsureComponent<MahjongTitleService>("MahjongTitleService");
    ProfileRuntimeBootstrap::EnsureComponent<MahjongRewardService>("MahjongRewardService");
}

} // namespace Tavelorin::DadaradAdid
