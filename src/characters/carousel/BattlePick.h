#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class BattleCharacterCircularCarousel;
class BattleLobbyChar;

/// The character window's confirm button: selects the centred card and closes the window. It sits beside a `Button`.
class BattlePick : public Component {
public:
    /// These two are any active ones of the scene, unless set.
    Ref<BattleCharacterCircularCarousel> carousel;
    Ref<BattleLobbyChar> lobbyChar;
    Ref<SceneObject> closeWindow;

    /// A character that cannot be selected or bought leaves the window open.
    void Pick();

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
