/*
 * Keeps a grid object's children in step with the configured shape: the builder writes the layout
 * settings, matches the number of slots to the total, then renames them.
 */
#include "okey/rack/SlotGrid.h"

#include "engine/ui/Widgets.h"

namespace Tavelorin::DuveZuva {

std::string SlotGridShape::SlotName(int index) { return fmt::format("Slot_{:02}", index); }

Color SlotGridShape::SlotColor() const {
    constexpr float DebugAlpha = 0.08f;
    return Color::White.WithAlpha(DebugSlotBackground ? DebugAlpha : 0);
}

void SlotGridShape::ConfigureGrid(SceneObject& grid, Edges padding) const {
    GridLayout& layout = grid.GetOrAdd<GridLayout>();
    layout.Columns = Columns;
    layout.CellSize = CellSize;
    layout.Spacing = Spacing;
    layout.Padding = padding;
}

void OkeyRackSlotsAutoBuilder::OnStart() {
    if (AutoBuildInPlayMode) RebuildSlotsNow();
}

void OkeyRackSlotsAutoBuilder::RebuildSlotsNow() {
    SceneObject& grid = Object();
    ConfigureGrid(grid, Padding);
    while (grid.ChildCount() > TotalSlots()) grid.Child(grid.ChildCount() - 1).Destroy();
    while (grid.ChildCount() < TotalSlots()) AddImage(grid, "", SlotColor()).TakesHits = false;
    // Renaming runs over all slots, since children kept from before may carry other names.
    for (int index = 0; index < TotalSlots(); ++index) grid.Child(index).Name = SlotName(index);
    // With 16 columns of width 120 and spacing 8 the width is 128 * 16 - 8 = 2040, before the
    // padding is added.
    if (AutoResizeGridRect) grid.Size = GridSize() + Padding.Total();
}

} // namespace Tavelorin::DuveZuva
