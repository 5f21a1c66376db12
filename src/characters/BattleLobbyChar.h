#pragma once

#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

class BattleCharacterModelView;

/// The selected character's figure in the duel lobby: its model, or else its sprite.
class BattleLobbyChar : public Component {
public:
    /// These two are on the same object, unless set.
    Ref<Image> target;
    Ref<BattleCharacterModelView> modelView;
    bool preserveAspect = true;
    /// Keeps the image hidden while the character services are missing, until a pick is confirmed.
    bool hideOnStart = true;
    bool useSelectSpriteIfLobbySpriteMissing = true;

    void Refresh();
    void ConfirmAndRefresh();
    void HideNow();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void OnDisable() override;

    bool isConfirmed = false;
};

} // namespace Tavelorin::DadaradAdid
