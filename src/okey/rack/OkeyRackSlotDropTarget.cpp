/*
 * Decides what a drop on a slot means. A tile being drawn comes first, from the deck and then from
 * a discard pile, and only then a drag within the hand. Success is reported back to the source or
 * drag, whose end handler would otherwise undo the move.
 */
#include "okey/rack/OkeyRackSlotDropTarget.h"

#include "engine/core/Log.h"
#include "okey/rack/OkeyDrawDragSource.h"
#include "okey/rack/OkeyRackBoard.h"
#include "okey/rack/OkeyTileDrag.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

OkeyRackBoard& OkeyRackSlotDropTarget::Rack() const { return *Object().GetInParents<OkeyRackBoard>(); }
OkeyRackSlot& OkeyRackSlotDropTarget::Slot() const { return *Object().Get<OkeyRackSlot>(); }

void OkeyRackSlotDropTarget::OnDrop(PointerEvent& pointer) {
    if (!Rack().OwnerSeat || !Rack().TurnManager) return;
    auto* drag = pointer.Dragged ? pointer.Dragged->Get<OkeyTileDrag>() : nullptr;

    // The source clears its tile only when the drag ends, so it can still be named here after
    // being placed.
    if (OkeyDrawDragSource* deck = OkeyDrawPileDragSource::Active; TryTakeDrawnTile(deck))
        Log::Info("[FIX] INSERT FROM DECK: {}", deck->GetDraggedTile()->Name());
    else if (OkeyDrawDragSource* pile = OkeyDiscardPileDragSource::Active; TryTakeDrawnTile(pile))
        Log::Info("[FIX] INSERT FROM DISCARD: {}", pile->GetDraggedTile()->Name());
    else if (drag && TryRearrange(*drag))
        drag->MarkDropHandled();
}

/// A refused tile is taken out of the hand again when its source cancels the draw.
bool OkeyRackSlotDropTarget::TryTakeDrawnTile(OkeyDrawDragSource* source) const {
    if (!source || !source->IsDraggingTile()) return false;
    OkeyTileInstance& tile = *source->GetDraggedTile();
    // The tile joins the hand before the rack is tried.
    Rack().OwnerSeat->AddToHand(tile);
    if (!Rack().InsertTileIntoSlot(tile, Slot())) return false;

    // Tells the source's OnDragEnd not to cancel the draw that is confirmed next.
    source->MarkPlacedIntoRack();
    Rack().TurnManager->ConfirmLocalDrawPlacedIntoHand();
    return true;
}

bool OkeyRackSlotDropTarget::TryRearrange(OkeyTileDrag& drag) const {
    // Turns away a tile that is not in the hand of this rack's seat.
    if (!Rack().OwnerSeat->ContainsTile(&drag.TileInstance())) return false;
    if (drag.IsGroupMode()) {
        // The carried tile has left its slot, and InsertGroupIntoSlot refuses a group with a
        // member off the rack. If the insertion then fails, the tile is already home.
        drag.RestoreToOriginalSlotForGroupDrop();
        // The anchor keeps the grabbed tile under the pointer: with three tiles and anchor 1, a
        // drop on slot 5 aims for slots 4 to 6.
        if (!Rack().InsertGroupIntoSlot(drag.CachedGroup(), Slot(), drag.GroupAnchorIndex())) return false;
        Log::Info("[FIX] REORDER GROUP: {} tiles, anchor={}", drag.CachedGroup().size(), drag.GroupAnchorIndex());
    } else {
        // A single tile is not put back first, so its old slot counts as empty when others are
        // pushed aside.
        if (!Rack().InsertTileIntoSlot(drag.TileInstance(), Slot())) return false;
        Log::Info("[FIX] REORDER TILE: {}", drag.Name());
    }
    return true;
}

} // namespace Tavelorin::DuveZuva
