#pragma once

#include "mahjong/MahjongBattleOpponentData.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

enum class MahjongLaunchMode { None, Story, Battle, Endless };

/// What a menu or lobby hands to the game scene that it opens. It outlives scene loads and is never saved.
class MahjongSession {
public:
    /// Level and stage count from 1.
    static void StartStory(int level, int stage);
    /// Blank and negative values of the opponent are corrected. A seed below 1 is replaced by a random one.
    static void StartBattle(const std::optional<MahjongBattleOpponentData>& opponent, int stakePot, int matchSeed);
    static void Clear() { record = {}; }

    static MahjongLaunchMode LaunchMode() { return record.Mode; }
    static int StoryLevel() { return record.Level; }
    static int StoryStage() { return record.Stage; }

    static const std::string& BattleOpponentId() { return record.Opponent.Id; }
    static const std::string& BattleOpponentName() { return record.Opponent.DisplayName; }
    static int BattleOpponentAvatarId() { return record.Opponent.AvatarId; }
    static const std::string& BattleOpponentRankTier() { return record.Opponent.RankTier; }
    static int BattleOpponentRankPoints() { return record.Opponent.RankPoints; }
    static int BattleOpponentLevel() { return record.Opponent.Level; }
    static int BattleOpponentWins() { return record.Opponent.Wins; }
    static int BattleOpponentLosses() { return record.Opponent.Losses; }
    static int BattleOpponentMvpCount() { return record.Opponent.MvpCount; }
    static bool BattleOpponentIsBot() { return record.Opponent.IsBot; }
    static int BattleStakePot() { return record.StakePot; }
    static int BattleMatchSeed() { return record.MatchSeed; }

private:
    struct Record {
        MahjongLaunchMode Mode = MahjongLaunchMode::None;
        int Level = 1;
        int Stage = 1;
        MahjongBattleOpponentData Opponent{.Id = "", .DisplayName = ""};
        int StakePot = 0;
        int MatchSeed = 0;
    };

    static Record record;
};

} // namespace Tavelorin::DadaradAdid
