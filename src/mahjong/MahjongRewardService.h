#pragma once

#include "engine/scene/Component.h"
#include "mahjong/MahjongMatchResultData.h"

namespace Tavelorin::DadaradAdid {

/// The base gold for each won stage of one story level.
struct MahjongRewardLevel {
    int LevelNumber = 1;
    int BaseClearReward = 10;

    bool operator==(const MahjongRewardLevel&) const = default;
};

/// The gold that a match earns, part by part.
struct MahjongRewardResult {
    DadaradAdidMode Mode = DadaradAdidMode::None;
    int BaseReward = 0;
    int ComboReward = 0;
    int BattleReward = 0;
    int StakeReward = 0;
    int EndlessReward = 0;
    int TotalReward = 0;
};

/// Works out and pays the gold for a finished match.
class MahjongRewardService : public Component {
public:
    static inline Ref<MahjongRewardService> I;

    /// Repaired and sorted when the service is created; of two rows for one level the later stands.
    std::vector<MahjongRewardLevel> storyLevelRewards{{1, 10}, {2, 15}, {3, 20}};
    bool rewardByCombo = true;
    int rewardPerComboStep = 1;
    int battleWinReward = 100;
    bool allowStakeReward = true;
    int endlessRewardPerReachedLevel = 3;
    int endlessFlatCompletionReward = 0;
    /// For a level that the table lacks.
    int fallbackStoryBaseReward = 10;

    MahjongRewardResult CalculateReward(const MahjongMatchResultData& matchResult) const;
    /// Adds the gold to the wallet, if there is a currency service, and notes the total in `matchResult`.
    MahjongRewardResult GrantReward(MahjongMatchResultData& matchResult) const;

private:
    void OnCreate() override;

    void NormalizeStoryTable();
    int StoryBaseReward(int level) const;
};

} // namespace Tavelorin::DadaradAdid
