#include "hub/MainScene.h"

#include "characters/CharacterScenery.h"
#include "hub/HubWidgets.h"
#include "hub/calendar/WeeklyRewardButton.h"
#include "hub/cards/ProfileMainView.h"
#include "profile/CurrencyView.h"
#include "shell/CentralPointLayout.h"
#include "shell/CodexSceneButton.h"
#include "shell/LocalizedText.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/SceneNavigator.h"
#include "shell/effects/FallingFX.h"
#include "shell/effects/ProceduralFogUI.h"
#include "shell/effects/UIButtonFX.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Color Ivory = Color::FromHex(0xf7f0dc);
/// The middle of what the two side columns leave free.
constexpr float StageX = -16;

Sprite Picture(std::string_view name) { return Resources::LoadSprite(fmt::format("Hub/{}", name)); }

void BuildTerrace(SceneObject& canvas) {
    AddBackground(canvas, "Background", Picture("Background"));

    ProceduralFogUI& fog = AddLayer(canvas, "LakeFog").Add<ProceduralFogUI>();
    fog.fogCount = 3;
    fog.minY = -220;
    fog.maxY = -60;

    FallingFX& petals = AddLayer(canvas, "Petals").Add<FallingFX>();
    petals.sprites = {Resources::LoadSprite("Effects/PetalPink"), Resources::LoadSprite("Effects/PetalWhite")};
    petals.spawnInterval = 0.9f;
    petals.size = {14, 26};
    petals.horizontalDrift = 24;
    petals.removalPoint = -0.7f;
}

/// A button of its picture's own size, which rests a little dimmed so that it can light up under the pointer.
Button& AddPictureButton(SceneObject& parent, std::string name, const Sprite& picture, Vec2 position) {
    Button& button = AddButton(parent, std::move(name), picture);
    button.Object().Centre(position, picture.Size());
    button.Colors.Normal = button.Colors.Selected = Color::White.Shaded(0.93f);
    button.Colors.Hovered = Color::White;
    return button;
}

Label& AddKeyedCaption(Button& button, std::string key, Vec2 position, Vec2 size, Color color) {
    Label& label = AddHubCaption(button.Object(), "Label", position, size, 38, 20);
    label.Tint = color;
    label.Object().Add<LocalizedText>(std::move(key));
    return label;
}

Button& AddGate(SceneObject& stage, int place, const std::string& game, std::string captionKey) {
    constexpr float Pitch = 296;
    Button& gate = AddPictureButton(stage, game + "Button", Picture("Gate" + game), {(place - 1.5f) * Pitch, -50});
    AddKeyedCaption(gate, std::move(captionKey), {0, -164}, {240, 60}, Ivory).Shadow =
        Label::Backing{Color::Black.WithAlpha(0.6f), 0.02f, 0.06f, {0, -0.05f}};
    UIButtonFX& glitter = gate.Object().Add<UIButtonFX>();
    glitter.useBreath = glitter.useBrightnessPulse = false;
    glitter.sparkleCount = 1;
    glitter.sparkleInset = 70;
    return gate;
}

void BuildStage(SceneObject& canvas) {
    SceneObject& stage = canvas.CreateChild("Stage");
    stage.Position.X = StageX;
    Image& wordmark = AddIcon(stage, "Wordmark", Picture("Wordmark"));
    wordmark.Object().Centre({0, 300}, wordmark.Picture.Size());

    using DuveZuva::SceneNavigator;
    SceneNavigator& navigator = stage.Add<SceneNavigator>();
    AddGate(stage, 0, "Mahjong", "hub.mahjong").Clicked.Add(&navigator, &SceneNavigator::LoadLobbyMahjong);
    AddGate(stage, 1, "Okey", "hub.okey").Clicked.Add(&navigator, &SceneNavigator::LoadLobbyOkey);
    AddGate(stage, 2, "Shooter", "hub.shooter").Object().Add<CodexSceneButton>().sceneName = "Qurnel";
    AddGate(stage, 3, "Blocks", "hub.blocks").Object().Add<CodexSceneButton>().sceneName = "FallingBlocks";

    Button& archive = AddPictureButton(stage, "CodexButton", Picture("ArchiveScroll"), {0, -420});
    AddKeyedCaption(archive, "hub.archive", {40, 3}, {220, 56}, Color::FromHex(0x4a2410));
    archive.Object().Add<CodexSceneButton>();
}

