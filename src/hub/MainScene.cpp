/*
 * Assembles the hub on a canvas of 1920 by 1080, with one builder for each part. The background
 * goes in first so that the stage, the character corner, the purses and the profile card lie over
 * it. Gates are wired as they are created, either to a SceneNavigator method or through a scene
 * name on a CodexSceneButton. MakeRoomForWorldEntry runs on the finished scene and finds the
 * archive by its path, so the object names Stage and CodexButton must stay as they are.
 */
#include "hub/MainScene.h"

#include "characters/CharacterScenery.h"
#include "hub/HubWidgets.h"
#include "hub/calendar/CalendarScenery.h"
#include "hub/cards/ProfileMainView.h"
#include "profile/CurrencyView.h"
#include "shell/CentralPointLayout.h"
#include "shell/CodexSceneButton.h"
#include "shell/LocalizedText.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Palette.h"
#include "shell/SceneMusic.h"
#include "shell/SceneNavigator.h"
#include "shell/ScreenParts.h"
#include "shell/effects/FallingFX.h"
#include "shell/effects/ProceduralFogUI.h"
#include "shell/effects/UIButtonFX.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Vec2 CanvasSize{1920, 1080};
/// The middle of what the two side columns leave free.
constexpr float StageX = -16;

Sprite Picture(std::string_view name) { return Resources::LoadSprite(fmt::format("Hub/{}", name)); }

/// On an object as wide as the canvas: lets it grow a little on a screen that is wider than the reference.
class GrowWithWidth : public Component {
    static constexpr float MaxScale = 1.14f;

    // The factor is the width divided by 1920, held between 1 and 1.14. A width of 2112 gives 1.1,
    // a width of 2400 would give 1.25 and is held at 1.14, and anything narrower than the
    // reference stays at 1.
    void OnResize() override { Object().Scale = Vec2::All(Clamp(Object().Width() / CanvasSize.X, 1, MaxScale)); }
};

void BuildTerrace(SceneObject& canvas) {
    AddBackground(canvas, "Background", Picture("Background"));

    ProceduralFogUI& fog = AddLayer(canvas, "LakeFog").Add<ProceduralFogUI>();
    fog.Object().Ambient = true;
    fog.fogCount = 3;
    fog.minY = -220;
    fog.maxY = -60;

    AddFlurry(canvas, "Petals",
              {.Pictures = {"Effects/PetalPink", "Effects/PetalWhite"},
               .Interval = 0.9f,
               .Size = {14, 26},
               .Drift = 24,
               .End = -0.7f});
}

/// A button of its picture's own size, which rests a little dimmed so that it can light up under the pointer.
Button& AddPictureButton(SceneObject& parent, std::string name, const Sprite& picture, Vec2 position) {
    Button& button = AddButton(parent, std::move(name), picture);
    // The size comes from the picture, so new art of another size also changes the area that can
    // be tapped.
    button.Object().Centre(position, picture.Size());
    // Selected has the same shade as Normal, so a button that stays selected after a click does
    // not stay lit.
    button.Colors.Normal = button.Colors.Selected = Color::White.Shaded(0.93f);
    button.Colors.Hovered = Color::White;
    return button;
}

Label& AddKeyedCaption(Button& button, std::string key, Vec2 position, Vec2 size, Color color) {
    Label& label = AddHubCaption(button.Object(), "Label", position, size, 38, 20);
    label.Tint = color;
    // The label is created empty and only its key is given here, so the caption follows the
    // localized text.
    label.Object().Add<LocalizedText>(std::move(key));
    return label;
}

// The game's name serves twice: "Okey" gives the object OkeyButton and the picture Hub/GateOkey. A
// new gate therefore needs a picture named in the same way.
Button& AddGate(SceneObject& gates, int place, const std::string& game, std::string captionKey) {
    constexpr float Pitch = 296;
    // Subtracting 1.5 centres a row of four: places 0 to 3 land at -444, -148, 148 and 444.
    // Another number of gates needs another middle value.
    Button& gate = AddPictureButton(gates, game + "Button", Picture("Gate" + game), {(place - 1.5f) * Pitch, -50});
    AddKeyedCaption(gate, std::move(captionKey), {0, -164}, {240, 60}, Palette::Ivory).Shadow =
        Label::Backing{Color::Black.WithAlpha(0.6f), 0.02f, 0.06f, {0, -0.05f}};
    UIButtonFX& glitter = gate.Object().Add<UIButtonFX>();
    glitter.useBreath = glitter.useBrightnessPulse = false;
    glitter.sparkleCount = 1;
    glitter.sparkleInset = 70;
    return gate;
}

