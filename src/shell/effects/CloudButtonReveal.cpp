/*
 * Plays a staged effect on an overlay layer of the canvas. One routine awaits the stages in turn:
 * the clouds fly in, hold, the target shrinks and fades, and then the clouds do the same. The
 * overlay, the two cloud images and the playing flag are shared between that routine and the
 * methods that start and stop it. Disabling the component stops the routine and removes the clouds
 * at whatever stage they are.
 */
#include "shell/effects/CloudButtonReveal.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

std::string Describe(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.X, point.Y); }

} // namespace

void CloudButtonReveal::OnCreate() {
    if (!rootCanvas) rootCanvas = Object().GetInParents<Canvas>();
    EnsureOverlay();
    Trace("Creation complete");
}

void CloudButtonReveal::OnDisable() {
    effect.Stop();
    DestroyClouds();
}

void CloudButtonReveal::EnsureOverlay() {
    if (!rootCanvas) return Trace("EnsureOverlay failed: rootCanvas is null");
    // A layer of this name already on the canvas is reused, so repeated plays do not pile up
    // overlays.
    overlayRoot = rootCanvas->Object().Find(overlayName);
    if (!overlayRoot) {
        overlayRoot = AddLayer(rootCanvas->Object(), overlayName);
        Trace("Overlay created");
    }
    Canvas& overlayCanvas = overlayRoot->GetOrAdd<Canvas>();
    // The overlay is sorted above the rest of the screen, so it must not take the hits meant for
    // what lies beneath.
    overlayCanvas.TakesHits = false;
    overlayCanvas.OverrideSorting = true;
    overlayCanvas.SortingOrder = sortingOrder;
    overlayRoot->BringToFront();
    overlayRoot->SetActive(true);
    Trace(fmt::format("Overlay ready. sortingOrder={0}, sortingLayer={1}", sortingOrder, sortingLayerName));
}

void CloudButtonReveal::PlayForButton(Button* targetButton) {
    if (!targetButton) return Trace("PlayForButton aborted: targetButton is null");
    PlayForTarget(&targetButton->Object(), targetButton, {});
}

void CloudButtonReveal::PlayForTarget(SceneObject* target, Button* targetButton, std::function<void()> onComplete) {
    if (isPlaying) return Trace("PlayForTarget aborted: already playing");
    if (!target) return Trace("PlayForTarget aborted: target is null");
    if (!leftCloud || !rightCloud) return Trace("PlayForTarget aborted: cloud sprites missing");
    EnsureOverlay();
    if (!overlayRoot) return Trace("PlayForTarget aborted: overlay not ready");
    // Every check comes before this line, so a refused call leaves the button usable.
    if (targetButton) targetButton->Interactable = false;
    // The handle is kept so that OnDisable can stop the effect midway.
    effect = StartRoutine(EffectRoutine(target, std::move(onComplete)));
}

Routine CloudButtonReveal::EffectRoutine(Ref<SceneObject> target, std::function<void()> onComplete) {
    isPlaying = true;
    Trace("EffectRoutine start");
    left = CreateCloud("Cloud_Left", leftCloud);
    right = CreateCloud("Cloud_Right", rightCloud);

    // The clouds are children of the overlay, so the target's world position is first turned into
    // the overlay's own coordinates.
    co_await AnimateFly(overlayRoot->ToLocal(target->WorldPosition()));
    const Wait hold = useUnscaledTime ? RealSeconds(holdTime) : Seconds(holdTime);
    if (holdTime > 0) co_await hold;
    // The target may have been destroyed during the flight or the hold; the clouds then fade
    // without it.
    if (target) co_await AnimateTargetHide(target);
    co_await AnimateCloudHide();

    // The clouds are gone and the playing flag is cleared before the callback runs, so onComplete
    // may itself start the next play.
    DestroyClouds();
    Trace("EffectRoutine complete");
    if (onComplete) onComplete();
}

