#pragma once

#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

/// The shape of a grid of slots, numbered row by row from the top left.
struct SlotGridShape {
    int Columns = 16;
    int Rows = 2;
    Vec2 CellSize = TileSize;
    Vec2 Spacing{6, 6};
    /// Draws the slots faint white instead of not at all.
    bool DebugSlotBackground = false;

    int TotalSlots() const { return std::max(Columns * Rows, 1); }
    Vec2 GridSize() const { return (CellSize + Spacing) * Vec2(Columns, Rows) - Spacing; }
    Color SlotColor() const;
    void ConfigureGrid(SceneObject& grid, Edges padding = {}) const;
    static std::string SlotName(int index);
};

/// Builds a grid of bare slots on its own object. A rack whose grid this is takes them over.
class OkeyRackSlotsAutoBuilder : public Component, public SlotGridShape {
public:
    bool AutoBuildInPlayMode = true;
    bool AutoResizeGridRect = true;
    Edges Padding;

    OkeyRackSlotsAutoBuilder() : SlotGridShape{.CellSize = {120, 160}, .Spacing = {8, 8}} {}

    void RebuildSlotsNow();

private:
    void OnStart() override;
};

} // namespace Tavelorin::DuveZuva
