#pragma once

#include "engine/ui/Pointer.h"
#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

class OkeyRackBoard;

/// Lets the player drag a tile of the rack. Held still for a moment first, it takes the tiles that touch it along.
/// A drop that nothing takes sends it home.
class OkeyTileDrag : public Component, public PressHandler, public DragHandler {
public:
    float groupHoldTime = 0.45f;
    /// In screen pixels from the press.
    float mouseMaxMoveBeforeCancelGroup = 18;
    float touchMaxMoveBeforeCancelGroup = 42;
    Color highlightColor{1, 1, 0.7f};

    OkeyTileInstance& TileInstance() const { return *Object().Get<OkeyTileInstance>(); }
    /// The rack at the last press, and the slot that a running drag left.
    OkeyRackBoard* RackBoard() const;
    SceneObject* OriginalParent() const { return originalParent; }
    bool IsGroupMode() const { return groupMode; }
    /// The tiles that touched this one at the press, itself included, and its place among them.
    const TileList& CachedGroup() const { return cachedGroup; }
    int GroupAnchorIndex() const;

    /// For the drop target that has taken the tile.
    void MarkDropHandled() { dropHandled = true; }
    void ReturnToOriginalSlot();
    /// The rack moves a group only when all of it lies in one row.
    void RestoreToOriginalSlotForGroupDrop() { ReturnToOriginalSlot(); }

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnDragPrepare(PointerEvent& pointer) override { pointer.UseDragThreshold = pointer.IsTouch; }
    void OnDragBegin(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent& pointer) override;

private:
    void OnDisable() override { Reset(); }
    Routine HoldTimer();
    void LiftGroup();
    void Reset();

    Ref<OkeyRackBoard> rack;
    Ref<Canvas> rootCanvas;
    Ref<SceneObject> originalParent;
    TileList cachedGroup;
    /// Stand-ins for the rest of a carried group. They are children of this tile, and so follow it.
    std::vector<Ref<SceneObject>> groupGhosts;
    RoutineHandle holdTimer;
    bool dragStarted = false;
    bool dropHandled = false;
    bool groupMode = false;
};

} // namespace Tavelorin::DuveZuva