Routine CloudButtonReveal::AnimateFly(Vec2 target) {
    // Half the overlay plus a whole cloud width puts the clouds fully outside. With an overlay
    // 1920 wide and clouds of 900 they start 1860 from the centre, their inner edges 450 beyond
    // the border.
    const float offScreen = overlayRoot->Width() / 2 + cloudSize.X;
    // The distance of each cloud's centre from the target at the end. With a width of 900 and an
    // extra offset of 20, a coverAmount of 0.5 gives 225 - 20 = 205, while 1 gives -20, which is
    // raised to 0 so that the clouds do not cross over.
    const Vec2 gap{std::max(cloudSize.X / 2 * (1 - coverAmount) - extraCenterOffset, 0.f), 0};
    const Vec2 startLeft{-offScreen, target.Y};
    const Vec2 startRight{offScreen, target.Y};
    Trace("Target local position: " + Describe(target));
    Trace(fmt::format("StartLeft={}, StartRight={}", Describe(startLeft), Describe(startRight)));
    Trace(fmt::format("TargetLeft={}, TargetRight={}", Describe(target - gap), Describe(target + gap)));

    const auto place = [&](float progress) {
        left->Object().Position = Lerp(startLeft, target - gap, progress);
        right->Object().Position = Lerp(startRight, target + gap, progress);
    };
    Trace("AnimateFly start");
    for (auto tween = TweenOf(flyTime); tween.Advance(); co_await NextFrame()) place(tween.Progress());
    // Sets the exact end position, whatever progress the last frame of the loop had reached.
    place(1);
    Trace("AnimateFly complete");
}

Routine CloudButtonReveal::AnimateTargetHide(Ref<SceneObject> target) {
    Trace("AnimateTargetHide start");
    const Ref<CanvasGroup> group = target->GetOrAdd<CanvasGroup>();
    // The fade starts from the target's own scale and alpha, so one that is already half
    // transparent does not jump to full first.
    const Vec2 scale = target->Scale;
    const float alpha = group->Alpha;
    // The group is tested again after every frame, because the target can be destroyed while this
    // routine waits.
    for (auto tween = TweenOf(buttonHideTime); group && tween.Advance(); co_await NextFrame()) {
        target->Scale = scale * (1 - tween.Progress());
        group->Alpha = alpha * (1 - tween.Progress());
    }
    if (group) {
        target->Scale = {};
        group->Alpha = 0;
        // The target's object stays active, so its group is switched off to keep the invisible
        // button from taking input.
        group->Interactable = group->BlocksHits = false;
    }
    Trace("AnimateTargetHide complete");
}

Routine CloudButtonReveal::AnimateCloudHide() {
    Trace("AnimateCloudHide start");
    for (auto tween = TweenOf(cloudFadeTime); tween.Advance(); co_await NextFrame()) {
        // Both clouds share one progress value, so they fade and shrink in step.
        left->Tint.A = right->Tint.A = 1 - tween.Progress();
        left->Object().Scale = right->Object().Scale = Vec2::All(1 - tween.Progress());
    }
    Trace("AnimateCloudHide complete");
}

Image& CloudButtonReveal::CreateCloud(std::string name, const Sprite& picture) {
    Image& cloud = AddIcon(*overlayRoot, std::move(name), picture);
    cloud.Object().Size = cloudSize;
    Trace("Cloud created: " + cloud.Name());
    return cloud;
}

// Serves both the normal end and an early stop, so either cloud may be absent. Clearing the flag
// here lets a new play start after the component was disabled midway.
void CloudButtonReveal::DestroyClouds() {
    if (left) left->Object().Destroy();
    if (right) right->Object().Destroy();
    isPlaying = false;
}

void CloudButtonReveal::Trace(std::string_view message) const {
    if (debugLogs) Log::Info("[CloudButtonReveal:{}] {}", Name(), message);
}

} // namespace Tavelorin::DadaradAdid
