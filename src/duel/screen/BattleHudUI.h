#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// Fills a scene's own panel with the opponent of the launch record, and hides it outside a duel.
class BattleHudUI : public Component {
public:
    Ref<SceneObject> battleHudRoot;
    Ref<Label> opponentNameText, opponentRankTierText, opponentRankPointsText;
    Ref<Image> opponentAvatarImage;
    Sprite defaultAvatarSprite;
    /// By avatar id.
    std::vector<Sprite> avatarSprites;
    std::string rankPointsPrefix = "RP: ";
    std::string fallbackName = "Player";
    std::string fallbackRankTier = "Unranked";

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void ApplyAvatar(std::size_t avatarId);
};

} // namespace Tavelorin::DadaradAdid
