#pragma once

#include "duel/DebugLog.h"
#include "duel/bot/BotSkill.h"
#include "duel/bot/RankFactors.h"
#include "duel/combat/BotMemory.h"

namespace Tavelorin::DadaradAdid {

class BattleCombatSystem;

/// Plays the opponent's board like a person: it hesitates, remembers most of what it has seen, errs, and tries harder
/// when the player does well. It only watches the player's board, and never runs in a local Wi-Fi duel.
class BattleBotController : public Component, public BotSkillRules, public BotPace, public RankSpeeds, public DebugLog {
public:
    // Looked for in the scene when they are not set.
    Ref<BattleBoard> opponentBoard;
    Ref<BattleBoard> playerBoard;
    Ref<BattleCombatSystem> combatSystem;

    /// Starts by itself when enabled and after each build of its board.
    bool autoStartOnEnable = true;
    bool verboseLoopLogs = false;

    Event<BattleBotController&> BotStarted, BotStopped, BotStateChanged;
    Event<BattleBotController&, BattleTile&> BotPickedTile;

    BattleBotController() : DebugLog("BattleBotController") {}

    Ref<BattleBoard> OpponentBoard() const { return opponentBoard; }
    Ref<BattleBoard> PlayerBoard() const { return playerBoard; }
    bool IsActiveRound() const { return activeRound; }
    bool IsRunning() const { return loop.IsRunning(); }
    float SpeedFactor() const { return speedFactor; }
    float AdaptiveSkill() const { return adaptiveSkill; }

    void TryStartBot();
    void StopBot();
    void RestartBot();
    /// Two picks at once, without the waits.
    bool TryPickSingleMove();

    void SetAutoStartOnEnable(bool value);
    /// Holds until the next start, which goes by the opponent's rank again.
    void SetSpeedFactor(float value);
    /// A board of the wrong side is refused with a warning.
    void SetBoard(Ref<BattleBoard> board);
    void SetPlayerBoard(Ref<BattleBoard> board);
    void SetCombatSystem(Ref<BattleCombatSystem> combat);

private:
    static constexpr float MinSpeedFactor = 0.1f;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void BindBoard();
    void BindPlayerBoard();
    void BindCombatSystem();
    void UnbindBoard();
    void UnbindPlayerBoard();
    void UnbindCombatSystem();
    bool EnsureOwnBoard();

    void StopBotInternal(bool invokeEvent);
    void NotifyStateChanged() { BotStateChanged.Raise(*this); }

    void HandleBoardBuildStarted(BattleBoard& board);
    void HandleBoardBuildCompleted(BattleBoard& board);
    void HandleBoardFinished(BattleBoard& board);
    void HandleTileRevealed(BattleBoard& board, BattleTile& tile);
    void HandlePairMatched(BattleBoard& board, BattleTile& first, BattleTile& second);
    void HandlePairMismatched(BattleBoard& board, BattleTile& first, BattleTile& second);
    void HandlePlayerPairMatched();
    void HandlePlayerPairMismatched();
    void HandleCombatStarted();

    // BattleBotControllerPlay.cpp

    Routine BotLoop();
    /// False when the move could not begin, or found no second tile.
    RoutineOf<bool> PlayMove();
    Wait WaitScaled(float seconds) const;
    BattleTile* ChooseFirstTile();
    BattleTile* ChooseSecondTile(const BattleTile& first) const;
    /// A pick of the loop's move, and one of a move made at once. `which` names it in the log.
    bool Pick(BattleTile* tile, std::string_view which);
    bool PickAtOnce(BattleTile* tile, std::string_view which);
    bool RollMemory(BattleTile& tile);
    void ClearMemory();
    void ResetRoundStatistics();
    void UpdateAdaptiveSkill();

    BotMemory memory;
    RoundForm form;
    RoutineHandle loop;
    bool activeRound = false;
    float speedFactor = 1;
    float adaptiveSkill = 0;
};

} // namespace Tavelorin::DadaradAdid
