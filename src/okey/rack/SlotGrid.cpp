#include "okey/rack/SlotGrid.h"

#include "engine/ui/Widgets.h"

namespace Tavelorin::DuveZuva {

void SlotGridShape::BuildSlots(SceneObject& grid, Edges padding) const {
    constexpr float DebugAlpha = 0.08f;

    GridLayout& layout = grid.GetOrAdd<GridLayout>();
    layout.Columns = Columns;
    layout.CellSize = CellSize;
    layout.Spacing = Spacing;
    layout.Padding = padding;

    while (grid.ChildCount() > TotalSlots()) grid.Child(grid.ChildCount() - 1).Destroy();
    while (grid.ChildCount() < TotalSlots())
        AddImage(grid, "", Color::White.WithAlpha(DebugSlotBackground ? DebugAlpha : 0)).TakesHits = false;
    for (int index = 0; index < TotalSlots(); ++index) grid.Child(index).Name = fmt::format("Slot_{:02}", index);
}

void OkeyRackSlotsAutoBuilder::OnStart() {
    if (AutoBuildInPlayMode) RebuildSlotsNow();
}

void OkeyRackSlotsAutoBuilder::RebuildSlotsNow() {
    BuildSlots(Object(), Padding);
    if (AutoResizeGridRect) Object().Size = GridSize() + Padding.Total();
}

} // namespace Tavelorin::DuveZuva
