#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace Tavelorin {
namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float GlideRemainder = 0.1f;
/// How quickly the speed of a glide follows that of the drag, a second.
constexpr float DragFollowRate = 12;
constexpr float RestingSpeed = 2;
/// Rounding must not keep a still list moving.
constexpr float SmallestStep = 0.01f;

} // namespace

Box ScrollView::ContentBox() const { return Content->MapInto(Content->Parent()->Bounds()).Bounds(Content->Bounds()); }

float ScrollView::Fraction() const {
    const Box view = Content->Parent()->Bounds();
    const Box content = ContentBox();
    return InverseLerp(0, std::max(content.Height() - view.Height(), 0.f), view.Min.Y - content.Min.Y);
}

void ScrollView::ScrollTo(float fraction) {
    Layout::Rebuild(*Content);
    velocity = 0;
    Move(Content->Parent()->Bounds().PointAt({0, fraction}).Y - ContentBox().PointAt({0, fraction}).Y);
}

void ScrollView::Move(float by) {
    if (!Content || !Content->Parent()) return;
    const Box view = Content->Parent()->Bounds();
    const Box content = ContentBox();
    const float lowest = view.Max.Y - content.Max.Y;
    const float highest = view.Min.Y - content.Min.Y;
    // Content lower than the view rests where its pivot says.
    const float step = lowest <= highest ? Clamp(by, lowest, highest) : Lerp(highest, lowest, Content->Pivot.Y);
    if (std::abs(step) > SmallestStep) Content->Position.Y += step;
    if (step != by) velocity = 0;
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    const float delta = Object().LocalToWorld().Inverse().Direction(pointer.Delta).Y;
    draggedThisFrame += delta;
    Move(delta);
}

void ScrollView::OnWheel(PointerEvent& pointer) {
    velocity = 0;
    Move(-pointer.Wheel.Y * WheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, dragged / seconds, seconds * DragFollowRate);
        return;
    }
    velocity *= std::abs(velocity) < RestingSpeed ? 0 : std::pow(GlideRemainder, seconds);
    Move(velocity * seconds);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

} // namespace Tavelorin
