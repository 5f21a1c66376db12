#pragma once

#include "characters/BattleCharacterData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// A card's links to the panel that describes one character. Any part may be missing. The cards share the panel, which
/// shows whichever of them wrote last.
struct CharacterPreviewPanel {
    Ref<Label> NameText, StatsText, PriceText;
    /// The character in the profile, lobby and battle contexts.
    Ref<Image> SelectImage, LobbyImage, BattleImage;

    /// Looks for each unset part by its usual object name, such as "PreviewNameText".
    void FindMissingParts();
    void Show(const BattleCharacterData& row, std::string priceLine, Color textColor) const;
};

} // namespace Tavelorin::DadaradAdid
