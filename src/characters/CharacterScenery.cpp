/*
 * Builds two pieces of lobby scenery from code: the character window with its ring of cards, and
 * the small corner that shows the chosen character. The functions here only create objects, lay
 * them out and fill in the public fields of components, and those components then do the work at
 * run time. Some parts are passed on by reference, while others are left to be found by object
 * name, so the names are part of the wiring. BuildCharacterWindow hands the same carousel, figure
 * and window to the confirm button's BattlePick.
 */
#include "characters/CharacterScenery.h"

#include "characters/BattleLobbyChar.h"
#include "characters/LobbyArt.h"
#include "characters/MainLobbySelectedCharacterView.h"
#include "characters/carousel/BattleCharacterCircularCarousel.h"
#include "characters/carousel/BattlePick.h"
#include "characters/carousel/CarouselBackgroundOverlay.h"
#include "engine/ui/Widgets.h"
#include "shell/BattlePopupStyle.h"
#include "shell/LocalizedText.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Palette.h"

namespace Tavelorin::DadaradAdid {
namespace {

using LobbyArt::AddHeading;

// The ring, the title and the confirm button share this X, left of the window's middle, to leave
// room for the preview panel. At rest the right-hand neighbour card is centred at -210 + 340 = 130
// and is 300 * 0.82 = 246 wide, so it ends at 253, while the panel begins at 530 - 180 = 350.
constexpr float RingX = -210, RingY = 20;

SceneObject& AddSeal(SceneObject& card, std::string name) {
    // One name serves as both object name and sprite name, so renaming a seal needs a sprite to
    // match.
    SceneObject& seal = AddIcon(card, name, LobbyArt::Load(name)).Object();
    seal.Centre({112, -72}, {52, 52});
    return seal;
}

void AddCard(SceneObject& ring, const std::string& characterId) {
    SceneObject& object = AddButton(ring, "Card_" + characterId, LobbyArt::Load("Ground")).Object();
    // The carousel finds this group again and fades it towards its target, so starting from zero
    // makes the cards fade in.
    object.Add<CanvasGroup>().Alpha = 0;
    AddIcon(object, "Frame", LobbyArt::Load("CardFrame")).Object().Stretch();
    // FindParts looks for "Icon" and "PriceText" by these names, because neither is handed to the
    // card below. The picture and the text stay empty until the card's Refresh fills them.
    AddIcon(object, "Icon", {});
    AddLabel(object, "PriceText", "", 21);

    auto& card = object.Add<BattleCharacterButton>();
    card.characterId = characterId;
    // The carousel scales the card itself, smoothly; the highlight would overrule that.
    card.scaleTarget = AddLabel(object, "NameText", "", 30).Object();
    // These replace the card's default layout values, and the card applies them when it is
    // enabled. The statistics box then spans -209 to -119, which stays inside a card that reaches
    // down to -225.
    card.nameSize = {210, 46};
    card.iconPosition = {0, 28};
    card.statsPosition = {0, -164};
    card.statsSize = {250, 90};
    card.cardBackgroundColor = Color::FromHex(0x12333a);
    card.selectedCardBackgroundColor = Color::FromHex(0x6e1c18);
    card.selectedRoot = AddSeal(object, "SelectedSeal");
    card.lockedRoot = AddSeal(object, "LockedSeal");
    // The veil is created last and covers the frame and the icon. The card's layout later brings
    // the name and price to the front, so "N/A" can still be read over it.
    card.disabledRoot =
        AddImage(object, "DisabledVeil", LobbyArt::Load("Ground"), Color::Black.WithAlpha(0.55f)).Object();
    card.disabledRoot->Stretch();
}

// No reference to these parts is stored or returned, so their object names are what is left to
// find them by.
void AddPreviewPanel(SceneObject& window) {
    SceneObject& panel = AddImage(window, "PreviewPanel", LobbyArt::Load("Panel")).Object();
    panel.Centre({530, -30}, {360, 680});
    AddHeading(panel, "PreviewNameText", "", 42).Object().Centre({0, 286}, {250, 56});
    Image& fighter = AddIcon(panel, "PreviewBattleImage", {});
    fighter.Object().Centre({0, 110}, {280, 280});
    fighter.SetEnabled(false);
    AddLabel(panel, "PreviewStatsText", "", 21).Object().Centre({0, -146}, {290, 210});
    AddLabel(panel, "PreviewPriceText", "", 21).Object().Centre({0, -286}, {240, 56});
}

BattleCharacterCircularCarousel& AddCarousel(SceneObject& window) {
    auto& carousel = window.Add<BattleCharacterCircularCarousel>();
    // At rest the centre card is 300 * 1.24 = 372 wide and its neighbour 246, so their halves take
    // 186 + 123 = 309 of the 340 and leave a gap of 31.
    carousel.spacing = 340;
    carousel.centerScale = 1.24f;
    carousel.sideScale = 0.82f;
    carousel.sideAlpha = 0.7f;
    // With a root of its own the carousel collects just the cards beneath it, and searches the
    // whole scene only if it finds none there.
    carousel.buttonsRoot = window.CreateChild("Cards");
    carousel.buttonsRoot->Position = {RingX, RingY};
    // Each id must match one in the character database. A card without a match shows "N/A" under
    // its veil and takes no taps.
    for (const std::string_view animal : AnimalTypeNames)
        for (const std::string_view gender : GenderNames)
            AddCard(*carousel.buttonsRoot, fmt::format("{}_{}", animal, gender));
    return carousel;
}

Button& AddConfirmButton(SceneObject& window) {
    Button& confirm = AddButton(window, "PickButton", {}, "", 36);
    confirm.Object().Centre({RingX, -346}, {380, 90});
    // The label was created empty because its text comes from this key.
    LabelOf(confirm).Object().Add<LocalizedText>("battle.character.select");
    BattlePopupStyle::ApplyButton(confirm);
    LabelOf(confirm).Typeface = Fonts::Rounded();
    LabelOf(confirm).Bold = true;
    return confirm;
}

} // namespace

SceneObject& BuildCharacterWindow(SceneObject& canvas, BattleLobbyChar& figure) {
    // Invisible, but it takes the swipes that begin between the cards.
    SceneObject& window = AddImage(canvas, "CharasterCarousel", Color::Clear).Object();
    window.Stretch();
    // Switched off before the carousel and cards are added, so their enabling work waits until the
    // window is opened.
    window.SetActive(false);
    auto& backdrop = window.Add<CarouselBackgroundOverlay>();
    backdrop.backgroundImage = LobbyArt::Load("Gallery");
    backdrop.darkness = 1;

    SceneObject& title = AddHeading(window, "CarouselTitle", "", 56).Object();
    title.Centre({RingX, 376}, {800, 76});
    title.Add<LocalizedText>("battle.character.select_character");

    BattleCharacterCircularCarousel& carousel = AddCarousel(window);
    AddPreviewPanel(window);

    // Built after the carousel, because BattlePick needs a reference to it.
    auto& pick = AddConfirmButton(window).Object().Add<BattlePick>();
    pick.carousel = carousel;
    pick.lobbyChar = figure;
    pick.closeWindow = window;
    return window;
}

// No change button is made here. Once a character is chosen the select button hides, and a tap on
// the figure is the remaining way to the duel lobby.
void BuildSelectedCharacterWidget(SceneObject& parent) {
    SceneObject& root = AddLayer(parent, "SelectedCharacter");
    auto& widget = root.Add<MainLobbySelectedCharacterView>();
    AddIcon(root, "Dais", LobbyArt::Load("Dais")).Object().Place(Align::Bottom, {0, 52}, {330, 351});

    widget.lobbyCharacterImage = AddIcon(root, "SelectedCharacterFigure", {});
    widget.lobbyCharacterImage->Object().Size = {310, 310};
    widget.lobbyCharacterImage->Object().Ambient = true;
    // The view anchors the figure to the bottom left. A figure 310 wide in a parent 330 wide,
    // moved in by 10, leaves 10 on either side.
    widget.imageOffsetX = 10;
    widget.imageOffsetY = 88;

    widget.emptyStateRoot = AddHeading(root, "EmptyState", "?", 150).Object();
    widget.emptyStateRoot->Place(Align::Bottom, {0, 140}, {200, 200});
    widget.selectCharacterButton = AddButton(root, "SelectCharacterButton", {}, "", 26);
    widget.selectCharacterButton->Object().Place(Align::Bottom, {}, {270, 92});
    widget.selectCharacterButtonText = LabelOf(*widget.selectCharacterButton);
    MainLobbyButtonStyle::Apply(*widget.selectCharacterButton);
    widget.selectCharacterButtonText->Margin = Edges::Symmetric(30, 8);
    widget.selectCharacterButtonText->Wrap = true;

    // This plate overlaps the select button's place at the bottom. That works because Refresh
    // shows the button only without a character and the plate only with one.
    widget.selectedStateRoot = LobbyArt::Trim(AddImage(root, "SelectedState", Palette::Ink)).Object();
    widget.selectedStateRoot->Place(Align::Bottom, {0, 14}, {240, 54});
    widget.selectedCharacterNameText = AddHeading(*widget.selectedStateRoot, "SelectedCharacterName", "", 32);
    widget.selectedCharacterNameText->Margin = Edges::Symmetric(14, 2);
}

} // namespace Tavelorin::DadaradAdid
