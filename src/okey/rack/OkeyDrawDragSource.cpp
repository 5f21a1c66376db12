#include "okey/rack/OkeyDrawDragSource.h"

#include "engine/core/Log.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyDrawDragSource::OnEnable() {
    Image& hitArea = Object().GetOrAdd<Image>();
    hitArea.Tint.A = 0;
    hitArea.TakesHits = true;
}

void OkeyDrawDragSource::OnDragBegin(PointerEvent& pointer) {
    if (IsDraggingTile() || !TurnManager) return;
    draggedTile = BeginDraw();
    placedIntoRack = false;
    OnDrag(pointer);
}

void OkeyDrawDragSource::OnDrag(PointerEvent& pointer) {
    if (draggedTile) draggedTile->CarryTo(*Canvas::RootOf(Object()), pointer.Position);
}

void OkeyDrawDragSource::OnDragEnd(PointerEvent&) {
    if (!draggedTile) return;
    OnDrawEnded(*draggedTile, placedIntoRack);
    if (!placedIntoRack) TurnManager->CancelPendingLocalDraw();
    draggedTile = nullptr;
}

OkeyTileInstance* OkeyDrawPileDragSource::BeginDraw() { return TurnManager->BeginLocalDrawFromDeck(); }

OkeyTileInstance* OkeyDiscardPileDragSource::BeginDraw() {
    OkeyTileInstance* tile = TurnManager->BeginLocalDrawFromDiscard(Object().Get<OkeyDiscardPile>());
    if (tile) Log::Info("[OkeyDiscardPileDragSource] Begin drag from discard: {}", tile->Name());
    return tile;
}

void OkeyDiscardPileDragSource::OnDrawEnded(const OkeyTileInstance& tile, bool placed) {
    Log::Info("[OkeyDiscardPileDragSource] Draw from discard {}: {}", placed ? "placed" : "cancelled", tile.Name());
}

} // namespace Tavelorin::DuveZuva
