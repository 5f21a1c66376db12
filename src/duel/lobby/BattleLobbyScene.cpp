/*
 * Builds the duel lobby's object tree in code: canvas, backdrop, embers, top bar, music, character
 * figure and character window. It then hands the lobby component its pictures, font and positions.
 * That component makes its own buttons from those settings and finds some of the objects built
 * here by name, so names and nesting are part of the contract between the two.
 */
#include "duel/lobby/BattleLobbyScene.h"

#include "characters/BattleLobbyChar.h"
#include "characters/CharacterScenery.h"
#include "characters/LobbyArt.h"
#include "duel/lobby/BattleLobbyUI.h"
#include "engine/ui/Widgets.h"
#include "shell/LocalizedText.h"
#include "shell/Palette.h"
#include "shell/SceneMusic.h"
#include "shell/ScreenParts.h"
#include "shell/effects/FallingFX.h"

namespace Tavelorin::DadaradAdid {
namespace {

void AddTopBar(SceneObject& canvas) {
    SceneObject& topBar = canvas.CreateChild("TopBar");
    topBar.Centre({0, 416}, {400, 92});
    // BattleLobbyUI looks for the picture to skin at "Bar/Image" under "TopBar", so these names
    // must match its constants.
    AddImage(AddLayer(topBar, "Bar"), "Image").Object().Stretch();
    Label& title = AddLabel(topBar, "Title", "Mahjong Battle", 30, Palette::GoldLight);
    title.Bold = true;
}

BattleLobbyChar& AddFigure(SceneObject& canvas, BattleLobbyUI& lobby) {
    AddIcon(canvas, "Dais", LobbyArt::Load("Dais")).Object().Centre({0, 86}, {563, 598});
    // The name equals the default of openCharacterButtonObjectName, by which the lobby finds the
    // figure to show or hide it.
    SceneObject& figure = AddIcon(canvas, "LobbyCharacterImage", {}).Object();
    figure.Centre({0, 96}, {490, 490});
    figure.Ambient = true;

    SceneObject& plate = LobbyArt::Trim(AddImage(figure, "ChangePlate", Palette::Ink)).Object();
    plate.Centre({0, -262}, {270, 44});
    // The caption starts empty, as LocalizedText is given the key for it.
    LobbyArt::AddHeading(plate, "ChangeHint", "", 25).Object().Add<LocalizedText>("battle.character.change_character");
    // The hint lies partly below the figure, and a tap on it must do what it says.
    plate.Add<Button>().Clicked.Add(&lobby, &BattleLobbyUI::OnClickOpenCharacterCarousel);
    return figure.Add<BattleLobbyChar>();
}

void AddEmbers(SceneObject& canvas) {
    const Flurry embers{.Pictures = {"Effects/Ember"}, .Interval = 0.6f, .Size = {10, 24}, .Drift = 18, .End = -0.4f};
    // Upside down, so that what falls rises.
    AddFlurry(canvas, "Embers", embers).Rotation = 180;
}

} // namespace

void BuildBattleLobbyScene() {
    SceneObject& canvas = CreateExpandingCanvas("Canvas", {1500, 940}).Object();
    AddBackground(canvas, "Background", LobbyArt::Load("Terrace"));
    AddEmbers(canvas);
    AddTopBar(canvas);
    AddSceneMusic("Mahjong/Music/Terrace");

    // Must exist before AddFigure runs, which ties the change plate's click to it.
    auto& lobby = canvas.Add<BattleLobbyUI>();
    // The figure's component is passed on to the character window, so the figure is built first,
    // as the argument of this call.
    lobby.characterCarouselRoot = BuildCharacterWindow(canvas, AddFigure(canvas, lobby));
    lobby.battleLobbyButtonSprite = LobbyArt::Load("BattleLobbyButton");
    lobby.battleLobbyTopBarSprite = LobbyArt::Load("TopBar");
    lobby.battleLobbyMainFont = Fonts::Rounded();
    // Only the heights change; the buttons stay centred. Steps of 86 between buttons 76 high leave
    // gaps of 10. LobbyButtons copies these positions, so a later change does not move a button
    // already built.
    lobby.randomMatchButtonPosition.Y = -236;
    lobby.rankedBattleButtonPosition.Y = -322;
    lobby.localWifiBattleButtonPosition.Y = -408;
    // Below the settings gear.
    lobby.battleProgressPosition.Y = -150;
}

} // namespace Tavelorin::DadaradAdid
