/*
 * Follows one press from pointer down to drop. The press records the rack and the connected group
 * and starts a timer; if that runs out, the whole group is carried. A drop target marks the drag
 * as handled, and OnDragEnd returns an unmarked tile to its slot. Reset then clears everything the
 * press left behind.
 */
#include "okey/rack/OkeyTileDrag.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "okey/rack/OkeyRackBoard.h"

namespace Tavelorin::DuveZuva {
namespace {

constexpr float CarriedAlpha = 0.9f;

} // namespace

OkeyRackBoard* OkeyTileDrag::RackBoard() const { return rack; }

int OkeyTileDrag::GroupAnchorIndex() const {
    // Counts from 0: the third tile of a group gives 2.
    return static_cast<int>(std::find(cachedGroup.begin(), cachedGroup.end(), &TileInstance()) - cachedGroup.begin());
}

void OkeyTileDrag::OnPointerDown(PointerEvent&) {
    Reset();
    rack = Object().GetInParents<OkeyRackBoard>();
    if (!rack) return;
    // Taken at the press, while the tile still lies in its slot; once carried, it no longer shows
    // which tiles it touches.
    cachedGroup = rack->GetConnectedGroup(TileInstance());
    if (cachedGroup.size() > 1) holdTimer = StartRoutine(HoldTimer());
}

Routine OkeyTileDrag::HoldTimer() {
    co_await Seconds(groupHoldTime);
    groupMode = true;
    for (const auto& tile : cachedGroup) tile->SetFaceTint(highlightColor);
    // The hold may end before or after the drag begins. Whichever comes second lifts the group, so
    // the ghosts are made once.
    if (dragStarted) LiftGroup();
    Log::Info("[OkeyTileDrag] Group mode enabled: {}, count={}", Name(), cachedGroup.size());
}

void OkeyTileDrag::OnPointerUp(PointerEvent&) {
    holdTimer.Stop();
    // During a drag the drop target and OnDragEnd still need the group and flags, so clearing is
    // left to OnDragEnd.
    if (!dragStarted) Reset();
}

void OkeyTileDrag::OnDragBegin(PointerEvent& pointer) {
    rootCanvas = Canvas::RootOf(Object());
    // Leaves dragStarted false, which makes OnDrag and OnDragEnd ignore the rest of this drag.
    if (!rack || !rootCanvas) return;
    originalParent = Object().Parent();
    dragStarted = true;
    TileInstance().SetSeeThrough(CarriedAlpha);
    if (groupMode) LiftGroup();
    OnDrag(pointer);
    Log::Info("[OkeyTileDrag] Begin drag: {}", Name());
}

void OkeyTileDrag::OnDrag(PointerEvent& pointer) {
    if (!dragStarted) return;
    const float stillWithin = pointer.IsTouch ? touchMaxMoveBeforeCancelGroup : mouseMaxMoveBeforeCancelGroup;
    // With the default limits, moving 20 pixels ends the hold for a mouse but not for a touch.
    // Once group mode is on, moving no longer cancels it.
    if (Distance(pointer.Position, pointer.PressPosition) > stillWithin) holdTimer.Stop();
    TileInstance().CarryTo(*rootCanvas, pointer.Position);
}

/// The other tiles stay in their slots, unseen, until the rack has accepted the move.
void OkeyTileDrag::LiftGroup() {
    const float step = rack->CellSize.X + rack->Spacing.X;
    // Makes the carried tile offset 0. With a step of 60 and the second of three tiles carried,
    // the ghosts sit at -60 and 60.
    int offset = -GroupAnchorIndex();
    for (const auto& tile : cachedGroup) {
        if (offset != 0) {
            tile->SetSeeThrough(0);
            Image& ghost = AddIcon(Object(), "Ghost_" + tile->Name(), tile->ShownSprite());
            ghost.Tint = highlightColor;
            ghost.Object().Centre({step * offset, 0}, tile->Object().Size);
            groupGhosts.push_back(ghost.Object());
        }
        ++offset;
    }
}

void OkeyTileDrag::OnDragEnd(PointerEvent&) {
    if (!dragStarted) return;
    if (dropHandled) {
        Log::Info("[OkeyTileDrag] Drop accepted: {}", Name());
    } else {
        ReturnToOriginalSlot();
        Log::Info("[OkeyTileDrag] Drop rejected, returned: {}", Name());
    }
    Reset();
}

void OkeyTileDrag::ReturnToOriginalSlot() {
    if (!originalParent) return;
    TileInstance().LayIn(*originalParent);
    TileInstance().SetInteractive(true);
}

void OkeyTileDrag::Reset() {
    holdTimer.Stop();
    // The list is emptied before the ghosts are destroyed. One that is already gone is skipped.
    for (SceneObject* ghost : std::exchange(groupGhosts, {}))
        if (ghost) ghost->Destroy();
    for (OkeyTileInstance* tile : std::exchange(cachedGroup, {})) {
        // The tiles were tinted only in group mode, so otherwise there is nothing to undo.
        if (!tile || !groupMode) continue;
        tile->SetFaceTint(Color::White);
        // The carried tile is left out: it may just have been discarded, and must not be made
        // interactive again by its old drag.
        if (&tile->Object() != &Object()) tile->SetInteractive(true);
    }
    originalParent = nullptr;
    dragStarted = dropHandled = groupMode = false;
}

} // namespace Tavelorin::DuveZuva
