#include "okey/rack/OkeyRackSlotDropTarget.h"

#include "engine/core/Log.h"
#include "okey/rack/OkeyDrawDragSource.h"
#include "okey/rack/OkeyRackBoard.h"
#include "okey/rack/OkeyTileDrag.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {
namespace {

/// A refused tile is taken out of the hand again when its source cancels the draw.
void TakeDrawnTile(OkeyDrawDragSource& source, OkeyRackBoard& rack, OkeyRackSlot& slot) {
    OkeyTileInstance& tile = *source.GetDraggedTile();
    rack.OwnerSeat->AddToHand(tile);
    if (!rack.InsertTileIntoSlot(tile, slot)) return;

    const bool fromDeck = rack.TurnManager->CurrentPendingDrawSource() == PendingDrawSource::Deck;
    source.MarkPlacedIntoRack();
    rack.TurnManager->ConfirmLocalDrawPlacedIntoHand();
    Log::Info("[FIX] INSERT FROM {}: {}", fromDeck ? "DECK" : "DISCARD", tile.Name());
}

void Rearrange(OkeyTileDrag& drag, OkeyRackBoard& rack, OkeyRackSlot& slot) {
    if (drag.IsGroupMode()) {
        drag.ReturnToOriginalSlot();
        if (!rack.InsertGroupIntoSlot(drag.CachedGroup(), slot, drag.GroupAnchorIndex())) return;
        Log::Info("[FIX] REORDER GROUP: {} tiles, anchor={}", drag.CachedGroup().size(), drag.GroupAnchorIndex());
    } else {
        if (!rack.InsertTileIntoSlot(drag.TileInstance(), slot)) return;
        Log::Info("[FIX] REORDER TILE: {}", drag.Name());
    }
    drag.MarkDropHandled();
}

} // namespace

void OkeyRackSlotDropTarget::OnDrop(PointerEvent& pointer) {
    OkeyRackBoard& rack = *Object().GetInParents<OkeyRackBoard>();
    OkeyRackSlot& slot = *Object().Get<OkeyRackSlot>();
    if (!pointer.Dragged || !rack.OwnerSeat || !rack.TurnManager) return;

    if (auto* source = pointer.Dragged->Get<OkeyDrawDragSource>(); source && source->IsDraggingTile())
        TakeDrawnTile(*source, rack, slot);
    else if (auto* drag = pointer.Dragged->Get<OkeyTileDrag>();
             drag && rack.OwnerSeat->ContainsTile(&drag->TileInstance()))
        Rearrange(*drag, rack, slot);
}

} // namespace Tavelorin::DuveZuva
