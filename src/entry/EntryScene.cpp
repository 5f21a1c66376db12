#include "entry/EntryScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "entry/EntryArt.h"
#include "entry/ProfileBootstrap.h"
#include "entry/cinematic/EntryCinematicIntro.h"
#include "entry/setup/ProfileSetupUI.h"
#include "mahjong/MahjongMatchService.h"
#include "shell/DoorFx.h"
#include "shell/SceneMusic.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The smallest screen on which the setup window's rows stay clear of each other.
constexpr Vec2 CanvasSize{1620, 1080};

/// Turns its object, to show that the game is at work.
class Spinner : public Component {
    static constexpr float DegreesPerSecond = -150;

    void OnUpdate() override { Object().Rotation = Repeat(DegreesPerSecond * Time::UnscaledNow(), 360); }
};

SceneObject& BuildLoadingPanel(SceneObject& canvas) {
    SceneObject& panel = AddLayer(canvas, "LoadingPanel");
    panel.SetActive(false);
    AddBackground(panel, "Scenery", EntryArt::Load("Backdrop"));
    AddIcon(panel, "Emblem", EntryArt::Load("LoadingEmblem")).Object().Centre({}, {200, 200});
    SceneObject& ring = AddIcon(panel, "Ring", EntryArt::Load("LoadingRing")).Object();
    ring.Centre({}, {300, 300});
    ring.Add<Spinner>();
    return panel;
}

SceneObject& BuildSetupPanel(SceneObject& canvas, ProfileBootstrap& bootstrap) {
    SceneObject& panel = AddLayer(canvas, "ProfileSetupPanel");
    panel.SetActive(false);
    // On the panel, so that it waits for the end of the cinematic.
    AddSceneMusic("Entry/Music").SetParent(&panel);
    auto& screen = AddLayer(panel, "ProfileSetupUI").Add<ProfileSetupUI>();
    screen.bootstrap = bootstrap;
    // Room for a large avatar between its arrows, and for a picture and two lines on each slot.
    screen.layoutTuning = {.leftPaneWidthPercent = 0.45f,
                           .leftPaneWidthRange = {300, 620},
                           .titleHeight = 72,
                           .subtitleHeight = 48,
                           .avatarSizeRange = {260, 300},
                           .slotPreviewAvatarSizeRange = {250, 300},
                           .registerSlotButtonHeight = 96,
                           .loginSlotButtonHeight = 116};
    return panel;
}

CanvasGroup& BuildFade(SceneObject& canvas) {
    SceneObject& fade = AddImage(canvas, "Fade", Color::Black).Object();
    fade.Stretch();
    auto& group = fade.Add<CanvasGroup>();
    group.Alpha = 0;
    return group;
}

} // namespace

void BuildEntryScene() {
    Canvas& canvas = CreateExpandingCanvas("Canvas", CanvasSize);
    BuildDoorCurtain();
    SceneObject::Create("MahjongMatchService").Add<MahjongMatchService>();

    // The audio source is placed here: one added when the cinematic starts would miss the settings' mute scan.
    SceneObject& cinematic = SceneObject::Create("EntryCinematicIntro");
    cinematic.Add<AudioSource>();

    auto& bootstrap = SceneObject::Create("ProfileBootstrap").Add<ProfileBootstrap>();
    bootstrap.entryIntro = cinematic.Add<EntryCinematicIntro>();
    bootstrap.loadingPanel = BuildLoadingPanel(canvas.Object());
    bootstrap.profileSetupPanel = BuildSetupPanel(canvas.Object(), bootstrap);
    bootstrap.fadeGroup = BuildFade(canvas.Object());
}

} // namespace Tavelorin::DadaradAdid
