#pragma once

#include "engine/scene/SceneObject.h"
#include "okey/rules/Tile.h"

#include <array>

namespace Tavelorin::DuveZuva {

class OkeyTurnManager;

/// Lights the seat whose turn it is, and the piles that the local player can use now.
class OkeyTurnLights : public Component {
public:
    Ref<OkeyTurnManager> TurnManager;
    std::array<Ref<SceneObject>, SeatCount> SeatLights;
    std::array<Ref<SceneObject>, SeatCount> PileLights;
    Ref<SceneObject> DeckLight;

private:
    void OnLateUpdate() override;
};

} // namespace Tavelorin::DuveZuva
