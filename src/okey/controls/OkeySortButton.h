#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DuveZuva {

class OkeyPlayerSeat;
class OkeyTurnManager;

/// Sorts a hand by number and by colour in turn.
class OkeySortButton : public Component {
public:
    Ref<OkeyTurnManager> TurnManager;
    /// The local seat, unless set.
    Ref<OkeyPlayerSeat> TargetSeat;

    void OnClickSort();
};

} // namespace Tavelorin::DuveZuva
