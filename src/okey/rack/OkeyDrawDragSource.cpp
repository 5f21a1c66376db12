/*
 * Runs a draw as a drag. The start asks the turn manager for a pending tile and names this source
 * as the active one of its kind. OkeyRackSlotDropTarget finds it there, and marks it once the tile
 * lies in the rack. The end of the drag cancels the draw if that mark is missing.
 */
#include "okey/rack/OkeyDrawDragSource.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "okey/HitArea.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyDrawPile.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyDrawDragSource::OnEnable() {
    if (!TurnManager) TurnManager = Scenes::Find<OkeyTurnManager>();
    if (!RootCanvas) RootCanvas = Canvas::RootOf(Object());
    MakeHitArea(Object().GetOrAdd<Image>());
}

void OkeyDrawDragSource::OnDisable() {
    // Withdraws a source that is disabled in the middle of a drag. The comparison leaves another
    // source's entry alone.
    if (ActiveOfKind() == this) ActiveOfKind() = nullptr;
}

void OkeyDrawDragSource::OnDragBegin(PointerEvent& pointer) {
    // The canvas is checked before the draw begins, because OnDrag needs it to carry the tile.
    if (IsDraggingTile() || !TurnManager || !RootCanvas) return;
    draggedTile = BeginDraw();
    if (!draggedTile) return;
    ActiveOfKind() = this;
    placedIntoRack = false;
    OnDrag(pointer);
}

void OkeyDrawDragSource::OnDrag(PointerEvent& pointer) {
    if (draggedTile) draggedTile->CarryTo(*RootCanvas, pointer.Position);
}

void OkeyDrawDragSource::OnDragEnd(PointerEvent&) {
    if (!draggedTile) return;
    // An accepted tile was already confirmed by the drop target, so only an unplaced one is
    // cancelled.
    if (!placedIntoRack) TurnManager->CancelPendingLocalDraw();
    // Comes after the cancelling, so the deck's view refreshes from the final state, and before
    // the tile is forgotten, since the hook receives it.
    OnDrawEnded(*draggedTile, placedIntoRack);
    draggedTile = nullptr;
    ActiveOfKind() = nullptr;
}

void OkeyDrawPileDragSource::OnEnable() {
    // This override replaces the base version, which must still run to find the turn manager and
    // canvas and to make the hit area.
    OkeyDrawDragSource::OnEnable();
    if (!DrawPileView) DrawPileView = Object().GetInParents<OkeyDrawPile>();
}

OkeyTileInstance* OkeyDrawPileDragSource::BeginDraw() { return TurnManager->BeginLocalDrawFromDeck(); }

void OkeyDrawPileDragSource::OnDrawEnded(const OkeyTileInstance&, bool) {
    if (DrawPileView) DrawPileView->RefreshView();
}

OkeyTileInstance* OkeyDiscardPileDragSource::BeginDraw() {
    OkeyTileInstance* tile = TurnManager->BeginLocalDrawFromDiscard(DiscardPile);
    if (tile) Log::Info("[OkeyDiscardPileDragSource] Begin drag from discard: {}", tile->Name());
    return tile;
}

void OkeyDiscardPileDragSource::OnDrawEnded(const OkeyTileInstance& tile, bool placed) {
    if (placed)
        Log::Info("[OkeyDiscardPileDragSource] Draw from discard placed: {}", tile.Name());
    else
        Log::Info("[OkeyDiscardPileDragSource] Draw from discard cancelled: {}", tile.Name());
}

} // namespace Tavelorin::DuveZuva
