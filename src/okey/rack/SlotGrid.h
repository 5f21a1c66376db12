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

    /// Lays `grid` out in this shape, and adds or removes children until each slot has one.
    void BuildSlots(SceneObject& grid, Edges padding = {}) const;
};

/// Builds a grid of bare slots on its own object, for a scene that wants another shape than a rack would build.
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
