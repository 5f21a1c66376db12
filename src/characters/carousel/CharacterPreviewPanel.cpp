/*
 * Writes one catalogue row into whichever labels and images of the panel are set. The panel keeps
 * only links to the parts, so Show can be const although it changes what they display.
 * FindMissingParts should come first when links are left to be found by name.
 */
#include "characters/carousel/CharacterPreviewPanel.h"

#include "characters/BattleCharacterModelView.h"
#include "characters/FindByName.h"
#include "characters/carousel/CharacterCardTexts.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Fills only an empty link, so parts assigned by hand take precedence and repeated calls are
// harmless to them.
template <class T>
void FindWhenMissing(Ref<T>& part, std::string_view name) {
    if (!part) part = FindByLooseName<T>(name);
}

} // namespace

void CharacterPreviewPanel::FindMissingParts() {
    FindWhenMissing(NameText, "PreviewNameText");
    FindWhenMissing(StatsText, "PreviewStatsText");
    FindWhenMissing(PriceText, "PreviewPriceText");
    FindWhenMissing(SelectImage, "PreviewSelectImage");
    FindWhenMissing(LobbyImage, "PreviewLobbyImage");
    FindWhenMissing(BattleImage, "PreviewBattleImage");
}

void CharacterPreviewPanel::Show(const BattleCharacterData& row, std::string priceLine, Color textColor) const {
    const auto write = [&](Label* label, std::string text) {
        if (!label) return;
        CharacterCardTexts::ApplyStatsStyle(*label, textColor);
        label->Text = std::move(text);
    };
    const auto draw = [&](Image* image, ModelContext context, const Sprite& sprite) {
        // The model view lives on the image's own object: the first draw adds it and later draws
        // reuse it, so no link to it is stored here.
        if (image) image->Object().GetOrAdd<BattleCharacterModelView>().ShowOrSprite(&row, context, sprite);
    };

    if (NameText) NameText->Text = EscapeRichText(row.LocalizedDisplayName());
    write(StatsText, CharacterCardTexts::Sheet(row.Stats));
    write(PriceText, std::move(priceLine));
    draw(SelectImage, ModelContext::Profile, row.ProfileSprite);
    draw(LobbyImage, ModelContext::Lobby, row.LobbySprite);
    draw(BattleImage, ModelContext::Battle, row.BattleSprite);
}

} // namespace Tavelorin::DadaradAdid
