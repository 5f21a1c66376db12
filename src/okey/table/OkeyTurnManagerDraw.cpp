/*
 * Moves tiles into hands by two routes. The one-step route tests the seat, takes a tile and lets
 * Receive add it or put it back. The drag route remembers the tile and its origin as pending,
 * until the hand is found to contain it or a cancel returns it. Both set drawTakenThisTurn on
 * success, which bars a second draw until the next turn starts.
 */
#include "okey/table/OkeyTurnManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyDrawPile.h"
#include "okey/table/OkeyIndicatorView.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyWinController.h"

namespace Tavelorin::DuveZuva {

bool OkeyTurnManager::CanSeatDraw(int seatIndex) {
    // The order matters: MayAct refreshes the phase compared next, and its yes means that the seat
    // dereferenced at the end exists.
    return MayAct(seatIndex) && currentPhase == TurnPhase::MustDraw && !HasPendingLocalDraw() && !drawTakenThisTurn &&
           SeatAt(seatIndex)->CanAcceptOneMoreTile();
}

OkeyTileInstance* OkeyTurnManager::TakeFromDeck() {
    if (!Table) return nullptr;
    // The count is tested before the tile is taken, so drawing the last tile does not end the
    // round. With one tile left the draw goes ahead; the next attempt finds zero and declares the
    // draw.
    DeclareDrawIfDeckEmpty();
    return Table->DrawFromTop();
}

void OkeyTurnManager::DeclareDrawIfDeckEmpty() {
    if (Table->DeckCount() > 0) return;
    if (WinController)
        WinController->DeclareDraw();
    else
        Log::Warning("[OkeyTurnManager] Deck ended, but WinController is NULL. Draw could not be shown.");
}

void OkeyTurnManager::PutBack(OkeyTileInstance& tile, OkeyDiscardPile* origin) {
    // A tile from a discard pile goes back to that pile; the steps below serve only the deck.
    if (origin) return origin->RestoreTopTile(tile);
    if (auto* pile = Scenes::Find<OkeyDrawPile>()) pile->PutOnTop(tile);
    Table->ReturnToBottom(tile);
    if (auto* view = Scenes::Find<OkeyIndicatorView>()) view->ShowIndicator(Table->IndicatorTile());
}

/// A draw stands only when it brings the hand to exactly fifteen.
bool OkeyTurnManager::Receive(int seatIndex, OkeyTileInstance& tile, OkeyDiscardPile* origin) {
    OkeyPlayerSeat& seat = *SeatAt(seatIndex);
    // CanSeatDraw alone is not enough, because its phase is MustDraw for any hand of fourteen or
    // fewer. A hand of thirteen would get past the phase test, but is stopped here and the tile
    // returned.
    if (seat.HandCount() != RestingHandSize) {
        PutBack(tile, origin);
        return false;
    }
    seat.AddToHand(tile);
    drawTakenThisTurn = true;
    currentPhase = TurnPhase::MustDiscard;
    return true;
}

bool OkeyTurnManager::TryDrawForSeat(int seatIndex) {
    OkeyTileInstance* tile = CanSeatDraw(seatIndex) ? TakeFromDeck() : nullptr;
    return tile && Receive(seatIndex, *tile, nullptr);
}

bool OkeyTurnManager::TryTakeTopDiscardForSeat(int seatIndex, OkeyDiscardPile* pile) {
    // The tile leaves the pile only after the tests before it have passed, so a refusal by them
    // leaves the pile untouched.
    return CanSeatDraw(seatIndex) && pile && pile->HasTile() && Receive(seatIndex, *pile->TakeTopTile(), pile);
}

bool OkeyTurnManager::TryDrawForLocalPlayer() {
    if (CanLocalPlayerTakeOneTile()) return TryDrawForSeat(LocalSeatIndex);
    Log::Warning("[OkeyTurnManager] TryDrawForLocalPlayer rejected.");
    return false;
}

bool OkeyTurnManager::CanStartLocalDrawFromDiscard(const OkeyDiscardPile* pile) {
    return CanLocalPlayerTakeOneTile() && pile && pile->HasTile() && pile == GetPreviousSeatDiscardPile(LocalSeatIndex);
}

OkeyTileInstance* OkeyTurnManager::BeginLocalDrawFromDeck() {
    return CanStartLocalDrawFromDeck() ? BeginPendingDraw(TakeFromDeck(), nullptr) : nullptr;
}

OkeyTileInstance* OkeyTurnManager::BeginLocalDrawFromDiscard(OkeyDiscardPile* pile) {
    return CanStartLocalDrawFromDiscard(pile) ? BeginPendingDraw(pile->TakeTopTile(), pile) : nullptr;
}

OkeyTileInstance* OkeyTurnManager::BeginPendingDraw(OkeyTileInstance* tile, OkeyDiscardPile* origin) {
    if (tile) tile->Object().SetActive(true);
    pendingDiscardPile = origin;
    // A null tile, as when there is no Table, leaves nothing pending and is handed on to the
    // caller.
    return pendingDrawTile = tile;
}

PendingDrawSource OkeyTurnManager::CurrentPendingDrawSource() const {
    using enum PendingDrawSource;
    return !pendingDrawTile ? None : pendingDiscardPile ? Discard : Deck;
}

bool OkeyTurnManager::CompletePendingDraw() {
    // The draw stays pending until the tile is in the local hand and the hand is full.
    // SyncTurnStateWithSeat retries this each time it looks at the local seat.
    if (!LocalSeat || !LocalSeat->ContainsTile(pendingDrawTile) || LocalSeat->HandCount() < FullHandSize) return false;
    drawTakenThisTurn = true;
    currentPhase = TurnPhase::MustDiscard;
    ClearPendingDraw();
    return true;
}

void OkeyTurnManager::CancelPendingLocalDraw() {
    if (!HasPendingLocalDraw()) return;
    OkeyTileInstance& tile = *pendingDrawTile;
    // The tile may already have been laid in the hand, which must let go of it before the origin
    // takes it back.
    if (LocalSeat->ContainsTile(&tile)) LocalSeat->RemoveFromHand(tile);
    PutBack(tile, pendingDiscardPile);
    // Only after PutBack, which still needs the remembered pile, and before the sync, which would
    // otherwise look at the cancelled draw.
    ClearPendingDraw();
    SyncTurnStateWithSeat(LocalSeatIndex);
}

void OkeyTurnManager::ClearPendingDraw() {
    pendingDrawTile = nullptr;
    pendingDiscardPile = nullptr;
}

} // namespace Tavelorin::DuveZuva
