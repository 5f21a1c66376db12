/*
 * Turns a duel's outcome into a match result, statistics, gold and experience on the current
 * profile, then saves. The result goes to the match service or, where there is none, to a fallback
 * that books the statistics here. Gold is settled by balance: what the profile held before the
 * result was processed is compared with what it holds afterwards, and only the shortfall is paid.
 * The first balance must therefore be read before the match service runs.
 */
#include "duel/match/DuelBooking.h"

#include "engine/core/Math.h"
#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongRewardService.h"
#include "mahjong/MahjongSession.h"
#include "mahjong/MahjongTitleService.h"
#include "profile/CurrencyService.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Lost rounds count against won ones, and the sum may be negative: two won and one lost give 200 -
// 25 = 175, none won and three lost give -75.
constexpr int ScorePerRoundWon = 100;
constexpr int ScorePerRoundLost = -25;
/// A win's gold besides the stake, where no reward service names another sum.
constexpr int DirectWinGold = 100;

void Increase(int& total, int amount) { total = SaturatingAdd(total, amount); }

void GrantDirectBattleGold(PlayerProfile& profile, int amount) {
    if (amount <= 0) return;
    if (CurrencyService::I)
        CurrencyService::I->AddIxAltin(amount);
    else
        profile.AddAltin(amount);
    Increase(profile.Mahjong.Battle.TotalBattleRewardEarned, amount);
}

int GetProfileAltin(const PlayerProfile* profile) { return profile ? profile->Currencies.IxAltin : 0; }

/// Pays whatever part of the reward has not reached the profile by another road.
void EnsureBattleGoldRewardPersisted(PlayerProfile& profile, int reward, int altinBefore) {
    // With a reward of 300 and a balance gone from 50 to 250, 200 has arrived and 100 is still
    // paid. A balance that fell counts as nothing arrived, so the payment never exceeds the
    // reward.
    GrantDirectBattleGold(profile, reward - std::max(0, GetProfileAltin(&profile) - altinBefore));
}

/// The statistics that the match service would have booked.
void ApplyBattleResultFallback(MahjongProfileData& mahjong, const MahjongMatchResultData& result) {
    result.IsWin ? mahjong.Battle.AddWin(result.BattleMvp) : mahjong.Battle.AddLoss(result.BattleMvp);
    mahjong.Battle.LastStakeUsed = result.BattleStakePot;
    Increase(result.IsWin ? mahjong.TotalWins : mahjong.TotalLosses, 1);
    Increase(mahjong.TotalMatchesPlayed, 1);
    Increase(mahjong.TotalScoreAllModes, result.Score);
}

} // namespace

DuelReward ApplyBattleMatchResult(bool playerWon, PerSide<int> roundWins, int experience) {
    PlayerProfile* profile = ProfileService::CurrentProfile();
    if (profile) profile->EnsureData();
    const int altinBefore = GetProfileAltin(profile);

    auto result = MahjongMatchResultData::CreateBattleResult(
        playerWon ? MahjongBattleResult::Win : MahjongBattleResult::Lose,
        ScorePerRoundWon * roundWins.Player + ScorePerRoundLost * roundWins.Opponent, 0,
        MahjongSession::BattleStakePot(), playerWon);
    DuelReward reward{.Experience = std::max(0, experience)};
    if (MahjongMatchService::I)
        reward.Gold = std::max(0, MahjongMatchService::I->ProcessMatch(result).GrantedAltin);
    else if (profile)
        ApplyBattleResultFallback(profile->Mahjong, result);

    // Without a profile, the substitute sum is reported only if a match service ran with no reward
    // service beside it. A stake pot of 200 then gives 300.
    const bool paidDirectly = profile || (MahjongMatchService::I && !MahjongRewardService::I);
    if (playerWon && reward.Gold == 0 && paidDirectly)
        reward.Gold = SaturatingAdd(result.BattleStakePot, DirectWinGold);
    if (!profile) return reward;

    if (playerWon) EnsureBattleGoldRewardPersisted(*profile, reward.Gold, altinBefore);
    profile->AddAccountExp(reward.Experience);
    profile->Mahjong.Battle.AddExperience(reward.Experience);
    // Read after the experience is added, so that a level gained by this duel shows. Without a
    // profile it stays 1.
    reward.Level = profile->Mahjong.Battle.Level;
    if (MahjongTitleService::I) MahjongTitleService::I->EvaluateBattleTitles(profile);
    ProfileService::SaveAndNotify();
    return reward;
}

} // namespace Tavelorin::DadaradAdid
