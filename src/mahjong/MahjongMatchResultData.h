#pragma once

namespace Tavelorin::DadaradAdid {

enum class DadaradAdidMode { None, Story, Battle, Endless };
enum class MahjongBattleResult { None, Win, Lose, Draw };

/// A finished stage, duel or endless run, ready to be booked. The factories raise every number to its floor.
struct MahjongMatchResultData {
    DadaradAdidMode Mode = DadaradAdidMode::None;
    bool IsWin = false;
    int Score = 0;
    int MaxCombo = 0;
    /// Written by the reward service during the booking.
    int RewardGranted = 0;
    int StoryLevelNumber = 0;
    /// Counted from 1.
    int StoryStageIndex = 0;
    MahjongBattleResult BattleResult = MahjongBattleResult::None;
    int BattleStakePot = 0;
    bool BattleMvp = false;
    int EndlessReachedLevel = 0;

    static MahjongMatchResultData CreateStoryWin(int levelNumber, int stageIndex, int score, int maxCombo);
    static MahjongMatchResultData CreateBattleResult(MahjongBattleResult battleResult, int score, int maxCombo,
                                                     int stakePot, bool battleMvp);
    static MahjongMatchResultData CreateEndlessResult(int reachedLevel, int score, int maxCombo,
                                                      bool isWinLikeCompletion);
};

/// What a booking granted.
struct MahjongMatchProcessResult {
    bool Success = false;
    DadaradAdidMode Mode = DadaradAdidMode::None;
    int GrantedAltin = 0;
    int Score = 0;
    int MaxCombo = 0;
};

} // namespace Tavelorin::DadaradAdid
