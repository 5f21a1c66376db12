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
bool RejectDiscard(fmt::format_string<Values...> reason, Values&&... values) {
    Log::Warning("[OkeyTurnManager] Reject discard: {}", fmt::format(reason, std::forward<Values>(values)...));
    return false;
}

} // namespace

std::string_view NameOf(TurnPhase phase) { return phase == TurnPhase::MustDraw ? "MustDraw" : "MustDiscard"; }

void OkeyTurnManager::OnCreate() { LocalSeat = SeatAt(LocalSeatIndex); }

bool OkeyTurnManager::IsGameLocked() const { return WinController && WinController->GameEnded(); }

OkeyPlayerSeat* OkeyTurnManager::SeatAt(int seatIndex) const {
    for (OkeyPlayerSeat* seat : Seats)
        if (seat && seat->SeatIndex == seatIndex && IsSeatIndex(seatIndex)) return seat;
    return nullptr;
}

OkeyDiscardPile* OkeyTurnManager::GetPreviousSeatDiscardPile(int seatIndex) const {
    const OkeyPlayerSeat* previous = SeatAt((seatIndex + SeatCount - 1) % SeatCount);
    return previous ? previous->DiscardPile.Get() : nullptr;
}

void OkeyTurnManager::InitializeRoundAfterDeal(int startSeatIndex) {
    LocalSeat = SeatAt(LocalSeatIndex);
    seatDeclaredCifte = {};
    StartTurn(Clamp(startSeatIndex, 0, SeatCount - 1));
}

void OkeyTurnManager::StartTurn(int seatIndex) {
    ClearPendingDraw();
    currentSeatIndex = seatIndex;
    drawTakenThisTurn = false;
    if (!MayAct(seatIndex) || IsLocalPlayersTurn()) return;
    if (auto* bot = SeatAt(seatIndex)->Object().Get<OkeyBotController>()) bot->StartBotTurn(*this);
}

void OkeyTurnManager::SyncTurnStateWithSeat(int seatIndex) {
    const OkeyPlayerSeat* seat = SeatAt(seatIndex);
    if (!seat) return;
    if (seat == LocalSeat) CompletePendingDraw();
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
    if (IsGameLocked()) return RejectDiscard("game locked.");
    if (seatIndex != currentSeatIndex)
        return RejectDiscard("seat {} is not current seat {}.", seatIndex, currentSeatIndex);
    if (!seat) return RejectDiscard("seat is null.");
    if (!tile) return RejectDiscard("tile is null.");

    const bool straightFromDraw = tile == pendingDrawTile && !seat->ContainsTile(tile);
    if (!straightFromDraw) {
        if (currentPhase != TurnPhase::MustDiscard)
            return RejectDiscard("phase is {}, handCount={}, drawTaken={}.", NameOf(currentPhase), seat->HandCount(),
                                 BoolText(drawTakenThisTurn));
        if (!seat->ContainsTile(tile)) return RejectDiscard("tile {} is not in seat {} hand.", tile->Name(), seatIndex);
        seat->RemoveFromHand(*tile);
    }
    ClearPendingDraw();

    if (seat->DiscardPile)
        seat->DiscardPile->PlaceDiscardedTile(*tile);
    else
        Log::Warning("[OkeyTurnManager] Seat {} has no DiscardPile assigned.", seatIndex);
    if (!WinController || !WinController->TryDeclareWin(seat)) StartTurn((seatIndex + 1) % SeatCount);
    return true;
}

bool OkeyTurnManager::CanLocalPlayerDeclareCifte() {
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
