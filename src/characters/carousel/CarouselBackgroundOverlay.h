#pragma once

#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

/// Dims the whole canvas behind the character window and takes the taps that miss the window. Placed on the window, it
/// shows and hides with it.
class CarouselBackgroundOverlay : public Component {
public:
    /// The window; this object unless set.
    Ref<SceneObject> carouselRoot;
    /// Without a picture the backdrop is black.
    Sprite backgroundImage;
    float darkness = 0.9f;
    bool preserveAspect = false;
    bool createOnAwake = true;
    bool showOnEnable = true;
    bool closeOnBackgroundClick = false;
    bool destroyOnDisable = false;

    void Show();
    void Hide();
    void Toggle() { IsVisible() ? Hide() : Show(); }
    void SetBackground(Sprite picture);
    void SetDarkness(float value);
    bool IsCreated() const { return overlayObject && !overlayObject->IsDestroyed(); }
    bool IsVisible() const { return IsCreated() && overlayObject->IsActive(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnsureOverlay();
    void ApplyVisual() const;
    void MoveOverlayBehindCarousel() const;
    SceneObject& Window() const { return carouselRoot ? *carouselRoot : Object(); }

    Ref<SceneObject> overlayObject;
};

} // namespace Tavelorin::DadaradAdid
