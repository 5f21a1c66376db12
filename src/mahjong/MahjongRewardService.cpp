/*
 * Computes the gold for a finished match from the adjustable rates and pays it into the wallet.
 * Calculation is kept apart from payment, so a reward can be worked out without granting it. The
 * story table is put in order once, when the service claims its place, and is read as it stands
 * after that.
 */
#include "mahjong/MahjongRewardService.h"

#include "engine/scene/Services.h"
#include "profile/CurrencyService.h"
#include "shell/PersistentObjectUtility.h"

#include <map>

namespace Tavelorin::DadaradAdid {
namespace {

// Multiplies in 64 bits and then limits the product to the int range; a negative count or rate
// yields 0.
int GoldFor(int count, int goldEach) { return Saturate(std::int64_t{std::max(0, count)} * std::max(0, goldEach)); }

} // namespace

void MahjongRewardService::OnCreate() {
    if (!ClaimInstance(I, this)) return;
    NormalizeStoryTable();
    PersistentObjectUtility::DontDestroyOnLoad(Object());
}

void MahjongRewardService::NormalizeStoryTable() {
    // The map sorts by level and lets a later row replace an earlier one. Levels below 1 become 1
    // before that, so {1, 10} followed by {0, 5} leaves the single row {1, 5}.
    std::map<int, int> goldByLevel;
    for (const auto& [level, gold] : storyLevelRewards) goldByLevel[std::max(1, level)] = std::max(0, gold);
    storyLevelRewards.clear();
    for (const auto& [level, gold] : goldByLevel) storyLevelRewards.push_back({level, gold});
}

int MahjongRewardService::StoryBaseReward(int level) const {
    const auto row = std::ranges::find(storyLevelRewards, level, &MahjongRewardLevel::LevelNumber);
    return std::max(0, row != storyLevelRewards.end() ? row->BaseClearReward : fallbackStoryBaseReward);
}

MahjongRewardResult MahjongRewardService::CalculateReward(const MahjongMatchResultData& matchResult) const {
    MahjongRewardResult reward{.Mode = matchResult.Mode};
    if (matchResult.Mode == DadaradAdidMode::Story && matchResult.IsWin) {
        reward.BaseReward = StoryBaseReward(matchResult.StoryLevelNumber);
    } else if (matchResult.Mode == DadaradAdidMode::Battle && matchResult.BattleResult == MahjongBattleResult::Win) {
        reward.BattleReward = std::max(0, battleWinReward);
        // The stake comes on top of the flat win reward: by default a win with a pot of 200 and a
        // combo of 5 pays 100 + 200 + 5 = 305.
        if (allowStakeReward) reward.StakeReward = std::max(0, matchResult.BattleStakePot);
    } else if (matchResult.Mode == DadaradAdidMode::Endless) {
        // Endless pays whether or not the run counts as a win. Level 12 with a combo of 7 gives 12
        // * 3 + 7 = 43 by default.
        reward.EndlessReward = SaturatingAdd(std::max(0, endlessFlatCompletionReward),
                                             GoldFor(matchResult.EndlessReachedLevel, endlessRewardPerReachedLevel));
    } else {
        // A lost stage and a duel that was not won leave here with zeros, before the combo could
        // earn anything.
        return reward;
    }
    if (rewardByCombo) reward.ComboReward = GoldFor(matchResult.MaxCombo, rewardPerComboStep);
    reward.TotalReward = Saturate(std::int64_t{reward.BaseReward} + reward.ComboReward + reward.BattleReward +
                                  reward.StakeReward + reward.EndlessReward);
    return reward;
}

MahjongRewardResult MahjongRewardService::GrantReward(MahjongMatchResultData& matchResult) const {
    const MahjongRewardResult reward = CalculateReward(matchResult);
    if (reward.TotalReward > 0 && CurrencyService::I) CurrencyService::I->AddIxAltin(reward.TotalReward);
    matchResult.RewardGranted = reward.TotalReward;
    return reward;
}

} // namespace Tavelorin::DadaradAdid
