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
    return MayAct(seatIndex) && currentPhase == TurnPhase::MustDraw && !HasPendingLocalDraw() && !drawTakenThisTurn &&
           SeatAt(seatIndex)->CanAcceptOneMoreTile();
}

OkeyTileInstance* OkeyTurnManager::TakeFromDeck() {
    if (!Table) return nullptr;
    if (OkeyTileInstance* top = Table->DrawFromTop()) return top;
    if (WinController)
        WinController->DeclareDraw();
    else
        Log::Warning("[OkeyTurnManager] Deck ended, but WinController is NULL. Draw could not be shown.");
    return nullptr;
}

void OkeyTurnManager::ReturnToDeck(OkeyTileInstance& tile) {
    if (auto* pile = Scenes::Find<OkeyDrawPile>()) pile->PutOnTop(tile);
    Table->ReturnToBottom(tile);
    if (auto* view = Scenes::Find<OkeyIndicatorView>()) view->ShowIndicator(Table->IndicatorTile());
}

bool OkeyTurnManager::Receive(int seatIndex, OkeyTileInstance* tile) {
    if (!tile) return false;
    SeatAt(seatIndex)->AddToHand(*tile);
    drawTakenThisTurn = true;
    currentPhase = TurnPhase::MustDiscard;
    return true;
}

bool OkeyTurnManager::TryDrawForSeat(int seatIndex) {
    return CanSeatDraw(seatIndex) && SeatAt(seatIndex)->HandCount() == RestingHandSize &&
           Receive(seatIndex, TakeFromDeck());
}

bool OkeyTurnManager::TryTakeTopDiscardForSeat(int seatIndex, OkeyDiscardPile* pile) {
    return CanSeatDraw(seatIndex) && SeatAt(seatIndex)->HandCount() == RestingHandSize && pile &&
           Receive(seatIndex, pile->TakeTopTile());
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
    if (!CanLocalPlayerTakeOneTile()) return nullptr;
    return pendingDrawTile = TakeFromDeck();
}

OkeyTileInstance* OkeyTurnManager::BeginLocalDrawFromDiscard(OkeyDiscardPile* pile) {
    if (!CanStartLocalDrawFromDiscard(pile)) return nullptr;
    pendingDiscardPile = pile;
    return pendingDrawTile = pile->TakeTopTile();
}

PendingDrawSource OkeyTurnManager::CurrentPendingDrawSource() const {
    using enum PendingDrawSource;
    return !pendingDrawTile ? None : pendingDiscardPile ? Discard : Deck;
}

bool OkeyTurnManager::CompletePendingDraw() {
    if (!LocalSeat || !LocalSeat->ContainsTile(pendingDrawTile) || LocalSeat->HandCount() < FullHandSize) return false;
    drawTakenThisTurn = true;
    currentPhase = TurnPhase::MustDiscard;
    ClearPendingDraw();
    return true;
}

void OkeyTurnManager::CancelPendingLocalDraw() {
    if (!HasPendingLocalDraw()) return;
    OkeyTileInstance& tile = *pendingDrawTile;
    if (LocalSeat->ContainsTile(&tile)) LocalSeat->RemoveFromHand(tile);
    if (pendingDiscardPile)
        pendingDiscardPile->PlaceDiscardedTile(tile);
    else
        ReturnToDeck(tile);
    ClearPendingDraw();
    SyncTurnStateWithSeat(LocalSeatIndex);
}

void OkeyTurnManager::ClearPendingDraw() {
    pendingDrawTile = nullptr;
    pendingDiscardPile = nullptr;
}

} // namespace Tavelorin::DuveZuva
