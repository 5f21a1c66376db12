#pragma once

#include "engine/scene/Component.h"
#include "mahjong/LayoutSlot.h"

namespace Tavelorin::DadaradAdid {

/// Holds the slots of the board being built, and turns a slot into a position on that board.
class LayoutBuilder : public Component {
public:
    Event<LayoutBuilder*> LayoutChanged;
    /// The slots or the tile size have changed.
    Event<LayoutBuilder*> StateChanged;

    /// Serves while no slots have been set.
    LayoutData layout;
    /// Added to the tile size to get the step between columns and rows; negative gaps make tiles overlap.
    float gapX = -10;
    float gapY = -6;
    /// How far each layer lies to the right of and below the one under it.
    float layerShiftX = 6;
    float layerShiftY = 1.5f;

    const std::vector<LayoutSlot>& Slots() const { return runtimeSlots.empty() ? layout.Slots : runtimeSlots; }
    void SetSlots(std::vector<LayoutSlot> slots);
    void SetTileSize(float width, float height);

    /// The slot's centre, with slot (0, 0, 0) at the origin. Centring the whole layout is up to the caller.
    Vec2 GetUiPos(const LayoutSlot& slot) const;

private:
    std::vector<LayoutSlot> runtimeSlots;
    Vec2 tileSize{56, 76};
};

} // namespace Tavelorin::DadaradAdid
