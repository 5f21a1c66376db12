#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace Tavelorin {
namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float GlideRemainder = 0.1f;

} // namespace

Box ScrollView::ContentBox() const { return Content->MapInto(Content->Parent()->Bounds()).Bounds(Content->Bounds()); }

Vec2 ScrollView::Fraction() const {
    const Box view = Content->Parent()->Bounds();
    const Box content = ContentBox();
    const Vec2 hidden = Max(content.Size() - view.Size(), {});
    return {InverseLerp(0, hidden.X, view.Min.X - content.Min.X), InverseLerp(0, hidden.Y, view.Min.Y - content.Min.Y)};
}

void ScrollView::ScrollTo(Vec2 fraction) {
    Layout::Rebuild(*Content);
    velocity = {};
    Move(Content->Parent()->Bounds().PointAt(fraction) - ContentBox().PointAt(fraction));
}

void ScrollView::Move(Vec2 by) {
    if (!Content || !Content->Parent()) return;
    const Box view = Content->Parent()->Bounds();
    const Box content = ContentBox();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        // Content smaller than the view rests where its pivot says.
        const float lowest = view.Max[axis] - content.Max[axis];
        const float highest = view.Min[axis] - content.Min[axis];
        const float step =
            lowest <= highest ? Clamp(by[axis], lowest, highest) : Lerp(highest, lowest, Content->Pivot[axis]);
        if (std::abs(step) > 0.01f) Content->Position[axis] += step;
        if (step != by[axis]) velocity[axis] = 0;
    }
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    const Vec2 delta = Object().LocalToWorld().Inverse().Direction(pointer.Delta);
    draggedThisFrame += delta;
    Move(delta);
}

void ScrollView::OnWheel(PointerEvent& pointer) {
    velocity = {};
    Move((Vertical ? -pointer.Wheel : Vec2(pointer.Wheel.Y - pointer.Wheel.X, 0)) * WheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, dragged / seconds, seconds * 12);
        return;
    }
    velocity *= velocity.Length() < 2 ? 0 : std::pow(GlideRemainder, seconds);
    Move(velocity * seconds);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

} // namespace Tavelorin
