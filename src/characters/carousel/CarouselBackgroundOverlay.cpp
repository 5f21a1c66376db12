/*
 * Keeps one full-canvas backdrop directly behind the window's branch of the canvas. Every way of
 * showing it goes through EnsureOverlay, which finds or builds the object and stores it in
 * overlayObject. The setters only store their value until that object exists, and ApplyVisual
 * copies the stored values onto its image later.
 */
#include "characters/carousel/CarouselBackgroundOverlay.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

constexpr const char* OverlayName = "CarouselBackgroundOverlay_Auto";

void CarouselBackgroundOverlay::OnCreate() {
    if (createOnAwake) EnsureOverlay();
}

void CarouselBackgroundOverlay::OnEnable() {
    if (showOnEnable) Show();
}

void CarouselBackgroundOverlay::OnDisable() {
    // Once destroyed, the overlay no longer counts as created, so the next Show goes through
    // EnsureOverlay again.
    if (destroyOnDisable && IsCreated())
        overlayObject->Destroy();
    else
        Hide();
}

void CarouselBackgroundOverlay::OnDestroy() {
    if (IsCreated()) overlayObject->Destroy();
}

void CarouselBackgroundOverlay::Show() {
    EnsureOverlay();
    if (!IsCreated()) return;
    ApplyVisual();
    overlayObject->SetActive(true);
    MoveOverlayBehindCarousel();
}

void CarouselBackgroundOverlay::Hide() {
    if (IsCreated()) overlayObject->SetActive(false);
}

void CarouselBackgroundOverlay::SetBackground(Sprite picture) {
    backgroundImage = std::move(picture);
    ApplyVisual();
}

void CarouselBackgroundOverlay::SetDarkness(float value) {
    darkness = Clamp01(value);
    ApplyVisual();
}

void CarouselBackgroundOverlay::EnsureOverlay() {
    if (IsCreated()) return;
    const Canvas* canvas = Object().GetInParents<Canvas>();
    // overlayObject stays unset here, so Show gives up quietly and a later call searches for a
    // canvas again.
    if (!canvas) return Log::Warning("[CarouselBackgroundOverlay] Parent Canvas not found.");

    overlayObject = canvas->Object().Find(OverlayName);
    if (!overlayObject) {
        Button& backdrop = AddButton(canvas->Object(), OverlayName, {});
        backdrop.Colors = StateColors::None();
        backdrop.Clicked.Add(this, [this] {
            if (closeOnBackgroundClick) Window().SetActive(false);
        });
        overlayObject = backdrop.Object();
        overlayObject->Stretch();
    }
    ApplyVisual();
    MoveOverlayBehindCarousel();
}

void CarouselBackgroundOverlay::ApplyVisual() const {
    Image* image = IsCreated() ? overlayObject->Get<Image>() : nullptr;
    if (!image) return;
    image->Picture = backgroundImage;
    image->Fit = preserveAspect ? ImageFit::KeepAspect : ImageFit::Stretch;
    // The alpha is the darkness in both cases: at 0.9 a picture is drawn in its own colours at 90%
    // opacity, and without one the canvas is covered by 90% black.
    image->Tint = (backgroundImage ? Color::White : Color::Black).WithAlpha(darkness);
    image->TakesHits = true;
}

void CarouselBackgroundOverlay::MoveOverlayBehindCarousel() const {
    // Starting from the last place keeps the window's index valid during the move. With A, window,
    // B, overlay, moving to index 1 gives A, overlay, window, B. An overlay that began before the
    // window would shift it down on leaving and land in front of it.
    overlayObject->BringToFront();
    for (const SceneObject* branch : overlayObject->Parent()->Children())
        if (Window().IsWithin(*branch)) overlayObject->SetSiblingIndex(branch->SiblingIndex());
}

} // namespace Tavelorin::DadaradAdid
