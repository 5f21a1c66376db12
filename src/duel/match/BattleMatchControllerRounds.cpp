/*
 * Runs a match from countdown to result. A round ends when one side is dead, and the next one
 * starts after a pause, until the last round finishes the match. The flags matchRunning,
 * roundEnding and matchFinished decide which events still count, so they are set before the work
 * that could raise more of them. Combat events and a Wi-Fi peer's messages both end a round
 * through FinishRoundByDeadSide.
 */
#include "duel/match/BattleMatchController.h"

#include "duel/combat/BattleCombatSystem.h"
#include "engine/core/Strings.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// Long enough for a peer's last picks and damage to arrive before the boards change.
constexpr float PeerRoundDelay = 2.2f;

} // namespace

void BattleMatchController::StartMatch() {
    // A countdown or round change left from an earlier match must not go on over the reset state.
    StopAllRoutines();
    opponentBattleCharacterId.clear();
    currentRoundIndex = 0;
    layoutIndex = roundWins = {};
    boardRebuilding = {};
    matchFinished = matchRunning = roundEnding = false;

    // The order matters: the session supplies the seed for the character, and the screen needs the
    // character and the boards' places.
    EnsureBattleOpponentSession();
    EnsureOpponentBattleCharacter();
    EnsureMatchSync();
    EnsureBattleBoardsLayout();
    SetUpScreen();
    RefreshHud();
    NotifyStateChanged();
    StartRoutine(StartMatchRoutine());
}

Routine BattleMatchController::StartMatchRoutine() {
    if (useStartCountdown) {
        // A setting of 3 shows 3, 2 and 1. A setting of 0 or less still shows 1.
        for (int count = std::max(1, countdownSeconds); count >= 1; --count) {
            ShowState(std::to_string(count));
            co_await Pause(countdownInterval);
        }
        ShowState(countdownStartText);
        co_await Pause(startTextDuration);
    }
    if (!matchFinished) BeginMatchAfterCountdown();
}

void BattleMatchController::BeginMatchAfterCountdown() {
    // Set before combat starts, because the end of a round is ignored while no match is running.
    matchRunning = true;
    EnsureMatchSync();
    if (combatSystem) combatSystem->StartCombat();
    RefreshHud();
    // Listeners hear of the start before the first boards are built.
    MatchStarted.Raise(*this);
    NotifyStateChanged();
    Trace("Match started");
    BuildInitialBoards();
}

void BattleMatchController::HandleCombatFinished(BattleCombatSystem&, BattleBoardSide deadSide) {
    // Reported before the round is closed, as closing it sets roundEnding and this test would then
    // fail. A round that the peer has already ended is not reported back.
    if (matchRunning && !roundEnding) ReportRoundEnded(deadSide);
    FinishRoundByDeadSide(deadSide);
}

void BattleMatchController::FinishRoundByDeadSide(BattleBoardSide deadSide) {
    // Both devices may see the same death, and the second report must not add another win.
    if (!matchRunning || roundEnding) return;
    roundEnding = true;
    CancelRebuilds();
    StopBot();

    const bool playerWon = deadSide == BattleBoardSide::Opponent;
    // Every round is played: 2 to 0 after two of three still leads to the third.
    const bool wasLast = CurrentRoundNumber() >= TotalCombatRounds();
    ++roundWins[OtherSide(deadSide)];
    SetLiteralText(stateText, (playerWon ? stateRoundWin : stateRoundLose) + (wasLast ? "" : ". Next round..."));
    RefreshHud();
    RoundFinished.Raise(*this, CurrentRoundNumber());
    NotifyStateChanged();
    Trace("Round finished by HP | Round={0}/{1} | PlayerWonRound={2} | Score={3}:{4}", CurrentRoundNumber(),
          TotalCombatRounds(), BoolText(playerWon), roundWins.Player, roundWins.Opponent);

    if (wasLast)
        ForceFinishMatch(roundWins.Player >= roundWins.Opponent);
    else
        StartRoutine(StartNextHpRoundRoutine());
}

Routine BattleMatchController::StartNextHpRoundRoutine() {
    StopBot();
    co_await Pause(ResolveRoundTransitionDelay());
    // Cleared before the test, so that a match stopped during the pause is not left in a round
    // change.
    roundEnding = false;
    if (!matchRunning) co_return NotifyStateChanged();

    // The number moves on only after the pause, so the texts show the finished round until then.
    ++currentRoundIndex;
    if (combatSystem) combatSystem->StartCombat();
    RefreshHud();
    BuildInitialBoards();
    Trace("Next HP round started | Round={0}/{1}", CurrentRoundNumber(), TotalCombatRounds());
}

float BattleMatchController::ResolveRoundTransitionDelay() const {
    // A delay of 1.5 becomes 2.2 with a peer, while a delay of 3 stays 3.
    return IsPeerLinked() ? std::max(nextRoundDelay, PeerRoundDelay) : nextRoundDelay;
}

void BattleMatchController::ForceFinishMatch(bool playerWon) {
    // Lets the first call through and turns later ones away, so the result is applied and reported
    // once.
    if (std::exchange(matchFinished, true)) return;
    StopAllRoutines();
    matchRunning = roundEnding = false;
    boardRebuilding = {};
    SetLiteralText(stateText, playerWon ? stateMatchWin : stateMatchLose);
    StopBot();
    ReportMatchFinished();

    const int experience = playerWon ? battleWinExperienceReward : battleLoseExperienceReward;
    // The result is applied first, because the panel shows the reward that comes back from it.
    ShowResultPanel(playerWon, ApplyBattleMatchResult(playerWon, roundWins, experience));
    MatchFinished.Raise(*this, playerWon);
    NotifyStateChanged();
    Trace("Match finished | PlayerWon={0}", BoolText(playerWon));
}

void BattleMatchController::ShowState(std::string_view text) {
    SetLiteralText(stateText, text);
    RefreshHud();
    NotifyStateChanged();
}

} // namespace Tavelorin::DadaradAdid
