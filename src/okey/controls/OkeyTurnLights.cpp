/*
 * Sets all lights anew on every late update from the turn manager's answers and keeps no state of
 * its own. The turn manager and every light must be assigned beforehand.
 */
#include "okey/controls/OkeyTurnLights.h"

#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyTurnLights::OnLateUpdate() {
    OkeyTurnManager& turns = *TurnManager;
    DeckLight->SetActive(turns.CanStartLocalDrawFromDeck());
    for (int index = 0; index < SeatCount; ++index) {
        SeatLights[index]->SetActive(index == turns.CurrentSeatIndex() && !turns.IsGameLocked());
        // The local player's own pile lights up when a discard is due, the others when a tile may
        // be drawn from them.
        PileLights[index]->SetActive(index == turns.LocalSeatIndex
                                         ? turns.MustLocalPlayerDiscard()
                                         : turns.CanStartLocalDrawFromDiscard(turns.SeatAt(index)->DiscardPile));
    }
}

} // namespace Tavelorin::DuveZuva
