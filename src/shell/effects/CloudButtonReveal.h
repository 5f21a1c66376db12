#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

/// Two clouds fly in from the edges of the screen, meet over a target, and take it with them as they fade. The target
/// stays hidden afterwards.
class CloudButtonReveal : public Component {
public:
    /// The nearest canvas above, unless set.
    Ref<Canvas> rootCanvas;
    Sprite leftCloud;
    Sprite rightCloud;
    Vec2 cloudSize{900, 500};
    /// At 1 both clouds end centred on the target; at 0 they just touch.
    float coverAmount = 1;
    float extraCenterOffset = 20;
    float flyTime = 0.35f;
    float holdTime = 0.05f;
    float buttonHideTime = 0.2f;
    float cloudFadeTime = 0.25f;
    bool useUnscaledTime = true;
    std::string overlayName = "CloudEffectOverlay";
    int sortingOrder = 9999;
    /// For the log only: canvases are sorted by their order alone.
    std::string sortingLayerName = "UI";
    bool debugLogs = true;

    void PlayForButton(Button* targetButton);
    /// Refused while the effect runs. `targetButton` and `onComplete` may be empty.
    void PlayForTarget(SceneObject* target, Button* targetButton, std::function<void()> onComplete);

private:
    void OnCreate() override;
    void OnDisable() override;

    void EnsureOverlay();
    Routine EffectRoutine(Ref<SceneObject> target, std::function<void()> onComplete);
    Routine AnimateFly(Vec2 target);
    Routine AnimateTargetHide(Ref<SceneObject> target);
    Routine AnimateCloudHide();
    Image& CreateCloud(std::string name, const Sprite& picture);
    void DestroyClouds();
    Tween TweenOf(float seconds) const { return useUnscaledTime ? Tween::Unscaled(seconds) : Tween::Scaled(seconds); }
    void Trace(std::string_view message) const;

    Ref<SceneObject> overlayRoot;
    Ref<Image> left;
    Ref<Image> right;
    RoutineHandle effect;
    bool isPlaying = false;
};

} // namespace Tavelorin::DadaradAdid
