/*
 * Hands a dropped tile to the turn manager for discarding and tells the tile's drag whether it was
 * taken. Each failed check returns early and leaves the drag unmarked.
 */
#include "okey/rack/OkeyDiscardZone.h"

#include "engine/core/Log.h"
#include "okey/rack/OkeyTileDrag.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyDiscardZone::OnDrop(PointerEvent& pointer) {
    if (!TurnManager) return Log::Warning("[OkeyDiscardZone] TurnManager is not assigned.");
    if (!pointer.Dragged) return Log::Warning("[OkeyDiscardZone] Drop ignored: pointerDrag is null.");
    auto* tile = pointer.Dragged->Get<OkeyTileInstance>();
    if (!tile) return Log::Warning("[OkeyDiscardZone] Dropped object has no OkeyTileInstance.");
    if (!TurnManager->TryDiscardForLocalPlayer(tile))
        return Log::Warning("[OkeyDiscardZone] Discard rejected: {}", tile->Name());

    // Without this mark, the end of the drag would lay the discarded tile back in its old rack
    // slot.
    if (auto* drag = tile->Object().Get<OkeyTileDrag>()) drag->MarkDropHandled();
    Log::Info("[OkeyDiscardZone] Discard accepted: {}", tile->Name());
}

} // namespace Tavelorin::DuveZuva
