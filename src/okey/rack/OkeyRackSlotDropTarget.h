#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Tavelorin::DuveZuva {

/// Takes what is dropped on a rack's slot: a tile being drawn, or a tile or group of the hand. Rearranging the hand
/// needs no turn.
class OkeyRackSlotDropTarget : public Component, public DropHandler {
public:
    void OnDrop(PointerEvent& pointer) override;
};

} // namespace Tavelorin::DuveZuva
