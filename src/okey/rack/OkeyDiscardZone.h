#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Tavelorin::DuveZuva {

class OkeyTurnManager;

/// An area on which a tile of the hand can be dropped to discard it. The turn manager alone judges the discard.
class OkeyDiscardZone : public Component, public DropHandler {
public:
    Ref<OkeyTurnManager> TurnManager;

    void OnDrop(PointerEvent& pointer) override;
};

} // namespace Tavelorin::DuveZuva
