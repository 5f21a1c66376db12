/*
 * Runs the order of turns and judges discards. The phase is not tracked step by step but read from
 * a seat's hand size whenever that seat is asked about, so a round may only be initialized once
 * the hands are dealt. An accepted discard either ends the round through the win controller or
 * passes the turn on; a bot is then started, while the local player is simply waited for.
 */
#include "okey/table/OkeyTurnManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "okey/table/OkeyBotController.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyWinController.h"

namespace Tavelorin::DuveZuva {
namespace {

template <class... Values>
bool Refuse(fmt::format_string<Values...> warning, Values&&... values) {
    Log::Warning(warning, std::forward<Values>(values)...);
    return false;
}

} // namespace

std::string_view NameOf(TurnPhase phase) { return phase == TurnPhase::MustDraw ? "MustDraw" : "MustDiscard"; }

void OkeyTurnManager::OnCreate() { LocalSeat = SeatAt(LocalSeatIndex); }

bool OkeyTurnManager::IsGameLocked() const { return WinController && WinController->GameEnded(); }

OkeyPlayerSeat* OkeyTurnManager::SeatAt(int seatIndex) const { return FindSeat(Seats, seatIndex); }

OkeyDiscardPile* OkeyTurnManager::GetPreviousSeatDiscardPile(int seatIndex) const {
    // Adding SeatCount - 1 steps back one seat without going negative: from seat 0 it gives the
    // last seat.
    const OkeyPlayerSeat* previous = SeatAt((seatIndex + SeatCount - 1) % SeatCount);
    return previous ? previous->DiscardPile.Get() : nullptr;
}

void OkeyTurnManager::InitializeRoundAfterDeal(int startSeatIndex) {
    LocalSeat = SeatAt(LocalSeatIndex);
    seatDeclaredCifte = {};
    currentSeatIndex = Clamp(startSeatIndex, 0, SeatCount - 1);
    StartTurnForCurrentSeat();
}

void OkeyTurnManager::AdvanceTurn() {
    currentSeatIndex = (currentSeatIndex + 1) % SeatCount;
    StartTurnForCurrentSeat();
}

void OkeyTurnManager::StartTurnForCurrentSeat() {
    // Cleared before MayAct, whose sync could otherwise complete an old pending draw and set
    // drawTakenThisTurn again.
    ClearPendingDraw();
    drawTakenThisTurn = false;
    // MayAct is asked first because it also refreshes the phase, which the local player's turn
    // needs too. Its yes guarantees that the seat looked up below exists.
    if (!MayAct(currentSeatIndex) || IsLocalPlayersTurn()) return;
    if (auto* bot = SeatAt(currentSeatIndex)->Object().Get<OkeyBotController>()) bot->StartBotTurn(*this);
}

void OkeyTurnManager::SyncTurnStateWithSeat(int seatIndex) {
    const OkeyPlayerSeat* seat = SeatAt(seatIndex);
    if (!seat) return;
    // A dragged tile that already lies in the hand counts as drawn from here on.
    if (seat == LocalSeat) CompletePendingDraw();
    // With fourteen tiles the seat must draw, with fifteen it must discard.
    currentPhase = seat->HandCount() > RestingHandSize ? TurnPhase::MustDiscard : TurnPhase::MustDraw;
}

/// Brings the phase up to date for the seat, and tells whether the round waits for that seat.
bool OkeyTurnManager::MayAct(int seatIndex) {
    SyncTurnStateWithSeat(seatIndex);
    return seatIndex == currentSeatIndex && !IsGameLocked() && SeatAt(seatIndex);
}

bool OkeyTurnManager::MustLocalPlayerDiscard() {
    return MayAct(LocalSeatIndex) && currentPhase == TurnPhase::MustDiscard;
}

bool OkeyTurnManager::TryDiscardForSeat(int seatIndex, OkeyTileInstance* tile) {
    SyncTurnStateWithSeat(seatIndex);
    OkeyPlayerSeat* seat = SeatAt(seatIndex);
    if (IsGameLocked()) return Refuse("[OkeyTurnManager] Reject discard: game locked.");
    if (seatIndex != currentSeatIndex)
        return Refuse("[OkeyTurnManager] Reject discard: seat {} is not current seat {}.", seatIndex, currentSeatIndex);
    if (!seat) return Refuse("[OkeyTurnManager] Reject discard: seat is null.");
    if (!tile) return Refuse("[OkeyTurnManager] Reject discard: tile is null.");

    // A tile still being dragged from its draw may go straight to the discard pile. The hand then
    // holds only fourteen and the phase is still MustDraw, so the phase and hand checks are
    // skipped and nothing is removed from the hand.
    const bool straightFromDraw = tile == pendingDrawTile && !seat->ContainsTile(tile);
    if (!straightFromDraw) {
        if (currentPhase != TurnPhase::MustDiscard)
            return Refuse("[OkeyTurnManager] Reject discard: phase is {}, handCount={}, drawTaken={}.",
                          NameOf(currentPhase), seat->HandCount(), BoolText(drawTakenThisTurn));
        if (!seat->ContainsTile(tile))
            return Refuse("[OkeyTurnManager] Reject discard: tile {} is not in seat {} hand.", tile->Name(), seatIndex);
        seat->RemoveFromHand(*tile);
    }
    // Needed here as well as at the start of a turn, since a winning discard never reaches the
    // next turn.
    ClearPendingDraw();

    if (seat->DiscardPile)
        seat->DiscardPile->PlaceDiscardedTile(*tile);
    else
        Log::Warning("[OkeyTurnManager] Seat {} has no DiscardPile assigned.", seatIndex);
    // Each accepted discard is tested for a win, after the tile has left the hand. The turn
    // advances only if the round was not won.
    if (!WinController || !WinController->TryDeclareWin(seat)) AdvanceTurn();
    return true;
}

bool OkeyTurnManager::CanLocalPlayerDeclareCifte() {
    // MayAct comes first: its sync may complete a pending draw, which then no longer blocks the
    // declaration.
    return MayAct(LocalSeatIndex) && LocalSeat->HandCount() > 0 && !HasPendingLocalDraw() && !HasLocalDeclaredCifte();
}

bool OkeyTurnManager::TryDeclareCifteForLocalPlayer() {
    if (!CanLocalPlayerDeclareCifte()) return false;
    seatDeclaredCifte[LocalSeatIndex] = true;
    Log::Info("[OkeyTurnManager] P{} declared ÇIFTE.", LocalSeatIndex);
    return true;
}

void OkeyTurnManager::ClearCifteDeclaration(int seatIndex) {
    if (IsSeatIndex(seatIndex)) seatDeclaredCifte[seatIndex] = false;
}

} // namespace Tavelorin::DuveZuva
