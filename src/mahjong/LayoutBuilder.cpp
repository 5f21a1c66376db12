/*
 * Stores the board's slots and tile size, raises events when they change, and computes positions
 * from them on demand.
 */
#include "mahjong/LayoutBuilder.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float MinTileSide = 16;
constexpr int MaxColumnOrRow = 200;
constexpr int MaxLayer = 50;

} // namespace

void LayoutBuilder::SetSlots(std::vector<LayoutSlot> slots) {
    runtimeSlots = std::move(slots);
    LayoutChanged.Raise(this);
    StateChanged.Raise(this);
}

void LayoutBuilder::SetTileSize(float width, float height) {
    const Vec2 size = Max({width, height}, Vec2::All(MinTileSide));
    // Setting the same size again raises no event.
    if ((size - tileSize).LengthSquared() < 1e-10f) return;
    tileSize = size;
    StateChanged.Raise(this);
}

Vec2 LayoutBuilder::GetUiPos(const LayoutSlot& slot) const {
    const Vec2 cell{Clamp(slot.X, -MaxColumnOrRow, MaxColumnOrRow), Clamp(slot.Y, -MaxColumnOrRow, MaxColumnOrRow)};
    // At least 1, so that large negative gaps cannot collapse or reverse the grid.
    const Vec2 step = Max(tileSize + Vec2(gapX, gapY), {1, 1});
    const Vec2 rightAndDown = cell * step + Vec2(layerShiftX, layerShiftY) * Clamp(slot.Z, -MaxLayer, MaxLayer);
    // Slot rows grow downwards but UI y grows upwards. By default the step is 46 x 70, so slot (2,
    // 1, 1) lands at (98, -71.5).
    return {rightAndDown.X, -rightAndDown.Y};
}

} // namespace Tavelorin::DadaradAdid