void BuildCharacterCorner(SceneObject& canvas) {
    SceneObject& corner = canvas.CreateChild("CharacterCorner");
    corner.Place(Align::Right, {-32, -50}, {330, 440});
    BuildSelectedCharacterWidget(corner);
}

Label& AddPurse(SceneObject& parent, std::string name, Sprite icon, float x) {
    SceneObject& purse = AddImage(parent, name + "Purse", Picture("Purse")).Object();
    purse.Place(Align::TopRight, {x, -55}, {210, 56});
    AddIcon(purse, "Icon", std::move(icon)).Object().Place(Align::Left, {-8, 0}, {64, 64});
    return AddHubCaption(purse, std::move(name), {22, 0}, {132, 44}, 30, 16);
}

void BuildPurses(SceneObject& canvas) {
    CurrencyView& view = AddLayer(canvas, "Purses").Add<CurrencyView>();
    view.altinText = AddPurse(view.Object(), "Altin", MainLobbyButtonStyle::GoldCurrencySprite(), -416);
    view.ametistText = AddPurse(view.Object(), "Ametist", MainLobbyButtonStyle::AmetistCurrencySprite(), -180);
}

WeeklyRewardWindow& BuildCalendarWindow(SceneObject& canvas) {
    WeeklyRewardWindow& window = canvas.CreateChild("WeeklyRewardWindow").Add<WeeklyRewardWindow>();
    WeeklyRewardWindowVisual& visual = window.visual;
    visual.BackdropColor.A = 0.72f;
    visual.Panel = {Color::White, Picture("Calendar/Panel")};
    visual.FreeButtonSprite = Picture("Calendar/FreeButton");
    visual.AdButtonSprite = Picture("Calendar/AdButton");
    visual.CloseButton.Picture = Picture("Calendar/CloseButton");
    visual.Slots.Locked = {Color::White.Shaded(0.7f), Picture("Calendar/SlotLocked")};
    visual.Slots.Ready.Picture = Picture("Calendar/SlotReady");
    visual.Slots.Current.Picture = Picture("Calendar/SlotCurrent");
    visual.Slots.Claimed.Picture = Picture("Calendar/SlotClaimed");
    return window;
}

void BuildCalendar(Canvas& canvas) {
    using namespace CentralPointLayout;
    const Sprite picture = Picture("Calendar/OpenButton");
    SceneObject& object = AddButton(*ResolveLeftMenuRoot(&canvas), "WeeklyRewardButton", picture).Object();
    SetTopLeft(object, MenuButtonPosition(2), picture.Size());

    WeeklyRewardButton& button = object.Add<WeeklyRewardButton>();
    button.labelText = AddHubCaption(object, "Label", {40, 2}, {170, 72}, 28, 18);
    button.statusDot = AddIcon(object, "StatusDot", Picture("Calendar/Dot"));
    button.statusDot->Object().Place(Align::TopRight, {6, 6}, {32, 32});
    button.window = BuildCalendarWindow(canvas.Object());
    button.window->externalRefreshTargets.Add(&button, &WeeklyRewardButton::Refresh);
}

} // namespace

void BuildMainScene() {
    Canvas& canvas = CreateCanvas("Canvas", {1920, 1080}, 1);
    canvas.Expand = true;
    SceneObject& room = canvas.Object();

    BuildTerrace(room);
    BuildStage(room);
    BuildCharacterCorner(room);
    BuildPurses(room);
    BuildCalendar(canvas);
    AddLayer(room, "ProfileMainView").Add<ProfileMainView>();
}

void MakeRoomForWorldEntry(SceneObject& button) {
    const Ref<SceneObject> archive = button.Parent()->Find("Stage/CodexButton");
    archive->Position = {-StageX, -314};
    archive->Scale = Vec2::All(0.8f);
    button.SetSiblingIndex(archive->Parent()->SiblingIndex() + 1);
}

} // namespace Tavelorin::DadaradAdid
