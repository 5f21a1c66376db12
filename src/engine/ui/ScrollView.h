#pragma once

#include "engine/ui/Pointer.h"

namespace Tavelorin {

/// Moves its content by drag and wheel, with some glide, never past the content's ends. `AddScrollView` builds one.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// Its parent is the viewport, which should clip it.
    Ref<SceneObject> Content;
    bool Horizontal = false;
    bool Vertical = true;
    /// Canvas units for one notch of the wheel.
    float WheelStep = 60;

    /// (0, 0) shows the content's bottom-left corner and (1, 1) its top-right one.
    Vec2 Fraction() const;
    /// Lays the content out first, so that text added in this frame counts.
    void ScrollTo(Vec2 fraction);
    void ScrollToTop() { ScrollTo(Align::TopLeft); }
    void ScrollToBottom() { ScrollTo(Align::BottomLeft); }

    void OnDragPrepare(PointerEvent&) override { velocity = {}; }
    void OnDragBegin(PointerEvent&) override { dragging = true; }
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent&) override { dragging = false; }
    void OnWheel(PointerEvent& pointer) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    /// The content's rectangle in the viewport's space.
    Box ContentBox() const;
    void Move(Vec2 by);

    Vec2 velocity;
    Vec2 draggedThisFrame;
    bool dragging = false;
};

} // namespace Tavelorin
