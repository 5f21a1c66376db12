/*
 * Fills the shared preview panel from one catalogue row. ShowPreview does no searching and skips
 * parts that are unset, so FindPreviewParts has to run first for parts that are found by name.
 */
#include "characters/carousel/CharacterPreviewLinks.h"

#include "characters/BattleCharacterModelView.h"
#include "characters/FindByName.h"
#include "characters/carousel/CharacterCardTexts.h"

namespace Tavelorin::DadaradAdid {
namespace {

template <class T>
void FindWhenMissing(Ref<T>& part, std::string_view name) {
    // A part that is already set is never replaced. One that was not found stays unset and is
    // looked for again on the next call.
    if (!part) part = FindByLooseName<T>(name);
}

} // namespace

void CharacterPreviewLinks::FindPreviewParts() {
    if (!autoFindPreviewUI) return;
    FindWhenMissing(previewNameText, previewNameTextObjectName);
    FindWhenMissing(previewStatsText, previewStatsTextObjectName);
    FindWhenMissing(previewPriceText, previewPriceTextObjectName);
    FindWhenMissing(previewSelectSpriteImage, previewSelectImageObjectName);
    FindWhenMissing(previewLobbySpriteImage, previewLobbyImageObjectName);
    FindWhenMissing(previewBattleSpriteImage, previewBattleImageObjectName);
}

void CharacterPreviewLinks::ShowPreview(const BattleCharacterData& row, std::string priceLine, Color textColor) {
    // The style is applied on every write because the colour may differ from one call to the next.
    // The name label does not pass through here and keeps its own style.
    const auto write = [&](Label* label, std::string text) {
        if (!label) return;
        CharacterCardTexts::ApplyStatsStyle(*label, textColor);
        label->Text = std::move(text);
    };
    // The view is taken by reference, so whatever Link assigns to it stays in the member for the
    // next call.
    const auto draw = [&](Image* image, Ref<BattleCharacterModelView>& view, ModelContext context,
                          const Sprite& sprite) {
        if (image) BattleCharacterModelView::Link(view, *image).ShowOrSprite(&row, context, sprite);
    };

    // Escaping makes a name that contains tag characters show them as text instead of changing the
    // label's formatting.
    if (previewNameText) previewNameText->Text = EscapeRichText(row.LocalizedDisplayName());
    write(previewStatsText, CharacterCardTexts::Sheet(row.Stats));
    write(previewPriceText, std::move(priceLine));
    draw(previewSelectSpriteImage, previewSelectModelView, ModelContext::Profile, row.ProfileSprite);
    draw(previewLobbySpriteImage, previewLobbyModelView, ModelContext::Lobby, row.LobbySprite);
    draw(previewBattleSpriteImage, previewBattleModelView, ModelContext::Battle, row.BattleSprite);
}

} // namespace Tavelorin::DadaradAdid
