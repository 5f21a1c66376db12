/*
 * Plays the menu's cloud effects on an overlay of the root canvas. A swallow brings a cloud in
 * from the left, grows it while the button shrinks to nothing and sends it out on the right; the
 * reveal runs from right to left and grows the button back. PrepareCloudFor must succeed before
 * either routine starts, as both need the overlay, the runner and the cloud sprite. Fly and Morph
 * are their shared steps, awaited one after the other and timed by TweenOf.
 */
#include "puzzle/menu/MahjongMenuUI.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float ShortestStep = 0.0001f;

void TakeTaps(SceneObject& button, bool takes) {
    CanvasGroup& group = button.GetOrAdd<CanvasGroup>();
    group.Interactable = group.BlocksHits = takes;
}

} // namespace

void MahjongMenuUI::EnsureOverlay() {
    if (!rootCanvas) return Trace("Root canvas not found");
    // Searched by name first, so repeated calls reuse one layer.
    overlayRoot = rootCanvas->Object().Find(overlayName);
    if (!overlayRoot) overlayRoot = AddLayer(rootCanvas->Object(), overlayName);
    fxRunner = overlayRoot->GetOrAdd<CloudFxRunner>();

    Canvas& overlayCanvas = overlayRoot->GetOrAdd<Canvas>();
    // Sorted above the menu, the overlay must let hits through, or it would cover the buttons
    // beneath.
    overlayCanvas.TakesHits = false;
    overlayCanvas.OverrideSorting = true;
    overlayCanvas.SortingOrder = overlaySortingOrder;
    overlayRoot->BringToFront();
    overlayRoot->SetActive(true);
}

bool MahjongMenuUI::PrepareCloudFor(const Button* button) {
    if (!useCloudEffect || !button || !cloudSprite) return false;
    // Repeated before each effect, which also brings the overlay back to the front. Without a root
    // canvas the runner stays unset and the effect is skipped.
    EnsureOverlay();
    return fxRunner;
}

void MahjongMenuUI::Swallow(Button* button, Action onReveal, Action onComplete) {
    if (PrepareCloudFor(button)) {
        transitionPlaying =
            fxRunner->StartRoutine(PlaySwallow(button->Object(), std::move(onReveal), std::move(onComplete)));
        return;
    }
    if (onReveal) onReveal();
    if (onComplete) onComplete();
}

Routine MahjongMenuUI::PlaySwallow(Ref<SceneObject> button, Action onReveal, Action onComplete) {
    // Only hits are blocked for now; Interactable is dropped after the morph, when the button has
    // no size left.
    button->GetOrAdd<CanvasGroup>().BlocksHits = false;
    const Vec2 meeting = CloudPositionOf(*button);
    // Positions count from the overlay's centre. At a width of 1080 and the default settings the
    // cloud starts at x = -540 - 260 - 220 = -1020 and leaves at 540 + 420 + 900 = 1860.
    const float edge = overlayRoot->Width() / 2;
    const Vec2 exit{edge + cloudAbsorbSize.X + cloudExitOffsetX, meeting.Y};
    const Ref<SceneObject> cloud =
        CreateCloud("AbsorbCloud", {-edge - cloudStartSize.X - cloudStartOffsetX, meeting.Y}, cloudStartSize);

    co_await Fly(cloud, meeting, cloudStartSize, cloudFlyInTime, 1);
    co_await Morph(cloud, cloudAbsorbSize, button, 0, absorbTime);
    TakeTaps(*button, false);
    const Wait hold = useUnscaledTime ? RealSeconds(cloudHoldTime) : Seconds(cloudHoldTime);
    if (cloudHoldTime > 0) co_await hold;

    // Hidden before onReveal runs, so that a reveal which rebuilds the menu, as the reset does,
    // can show the button again.
    button->SetActive(false);
    if (onReveal) onReveal();
    co_await Fly(cloud, exit, cloudAbsorbSize, cloudFlyOutTime, 1);
    cloud->Destroy();
    if (onComplete) onComplete();
}

Routine MahjongMenuUI::PlayStoryReveal() {
    const Ref<SceneObject> button = storyButton->Object();
    // At zero scale the button is invisible but still active, and the panel just shown gets a
    // frame before the button's position is read.
    button->Scale = {};
    TakeTaps(*button, false);
    co_await NextFrame();

    const Vec2 meeting = CloudPositionOf(*button);
    const float edge = overlayRoot->Width() / 2;
    const float direction = reverseRotationOnBackFlight ? -1 : 1;
    const Vec2 exit{-edge - cloudStartSize.X - cloudRevealExitOffsetX, meeting.Y};
    const Ref<SceneObject> cloud =
        CreateCloud("RevealCloud", {edge + cloudAbsorbSize.X + cloudRevealStartOffsetX, meeting.Y}, cloudAbsorbSize);

    co_await Fly(cloud, meeting, cloudAbsorbSize, revealFlyInTime, direction);
    co_await Morph(cloud, cloudStartSize, button, 1, revealTime);
    TakeTaps(*button, true);
    cloud->Size = cloudAbsorbSize;
    co_await Fly(cloud, exit, cloudStartSize, revealFlyOutTime, direction);
    cloud->Destroy();
}

SceneObject& MahjongMenuUI::CreateCloud(std::string name, Vec2 position, Vec2 size) const {
    SceneObject& cloud = AddIcon(*overlayRoot, std::move(name), cloudSprite).Object();
    cloud.Centre(position, size);
    return cloud;
}

Vec2 MahjongMenuUI::CloudPositionOf(const SceneObject& button) const {
    return overlayRoot->ToLocal(button.WorldPosition()) + Vec2(0, cloudYOffset);
}

Routine MahjongMenuUI::Fly(Ref<SceneObject> cloud, Vec2 to, Vec2 endSize, float seconds, float direction) const {
    const Rect start = *cloud;
    for (Tween tween = TweenOf(seconds); tween.Advance(); co_await NextFrame()) {
        // Worked out from the start values each frame, so no error builds up whatever the frame
        // rate.
        cloud->Position = Lerp(start.Position, to, tween.Smooth());
        cloud->Size = Lerp(start.Size, endSize, tween.Smooth());
        // Follows the elapsed time, not the smoothed progress, so the spin stays even: 0.28
        // seconds at 360 degrees a second turn the cloud by about 101 degrees.
        if (rotateCloudWhileMoving) cloud->Rotation = start.Rotation - cloudRotateSpeed * direction * tween.Elapsed();
    }
}

Routine MahjongMenuUI::Morph(Ref<SceneObject> cloud, Vec2 endSize, Ref<SceneObject> button, float endScale,
                             float seconds) const {
    // Both sizes start from where they stand; the button ends at scale 0 in a swallow and at 1 in
    // a reveal.
    const Vec2 startSize = cloud->Size, startScale = button->Scale;
    for (Tween tween = TweenOf(seconds); tween.Advance(); co_await NextFrame()) {
        cloud->Size = Lerp(startSize, endSize, tween.Smooth());
        button->Scale = Lerp(startScale, Vec2::All(endScale), tween.Smooth());
    }
}

Tween MahjongMenuUI::TweenOf(float seconds) const {
    // Times of zero or less are raised, so that a tween has a positive length.
    seconds = std::max(ShortestStep, seconds);
    return useUnscaledTime ? Tween::Unscaled(seconds) : Tween::Scaled(seconds);
}

} // namespace Tavelorin::DadaradAdid
