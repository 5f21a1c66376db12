#pragma once

#include "engine/ui/Pointer.h"
#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

class OkeyTurnManager;

/// Lets the player draw by dragging a pile's top tile to the rack. Dropped anywhere else, the tile goes back.
/// The source makes the image on its own object an invisible hit area.
class OkeyDrawDragSource : public Component, public DragHandler {
public:
    Ref<OkeyTurnManager> TurnManager;

    OkeyTileInstance* GetDraggedTile() const { return draggedTile; }
    bool IsDraggingTile() const { return draggedTile != nullptr; }
    void MarkPlacedIntoRack() { placedIntoRack = true; }

    void OnDragPrepare(PointerEvent& pointer) override { pointer.UseDragThreshold = false; }
    void OnDragBegin(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent& pointer) override;

private:
    void OnEnable() override;
    /// The tile of the pending draw, or none when the player may not draw here now.
    virtual OkeyTileInstance* BeginDraw() = 0;
    virtual void OnDrawEnded(const OkeyTileInstance&, bool /*placed*/) {}

    Ref<OkeyTileInstance> draggedTile;
    bool placedIntoRack = false;
};

/// Draws from the deck. The tile travels face down.
class OkeyDrawPileDragSource : public OkeyDrawDragSource {
    OkeyTileInstance* BeginDraw() override;
};

/// Draws from the discard pile on its object. The tile travels face up.
class OkeyDiscardPileDragSource : public OkeyDrawDragSource {
    OkeyTileInstance* BeginDraw() override;
    void OnDrawEnded(const OkeyTileInstance& tile, bool placed) override;
};

} // namespace Tavelorin::DuveZuva
