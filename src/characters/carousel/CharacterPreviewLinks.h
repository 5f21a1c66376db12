#pragma once

#include "characters/BattleCharacterData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

class BattleCharacterModelView;

/// A card's links to the panel that describes one character. Any part may be missing. The cards share the panel, which
/// shows whichever of them wrote last.
class CharacterPreviewLinks {
public:
    Ref<Label> previewNameText, previewStatsText, previewPriceText;
    /// The character in the profile, lobby and battle contexts. A model view is the one on its image unless set.
    Ref<Image> previewSelectSpriteImage, previewLobbySpriteImage, previewBattleSpriteImage;
    Ref<BattleCharacterModelView> previewSelectModelView, previewLobbyModelView, previewBattleModelView;

    /// Looks for each unset part by the name given below.
    bool autoFindPreviewUI = true;
    std::string previewNameTextObjectName = "PreviewNameText";
    std::string previewStatsTextObjectName = "PreviewStatsText";
    std::string previewPriceTextObjectName = "PreviewPriceText";
    std::string previewSelectImageObjectName = "PreviewSelectImage";
    std::string previewLobbyImageObjectName = "PreviewLobbyImage";
    std::string previewBattleImageObjectName = "PreviewBattleImage";

protected:
    void FindPreviewParts();
    void ShowPreview(const BattleCharacterData& row, std::string priceLine, Color textColor);
};

} // namespace Tavelorin::DadaradAdid
