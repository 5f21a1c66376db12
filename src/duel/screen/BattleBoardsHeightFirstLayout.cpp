/*
 * Places two board areas inside its own rectangle, on enabling, on resizing and, if set to adapt
 * continuously, in any frame that finds one of the three sizes changed.
 */
#include "duel/screen/BattleBoardsHeightFirstLayout.h"

namespace Tavelorin::DadaradAdid {

void BattleBoardsHeightFirstLayout::Configure(Ref<SceneObject> left, Ref<SceneObject> right) {
    leftBoard = left;
    rightBoard = right;
    Apply();
}

void BattleBoardsHeightFirstLayout::OnUpdate() {
    if (adaptContinuously && Sizes() != lastSizes) Apply();
}

void BattleBoardsHeightFirstLayout::Apply() {
    if (!leftBoard || !rightBoard) return;
    if (const auto areas = PlaceBoards(Object().ActualSize())) {
        leftBoard->Place(Align::BottomLeft, areas->Player.Min, areas->Player.Size());
        rightBoard->Place(Align::BottomLeft, areas->Opponent.Min, areas->Opponent.Size());
    }
    // Measured after placing, so the layout's own changes do not trigger it again in the next
    // frame.
    lastSizes = Sizes();
}

std::array<Vec2, 3> BattleBoardsHeightFirstLayout::Sizes() const {
    const auto sizeOf = [](const SceneObject* area) { return area ? area->ActualSize() : Vec2(); };
    return {Object().ActualSize(), sizeOf(leftBoard), sizeOf(rightBoard)};
}

} // namespace Tavelorin::DadaradAdid
