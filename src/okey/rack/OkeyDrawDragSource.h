#pragma once

#include "engine/ui/Pointer.h"
#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

class OkeyDiscardPile;
class OkeyDrawPile;
class OkeyTurnManager;

/// Lets the player draw by dragging a pile's top tile to the rack. Dropped anywhere else, the tile goes back.
/// The source makes the image on its own object an invisible hit area.
class OkeyDrawDragSource : public Component, public DragHandler {
public:
    Ref<OkeyTurnManager> TurnManager;
    /// The tile is carried on this: the canvas above the source, unless set.
    Ref<Canvas> RootCanvas;

    OkeyTileInstance* GetDraggedTile() const { return draggedTile; }
    bool IsDraggingTile() const { return draggedTile != nullptr; }
    void MarkPlacedIntoRack() { placedIntoRack = true; }

    void OnDragPrepare(PointerEvent& pointer) override { pointer.UseDragThreshold = false; }
    void OnDragBegin(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent& pointer) override;

protected:
    void OnEnable() override;

private:
    void OnDisable() override;

    /// Where this kind of source names the one whose drag is running.
    virtual Ref<OkeyDrawDragSource>& ActiveOfKind() const = 0;
    /// The tile of the pending draw, or none when the player may not draw here now.
    virtual OkeyTileInstance* BeginDraw() = 0;
    virtual void OnDrawEnded(const OkeyTileInstance& tile, bool placed) = 0;

    Ref<OkeyTileInstance> draggedTile;
    bool placedIntoRack = false;
};

/// Draws from the deck. The tile travels face down.
class OkeyDrawPileDragSource : public OkeyDrawDragSource {
public:
    static inline Ref<OkeyDrawDragSource> Active;
    /// The nearest from this object upwards, unless set.
    Ref<OkeyDrawPile> DrawPileView;

private:
    void OnEnable() override;
    Ref<OkeyDrawDragSource>& ActiveOfKind() const override { return Active; }
    OkeyTileInstance* BeginDraw() override;
    void OnDrawEnded(const OkeyTileInstance& tile, bool placed) override;
};

/// Draws from a discard pile, which adds this source to its own object. The tile travels face up.
class OkeyDiscardPileDragSource : public OkeyDrawDragSource {
public:
    static inline Ref<OkeyDrawDragSource> Active;
    Ref<OkeyDiscardPile> DiscardPile;

private:
    Ref<OkeyDrawDragSource>& ActiveOfKind() const override { return Active; }
    OkeyTileInstance* BeginDraw() override;
    void OnDrawEnded(const OkeyTileInstance& tile, bool placed) override;
};

} // namespace Tavelorin::DuveZuva
