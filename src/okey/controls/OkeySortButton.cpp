/*
 * Passes a press on to a seat, which switches its own sort mode, unless the game is locked.
 */
#include "okey/controls/OkeySortButton.h"

#include "engine/core/Log.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeySortButton::OnClickSort() {
    if (TurnManager && TurnManager->IsGameLocked())
        return Log::Info("[OkeySortButton] Sort blocked. Game already ended.");
    // The fallback is looked up at each press and not stored, so it follows the turn manager's
    // current local seat.
    OkeyPlayerSeat* seat = !TargetSeat && TurnManager ? TurnManager->LocalSeat : TargetSeat;
    if (!seat) return Log::Warning("[OkeySortButton] TargetSeat is NULL.");
    seat->ToggleSortModeAndSort();
    Log::Info("[OkeySortButton] Sort pressed for P{}", seat->SeatIndex);
}

} // namespace Tavelorin::DuveZuva
