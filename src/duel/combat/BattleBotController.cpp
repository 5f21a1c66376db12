/*
 * Ties the bot to the duel: it listens to both boards and the combat system, and starts, stops and
 * restarts the bot's loop as boards are built and finished. Events from the opponent board feed
 * the bot's memory and tally, those from the player's board feed the player's tally, and both lead
 * to a skill update. Each reference is unbound before it is replaced, so that handlers stay only
 * on the objects in use. In a local Wi-Fi duel the start paths stop the bot instead.
 */
#include "duel/combat/BattleBotController.h"

#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleCombatSystem.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongSession.h"

namespace Tavelorin::DadaradAdid {
namespace {

bool IsLocalWifiDuel() { return MahjongBattleLobbySession::SelectedMode == MahjongBattleLobbyMode::LocalWifiMatch; }

} // namespace

void BattleBotController::OnEnable() {
    Trace("OnEnable");
    // Only empty references are looked up, so boards and a combat system assigned earlier are
    // kept. This comes before the binding, because the Bind methods do nothing without a target.
    if (!opponentBoard) opponentBoard = BattleBoard::Find(BattleBoardSide::Opponent);
    if (!playerBoard) playerBoard = BattleBoard::Find(BattleBoardSide::Player);
    if (!combatSystem) combatSystem = Scenes::Find<BattleCombatSystem>();
    BindBoard();
    BindPlayerBoard();
    BindCombatSystem();

    if (IsLocalWifiDuel()) {
        Trace("Local Wi-Fi battle active; bot auto-start disabled");
        StopBotInternal(false);
    } else if (autoStartOnEnable) {
        Trace("AutoStartOnEnable = true, trying to start bot");
        TryStartBot();
    }
}

void BattleBotController::OnStart() {
    Trace("OnStart");
    if (IsLocalWifiDuel()) return StopBotInternal(false);
    // A second chance for when OnEnable left no loop running, for instance because the opponent
    // board could not be found then.
    if (!autoStartOnEnable || IsRunning()) return;
    Trace("Not running yet, trying to start bot");
    TryStartBot();
}

void BattleBotController::OnDisable() {
    Trace("OnDisable");
    UnbindCombatSystem();
    UnbindPlayerBoard();
    UnbindBoard();
    // Raises BotStopped even if no loop was running.
    StopBot();
}

void BattleBotController::BindBoard() {
    if (!opponentBoard) return;
    Trace("BindBoard -> {}", opponentBoard->Name());
    opponentBoard->Cleared.Add(this, &BattleBotController::HandleBoardFinished);
    // Clearing the board and failing it both end the bot's round in the same way.
    opponentBoard->Failed.Add(this, &BattleBotController::HandleBoardFinished);
    opponentBoard->BuildStarted.Add(this, &BattleBotController::HandleBoardBuildStarted);
    opponentBoard->BuildCompleted.Add(this, &BattleBotController::HandleBoardBuildCompleted);
    opponentBoard->TileRevealed.Add(this, &BattleBotController::HandleTileRevealed);
    opponentBoard->PairMatched.Add(this, &BattleBotController::HandlePairMatched);
    opponentBoard->PairMismatched.Add(this, &BattleBotController::HandlePairMismatched);
}

void BattleBotController::BindPlayerBoard() {
    if (!playerBoard) return;
    Trace("BindPlayerBoard -> {}", playerBoard->Name());
    playerBoard->PairMatched.Add(this, &BattleBotController::HandlePlayerPairMatched);
    playerBoard->PairMismatched.Add(this, &BattleBotController::HandlePlayerPairMismatched);
    // A rebuild of either board resets the statistics; the opponent board does it through
    // HandleBoardBuildStarted.
    playerBoard->BuildStarted.Add(this, &BattleBotController::ResetRoundStatistics);
}

void BattleBotController::BindCombatSystem() {
    if (!combatSystem) return;
    combatSystem->DamageApplied.Add(this, &BattleBotController::UpdateAdaptiveSkill);
    combatSystem->CombatStarted.Add(this, &BattleBotController::HandleCombatStarted);
}

void BattleBotController::UnbindBoard() {
    if (!opponentBoard) return;
    Trace("UnbindBoard -> {}", opponentBoard->Name());
    // Drops every handler of this controller on that board at once, so events added to BindBoard
    // need no counterpart here.
    opponentBoard->RemoveHandlersOf(this);
}

void BattleBotController::UnbindPlayerBoard() {
    if (!playerBoard) return;
    Trace("UnbindPlayerBoard -> {}", playerBoard->Name());
    playerBoard->RemoveHandlersOf(this);
}

void BattleBotController::UnbindCombatSystem() {
    if (combatSystem) combatSystem->RemoveHandlersOf(this);
}

void BattleBotController::SetBoard(Ref<BattleBoard> board) {
    // Null passes this check on purpose of detaching: the old board is unbound and none takes its
    // place.
    if (board && board->side != BattleBoardSide::Opponent)
        return Log::Warning("[BattleBotController] Ignored non-opponent board '{}'.", board->Name());
    if (board.Get() == opponentBoard) return;
    Trace("SetBoard -> {}", board ? board->Name() : "null");
    UnbindBoard();
    opponentBoard = board;
    BindBoard();
    // What was remembered concerns tiles of the previous board.
    ClearMemory();
    NotifyStateChanged();
}

void BattleBotController::SetPlayerBoard(Ref<BattleBoard> board) {
    if (board && board->side != BattleBoardSide::Player)
        return Log::Warning("[BattleBotController] Ignored non-player board '{}'.", board->Name());
    if (board.Get() == playerBoard) return;
    UnbindPlayerBoard();
    playerBoard = board;
    BindPlayerBoard();
    NotifyStateChanged();
}

void BattleBotController::SetCombatSystem(Ref<BattleCombatSystem> combat) {
    if (combat.Get() == combatSystem) return;
    UnbindCombatSystem();
    combatSystem = combat;
    BindCombatSystem();
    NotifyStateChanged();
}

void BattleBotController::SetAutoStartOnEnable(bool value) {
    autoStartOnEnable = value;
    Trace("SetAutoStartOnEnable -> {0}", BoolText(value));
    NotifyStateChanged();
}

void BattleBotController::SetSpeedFactor(float value) {
    // Holds only until the next successful TryStartBot, which sets the factor again from the
    // opponent's rank.
    speedFactor = std::max(MinSpeedFactor, value);
    Trace("SetSpeedFactor -> {0:.2f}", speedFactor);
    NotifyStateChanged();
}

// Starts a fresh loop, replacing one that is running. Without an opponent board it returns early
// and leaves the speed, the statistics and the loop as they were.
void BattleBotController::TryStartBot() {
    Trace("TryStartBot called");
    if (IsLocalWifiDuel()) {
        Trace("TryStartBot skipped for local Wi-Fi battle");
        return StopBotInternal(false);
    }
    if (!EnsureOwnBoard()) return;

    speedFactor = SpeedFor(MahjongSession::BattleOpponentRankTier(), MahjongSession::BattleOpponentRankPoints());
    ResetRoundStatistics();
    Trace("Resolved speedFactor={0:.2f} | RankTier='{1}' | RankPoints={2}", speedFactor,
          MahjongSession::BattleOpponentRankTier(), MahjongSession::BattleOpponentRankPoints());
    // Must come before activeRound is set, since stopping clears that flag. The replacement is
    // silent: listeners get BotStarted without a BotStopped.
    if (IsRunning()) StopBotInternal(false);
    activeRound = true;
    loop = StartRoutine(BotLoop());
    BotStarted.Raise(*this);
    NotifyStateChanged();
    Trace("Bot loop started");
}

// Makes sure that opponentBoard is set, bound and on the opponent's side. A board of the wrong
// side is unbound and a new one is looked up; false means that none was found.
bool BattleBotController::EnsureOwnBoard() {
    if (opponentBoard && opponentBoard->side == BattleBoardSide::Opponent) return true;
    if (opponentBoard) {
        Log::Warning("[BattleBotController] Assigned board '{}' is not opponent side. Resolving again.",
                     opponentBoard->Name());
        UnbindBoard();
        // The wrong board may be the player's, whose handlers have just gone with the others.
        if (opponentBoard.Get() == playerBoard) BindPlayerBoard();
    }

    Trace("OpponentBoard is null, trying FindOpponentBoard()");
    opponentBoard = BattleBoard::Find(BattleBoardSide::Opponent);
    if (!opponentBoard) {
        Log::Warning("[BattleBotController] Opponent BattleBoard not found.");
        return false;
    }
    Trace("OpponentBoard found automatically: {}", opponentBoard->Name());
    BindBoard();
    return true;
}

void BattleBotController::StopBot() {
    Trace("StopBot");
    StopBotInternal(true);
}

// Unlike a direct TryStartBot, this raises BotStopped before the new start. In a local Wi-Fi duel
// it only stops, without that event.
void BattleBotController::RestartBot() {
    Trace("RestartBot");
    if (IsLocalWifiDuel()) return StopBotInternal(false);
    StopBot();
    TryStartBot();
}

// The common end of all stops. Pass false when the stop is only a step within a rebuild or
// restart, or when the bot is kept off, so that BotStopped stays quiet; state listeners are
// notified either way.
void BattleBotController::StopBotInternal(bool invokeEvent) {
    Trace("StopBotInternal | invokeEvent={0}", BoolText(invokeEvent));
    loop.Stop();
    activeRound = false;
    if (invokeEvent) BotStopped.Raise(*this);
    NotifyStateChanged();
}

// The old tiles are about to be replaced, so the memory, the statistics and the loop that work
// with them go first. HandleBoardBuildCompleted starts the bot again if auto-start is on.
void BattleBotController::HandleBoardBuildStarted(BattleBoard& board) {
    Trace("HandleBoardBuildStarted -> {}", board.Name());
    ClearMemory();
    ResetRoundStatistics();
    StopBotInternal(false);
}

void BattleBotController::HandleBoardBuildCompleted(BattleBoard& board) {
    Trace("HandleBoardBuildCompleted -> {}", board.Name());
    Trace("Board built | IsBuilt={0} | IsFinished={1} | ActiveTileCount={2}", BoolText(board.IsBuilt()),
          BoolText(board.IsFinished()), board.ActiveTileCount());
    if (!autoStartOnEnable || IsLocalWifiDuel()) return;
    Trace("AutoStartOnEnable after build -> RestartBot");
    RestartBot();
}

void BattleBotController::HandleBoardFinished(BattleBoard& board) {
    Trace("HandleBoardFinished -> {}", board.Name());
    StopBotInternal(true);
}

void BattleBotController::HandleTileRevealed(BattleBoard&, BattleTile& tile) {
    // The roll decides whether the bot takes in the tile at all, so a tile that was shown may
    // still be unknown to it.
    if (RollMemory(tile))
        Trace("Memory learned: {} -> {}", tile.Name(), tile.id);
    else
        Trace("Memory missed: {}", tile.Name());
}

void BattleBotController::HandlePairMatched(BattleBoard&, BattleTile& first, BattleTile& second) {
    // Matched tiles are out of play, so the memory must not offer them again.
    memory.Forget(first);
    memory.Forget(second);
    ++form.Bot.Matches;
    UpdateAdaptiveSkill();
    Trace("PairMatched -> forget '{}' and '{}'", first.Name(), second.Name());
}

void BattleBotController::HandlePairMismatched(BattleBoard&, BattleTile& first, BattleTile& second) {
    // Both tiles are rolled here too, besides the roll that HandleTileRevealed makes for a reveal.
    // The trace below reads the same whatever the rolls gave.
    RollMemory(first);
    RollMemory(second);
    ++form.Bot.Mismatches;
    UpdateAdaptiveSkill();
    Trace("PairMismatched -> keep memory '{}', '{}'", first.Name(), second.Name());
}

void BattleBotController::HandlePlayerPairMatched() {
    // The time is passed along because the player's pace is measured from one pair to the next;
    // misses count only towards accuracy.
    form.CountPlayerPair(Time::Now());
    UpdateAdaptiveSkill();
}

void BattleBotController::HandlePlayerPairMismatched() {
    ++form.Player.Mismatches;
    UpdateAdaptiveSkill();
}

void BattleBotController::HandleCombatStarted() {
    // Reset first, so that the skill update starts from an empty tally and not from play before
    // the fight.
    ResetRoundStatistics();
    UpdateAdaptiveSkill();
}

} // namespace Tavelorin::DadaradAdid
