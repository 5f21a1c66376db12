/*
 * Slides two doors shut, loads a scene or runs an action behind them, and slides them apart. A
 * request starts one routine, and while it runs further requests are dropped. The routine moves a
 * single number, the closure, and the layout step turns that into door positions and fade on each
 * late update. The builder at the end makes the objects that the component works on.
 */
#include "shell/DoorFx.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int SortingOrder = 9999;
constexpr Vec2 HalfSealSize{240, 480};

// The pivot is the edge where the doors meet and the anchor is the middle of the screen, so `x` is
// the distance of that edge from the middle, and 0 is shut. The zero height adds nothing to the
// stretch from bottom to top.
void PlaceDoor(SceneObject& door, Vec2 meetingEdge, float width, float x) {
    door.Anchor(Align::Bottom, Align::Top);
    door.Pivot = meetingEdge;
    door.Size = {width, 0};
    door.Position = {x, 0};
}

/// The door stretches with the screen; the seal is a child, so that it stays round.
SceneObject& AddDoor(SceneObject& canvas, const std::string& side, Vec2 meetingEdge) {
    SceneObject& door = AddImage(canvas, side + "Door", Resources::LoadSprite("Doors/" + side + "Door")).Object();
    AddIcon(door, "Seal", Resources::LoadSprite("Doors/" + side + "Seal"))
        .Object()
        .Place(meetingEdge, {}, HalfSealSize);
    return door;
}

} // namespace

void DoorFx::OnCreate() {
    if (!ClaimInstance(I, this)) return;
    if (dontDestroyBetweenScenes) Object().KeepAlive();
    if (!doorCanvas) doorCanvas = Object().GetInChildren<Canvas>();
    Layout();
}

void DoorFx::LoadScene(std::string_view sceneName) {
    if (IsBusy() || IsBlank(sceneName)) return;
    // The name is copied into a string because the routine outlives this call, and the caller's
    // view may not.
    if (IsReady())
        routine = StartRoutine(LoadBehindDoors(std::string(sceneName)));
    else
        Scenes::Load(sceneName);
}

void DoorFx::RunBetweenLevels(std::function<void()> action) {
    if (action && !IsBusy() && IsReady()) routine = StartRoutine(ActBehindDoors(std::move(action)));
}

Routine DoorFx::LoadBehindDoors(std::string sceneName) {
    co_await Close();
    const SceneLoad load = Scenes::Load(sceneName);
    co_await load;
    co_await Open();
}

Routine DoorFx::ActBehindDoors(std::function<void()> action) {
    co_await Close();
    Guarded(action);
    co_await Open();
}

Routine DoorFx::Close() {
    co_await Slide(1, closeDuration);
    if (closedPause > 0) co_await RealSeconds(closedPause);
}

Routine DoorFx::Open() {
    // What is new builds itself and draws its first, slow frames unseen.
    co_await NextFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    co_await Slide(0, openDuration);
}

Routine DoorFx::Slide(float to, float duration) {
    // Starting from the present closure, not from a fixed end, keeps the doors from jumping.
    const float from = closure;
    for (auto tween = Tween::Unscaled(duration); IsReady() && tween.Advance(); co_await NextFrame())
        closure = Lerp(from, to, tween.Smooth());
    // Lands exactly on the target, also when the loop ended early because a door or the canvas has
    // gone.
    closure = to;
}

void DoorFx::Layout() {
    // The fade comes before the ready check, so it works without doors. Half closed, an alpha of
    // 0.15 gives 0.075.
    if (fadeImage) fadeImage->Tint.A = useFade ? fadeClosedAlpha * closure : 0;
    if (!IsReady()) return;
    doorCanvas->OverrideSorting = true;
    doorCanvas->SortingOrder = SortingOrder;
    doorCanvas->TakesHits = false;
    // Of the canvases that share this order, the last in the scene is on top.
    if (IsBusy()) Object().BringToFront();

    // On a canvas 1920 wide, each door is 960 wide. Open, the gap is 960 + 80 = 1040, so the
    // meeting edge rests 80 beyond the screen's edge; half closed it is 520, and closed it is 0.
    const float halfWidth = doorCanvas->Object().Width() / 2;
    const float gap = (halfWidth + hiddenPadding) * (1 - closure);
    PlaceDoor(*leftDoor, Align::Right, halfWidth, -gap);
    PlaceDoor(*rightDoor, Align::Left, halfWidth, gap);
}

DoorFx& BuildDoorCurtain() {
    SceneObject& root = SceneObject::Create("DoorFx");
    SceneObject& canvas = CreateCanvas("DoorCanvas", {1920, 1080}, 1).Object();
    canvas.SetParent(&root);
    Image& fade = AddImage(canvas, "Fade", Color::Clear);
    fade.Object().Stretch();

    // `doorCanvas` is not set here: OnCreate finds it, which needs the canvas to be a child
    // already.
    DoorFx& curtain = root.Add<DoorFx>();
    curtain.fadeImage = fade;
    curtain.leftDoor = AddDoor(canvas, "Left", Align::Right);
    curtain.rightDoor = AddDoor(canvas, "Right", Align::Left);
    return curtain;
}

} // namespace Tavelorin::DadaradAdid
