/*
 * Keeps the hub's character corner in step with the selected character and the interface language.
 * While enabled, the view follows the selection service and the language event, and both lead to
 * Refresh, which rewrites the texts, the figure and the visibility of each part that is present.
 * Taps on the buttons or the figure end in OpenBattleLobby, which loads the lobby scene and
 * selects nothing itself.
 */
#include "characters/MainLobbySelectedCharacterView.h"

#include "characters/BattleCharacterModelView.h"
#include "characters/BattleCharacterSelectionService.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {

void MainLobbySelectedCharacterView::OnCreate() {
    for (Button* button : {selectCharacterButton.Get(), changeCharacterButton.Get()})
        if (button) button->Clicked.Add(this, &MainLobbySelectedCharacterView::OpenBattleLobby);
    if (lobbyCharacterImage && openSelectionByLobbyCharacterClick) MakeFigureTappable();
}

void MainLobbySelectedCharacterView::OnEnable() {
    BattleCharacterSelectionService::Follow(this, &MainLobbySelectedCharacterView::Refresh);
    AppSettings::OnLanguageChanged.Add(this, &MainLobbySelectedCharacterView::Refresh);
    // Changes made while the view was disabled were not heard, so it catches up here.
    Refresh();
}

void MainLobbySelectedCharacterView::OnDisable() {
    BattleCharacterSelectionService::Unfollow(this);
    AppSettings::OnLanguageChanged.RemoveAll(this);
}

void MainLobbySelectedCharacterView::OpenBattleLobby() {
    if (loadSceneOnClick && !IsBlank(battleLobbySceneName)) Scenes::Load(battleLobbySceneName);
}

void MainLobbySelectedCharacterView::Refresh() {
    const BattleCharacterData* row = BattleCharacterSelectionService::Selected();
    if (lobbyCharacterImage) ShowFigure(row);

    if (selectedCharacterNameText)
        selectedCharacterNameText->Text = row ? EscapeRichText(row->LocalizedDisplayName()) : emptyNameText;
    if (selectCharacterButtonText)
        selectCharacterButtonText->Text =
            GameLocalization::TextOr("battle.character.select_character", selectButtonTextValue);
    if (changeCharacterButtonText)
        changeCharacterButtonText->Text =
            GameLocalization::TextOr("battle.character.change_character", changeButtonTextValue);

    SetActive(selectCharacterButton, !row);
    if (changeCharacterButton) RefreshChangeButton(row);
    SetActive(emptyStateRoot, !row);
    SetActive(selectedStateRoot, row);
}

void MainLobbySelectedCharacterView::ShowFigure(const BattleCharacterData* row) {
    // Without a character the sprite stays empty. An empty result, for either reason, gives way to
    // the fallback sprite below.
    const Sprite own = !row ? Sprite() : useSelectSpriteIfLobbySpriteMissing ? row->DisplaySprite() : row->LobbySprite;
    lobbyCharacterImage->Fit = preserveAspect ? ImageFit::KeepAspect : ImageFit::Stretch;
    auto& view = BattleCharacterModelView::Link(lobbyCharacterModelView, *lobbyCharacterImage);
    view.ShowOrSprite(row, ModelContext::Lobby, own ? own : fallbackLobbySprite);
    PlaceFigure();
}

// The order matters, since each step works on the size left by the one before, and the offset
// comes last because anchoring resets the position. With limits of 420 x 420, a figure of 840 x
// 630 is scaled by min(0.5, 0.67, 1) = 0.5 to 420 x 315.
void MainLobbySelectedCharacterView::PlaceFigure() {
    SceneObject& figure = lobbyCharacterImage->Object();
    if (anchorToBottomLeft) figure.Place(Align::BottomLeft, {}, figure.ActualSize());
    // The image is disabled while a model shows, and the picture's size then has no bearing on the
    // figure.
    if (useNativeSize && lobbyCharacterImage->IsEnabled()) figure.SetActualSize(lobbyCharacterImage->Picture.Size());
    if (limitSize) {
        // The floor of 1 keeps a figure of zero size from causing a division by zero.
        const Vec2 size = Max(figure.ActualSize(), Vec2::All(1));
        figure.SetActualSize(size * std::min({maxWidth / size.X, maxHeight / size.Y, 1.f}));
    }
    figure.Position = {imageOffsetX, imageOffsetY};
}

void MainLobbySelectedCharacterView::MakeFigureTappable() {
    SceneObject& figure = lobbyCharacterImage->Object();
    if (!lobbyCharacterClickButton) lobbyCharacterClickButton = figure.GetOrAdd<Button>();
    Button& button = *lobbyCharacterClickButton;
    button.Colors = StateColors::None();
    button.Interactable = true;
    button.Clicked.Add(this, &MainLobbySelectedCharacterView::OpenBattleLobby);
    // The figure's own image is switched off while a model shows, so it cannot take the taps.
    AddImage(figure, "CharacterHitArea", Color::Clear).Object().Stretch();
}

void MainLobbySelectedCharacterView::RefreshChangeButton(bool hasCharacter) {
    SceneObject& object = changeCharacterButton->Object();
    const bool holdsFigure = lobbyCharacterImage && lobbyCharacterImage->Object().IsWithin(object);
    // When the figure lies inside the change button, switching the button off would hide the
    // figure as well. The button then stays active, and the lines below remove just its look and,
    // without a character, its response to taps.
    object.SetActive(holdsFigure || (hasCharacter && !hideExplicitCharacterButtons));
    if (!holdsFigure) return;

    changeCharacterButton->Interactable = hasCharacter;
    changeCharacterButton->Colors = StateColors::None();
    if (Graphic* look = changeCharacterButton->TargetGraphic) {
        look->TakesHits = true;
        look->Tint.A = hideExplicitCharacterButtons ? 0 : 1;
    }
    // The character's name may also lie inside the button, and it must stay visible when the
    // captions are hidden.
    for (Label* caption : object.GetAllInChildren<Label>())
        if (caption != selectedCharacterNameText) caption->Object().SetActive(!hideExplicitCharacterButtons);
}

} // namespace Tavelorin::DadaradAdid
