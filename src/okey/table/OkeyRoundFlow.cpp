/*
 * Runs the start of a round as a routine and derives its stage from the turn manager. After the
 * deal it waits a frame, then reports either the wait for the opening discard or play, and each
 * update checks whether that wait is over.
 */
#include "okey/table/OkeyRoundFlow.h"

#include "engine/core/Log.h"
#include "okey/table/OkeyDealer.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyRoundFlow::OnStart() {
    if (AutoStartOnPlay) StartPreparedRound();
}

void OkeyRoundFlow::OnUpdate() {
    if (stage == RoundStage::WaitingInitialDiscard && !AwaitsInitialDiscard()) stage = RoundStage::Playing;
}

void OkeyRoundFlow::StartPreparedRound() {
    if (IsBusy()) return;
    // Deal and AwaitsInitialDiscard use these references without testing them, so no start may get
    // past this point without both.
    if (!Dealer || !TurnManager) {
        stage = RoundStage::Idle;
        return Log::Error("[OkeyRoundFlow] Dealer or TurnManager is NULL.");
    }
    startRoutine = StartRoutine(Deal());
}

void OkeyRoundFlow::LinkLocalSeat() {
    if (!TurnManager) return;
    if (Seats.empty()) Seats = TurnManager->Seats;
    TurnManager->LocalSeat = FindSeat(Seats, TurnManager->LocalSeatIndex);
}

Routine OkeyRoundFlow::Deal() {
    stage = RoundStage::Dealing;
    LinkLocalSeat();
    // Set before preparing, because the dealer reads it both for the larger hand and for the first
    // turn.
    Dealer->StartPlayerIndex = StartPlayerIndex;
    Dealer->PrepareNewRound();
    co_await NextFrame();
    stage = AwaitsInitialDiscard() ? RoundStage::WaitingInitialDiscard : RoundStage::Playing;
}

bool OkeyRoundFlow::AwaitsInitialDiscard() const {
    return TurnManager->CurrentSeatIndex() == StartPlayerIndex && TurnManager->CurrentPhase() == TurnPhase::MustDiscard;
}

} // namespace Tavelorin::DuveZuva
