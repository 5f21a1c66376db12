#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DuveZuva {

/// Hides every rack but the local player's.
class OkeyLocalViewGate : public Component {
public:
    int LocalSeatIndex = 0;
    /// In seat order. Never the seats themselves: a hidden seat's bot could not play.
    std::vector<Ref<SceneObject>> AllRacks;

    void Apply();
    void SetLocalSeat(int seatIndex);

private:
    void OnStart() override { Apply(); }
};

} // namespace Tavelorin::DuveZuva
