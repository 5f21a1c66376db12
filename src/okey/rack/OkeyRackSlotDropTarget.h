#pragma once

#include "engine/ui/Pointer.h"

namespace Tavelorin::DuveZuva {

class OkeyDrawDragSource;
class OkeyRackBoard;
class OkeyRackSlot;
class OkeyTileDrag;

/// Takes what is dropped on a rack's slot: a tile being drawn, or a tile or group of the hand. Rearranging the hand
/// needs no turn. The seat and the turn manager are always those of the slot's rack.
class OkeyRackSlotDropTarget : public Component, public DropHandler {
public:
    void OnDrop(PointerEvent& pointer) override;

private:
    OkeyRackBoard& Rack() const;
    OkeyRackSlot& Slot() const;
    bool TryTakeDrawnTile(OkeyDrawDragSource* source) const;
    bool TryRearrange(OkeyTileDrag& drag) const;
};

} // namespace Tavelorin::DuveZuva