void BuildStage(SceneObject& canvas) {
    SceneObject& stage = AddLayer(canvas, "Stage");
    // Shifts the wordmark, the gates and the archive together. MakeRoomForWorldEntry counts on
    // this offset when it centres the archive.
    stage.Position.X = StageX;
    Image& wordmark = AddIcon(stage, "Wordmark", Picture("Wordmark"));
    wordmark.Object().Centre({0, 310}, wordmark.Picture.Size());

    SceneObject& gates = AddLayer(stage, "Gates");
    // Sits on the layer of the gates and not on the stage, so the wordmark and the archive keep
    // their size on wide screens.
    gates.Add<GrowWithWidth>();
    using DuveZuva::SceneNavigator;
    SceneNavigator& navigator = stage.Add<SceneNavigator>();
    AddGate(gates, 0, "Mahjong", "hub.mahjong").Clicked.Add(&navigator, &SceneNavigator::LoadLobbyMahjong);
    AddGate(gates, 1, "Okey", "hub.okey").Clicked.Add(&navigator, &SceneNavigator::LoadLobbyOkey);
    AddGate(gates, 2, "Shooter", "hub.shooter").Object().Add<CodexSceneButton>().sceneName = "Qurnel";
    AddGate(gates, 3, "Blocks", "hub.blocks").Object().Add<CodexSceneButton>().sceneName = "FallingBlocks";

    Button& archive = AddPictureButton(stage, "CodexButton", Picture("ArchiveScroll"), {0, -420});
    AddKeyedCaption(archive, "hub.archive", {40, 3}, {220, 56}, Color::FromHex(0x4a2410));
    // Sets no scene name, so the component's own default applies, unlike the two gates above that
    // name theirs.
    archive.Object().Add<CodexSceneButton>();
}

void BuildCharacterCorner(SceneObject& canvas) {
    SceneObject& corner = canvas.CreateChild("CharacterCorner");
    corner.Place(Align::Right, {-36, -50}, {330, 440});
    BuildSelectedCharacterWidget(corner);
}

Label& AddPurse(SceneObject& parent, std::string name, Sprite icon, float x) {
    SceneObject& purse = AddImage(parent, name + "Purse", Picture("Purse")).Object();
    purse.Place(Align::TopRight, {x, -55}, {210, 56});
    // The icon is 64 high on a purse 56 high, so it stands out beyond the purse's edges.
    AddIcon(purse, "Icon", std::move(icon)).Object().Place(Align::Left, {-8, 0}, {64, 64});
    // The last use of the name, so it can be moved from here. The purse's own object name was made
    // from it above.
    return AddHubCaption(purse, std::move(name), {22, 0}, {132, 44}, 30, 16);
}

void BuildPurses(SceneObject& canvas) {
    CurrencyView& view = AddLayer(canvas, "Purses").Add<CurrencyView>();
    // The two offsets are 236 apart and a purse is 210 wide, which leaves a gap of 26 between
    // them.
    view.altinText = AddPurse(view.Object(), "Altin", MainLobbyButtonStyle::GoldCurrencySprite(), -416);
    view.ametistText = AddPurse(view.Object(), "Ametist", MainLobbyButtonStyle::AmetistCurrencySprite(), -180);
}

/// The card moves these parts into its own layout, and builds the rest.
void BuildProfileCard(SceneObject& canvas) {
    SceneObject& card = AddLayer(canvas, "ProfileMainView");
    auto& view = card.Add<ProfileMainView>();
    view.avatarImage = AddIcon(card, "Avatar", {});
    view.nameText = AddLabel(card, "NameText", "", 52);
    view.titleText = AddLabel(card, "TitleText", "", 28);
    view.rankText = AddLabel(card, "RankText", "", 28);
}

} // namespace

void BuildMainScene() {
    Canvas& canvas = CreateExpandingCanvas("Canvas", CanvasSize);
    SceneObject& room = canvas.Object();

    BuildTerrace(room);
    BuildStage(room);
    BuildCharacterCorner(room);
    BuildPurses(room);
    // Takes the canvas itself, because the calendar looks up the left menu's root from it. The row
    // constant keeps the button in its place within that column.
    BuildRewardCalendar(canvas, CentralPointLayout::MenuButtonPosition(CentralPointLayout::CalendarRow));
    BuildProfileCard(room);
    AddSceneMusic("Hub/Music");
}

void MakeRoomForWorldEntry(SceneObject& button) {
    // The search starts at the button's parent, so the button has to be a sibling of Stage, and
    // the scene must already be built.
    const Ref<SceneObject> archive = button.Parent()->Find("Stage/CodexButton");
    // The stage is shifted by -16, so an offset of +16 inside it brings the archive back to the
    // middle of the screen, 14 above the bottom edge. Its own size is passed back in, so only the
    // anchor and the offset change.
    archive->Place(Align::Bottom, {-StageX, 14}, archive->Size);
    archive->Scale = Vec2::All(0.8f);
    // One place after the stage: if the stage is at index 3, the button goes to 4. It then lies
    // over the stage but below the siblings that follow.
    button.SetSiblingIndex(archive->Parent()->SiblingIndex() + 1);
}

} // namespace Tavelorin::DadaradAdid
