#pragma once

#include "engine/ui/Pointer.h"

namespace Tavelorin {

/// Moves its content up and down by drag and wheel, with some glide, never past the content's ends. `AddScrollView`
/// builds one.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// Its parent is the viewport, which should clip it.
    Ref<SceneObject> Content;
    /// Canvas units for one notch of the wheel.
    float WheelStep = 60;

    /// 0 shows the content's bottom and 1 its top.
    float Fraction() const;
    /// Lays the content out first, so that text added in this frame counts.
    void ScrollTo(float fraction);
    void ScrollToBottom() { ScrollTo(0); }

    void OnDragPrepare(PointerEvent&) override { velocity = 0; }
    void OnDragBegin(PointerEvent&) override { dragging = true; }
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent&) override { dragging = false; }
    void OnWheel(PointerEvent& pointer) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    /// The content's rectangle in the viewport's space.
    Box ContentBox() const;
    void Move(float by);

    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
};

} // namespace Tavelorin
