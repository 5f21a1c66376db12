/*
 * Keeps a list of the open popup windows and fades out the floating widgets that one of them, or
 * the moving doors, would meet.
 */
#include "shell/FloatingWidget.h"

#include "engine/core/Time.h"
#include "shell/DoorFx.h"

#include <ranges>

namespace Tavelorin::DadaradAdid {
namespace {

/// Over before a closing door reaches the corners.
constexpr float FadeSeconds = 0.1f;

} // namespace

bool PopupWindow::Covers(const SceneObject& object) {
    for (const PopupWindow* window : std::views::reverse(opened)) {
        // With windows A, B and C opened in that order, asking about B tests C and stops, so A
        // beneath it does not count.
        if (&window->Object() == &object) break;
        if (!window->Area().Intersection(object.WorldBounds()).IsEmpty()) return true;
    }
    return false;
}

void PopupWindow::OnDisable() { std::erase(opened, this); }

Box PopupWindow::Area() const {
    const Box bounds = Object().WorldBounds();
    // A margin of 0.1 on a width of 1000 leaves the middle 800.
    return Box::Around(bounds.Centre(), bounds.Size() * (1 - 2 * clearMargin));
}

void FloatingWidget::OnEnable() {
    group = Object().GetOrAdd<CanvasGroup>();
    // The alpha is set at once here, so a widget enabled under a window does not flash before
    // fading.
    group->BlocksHits = !IsInTheWay();
    group->Alpha = group->BlocksHits ? 1 : 0;
}

void FloatingWidget::OnLateUpdate() {
    group->BlocksHits = !IsInTheWay();
    group->Alpha = MoveTowards(group->Alpha, group->BlocksHits ? 1.f : 0.f, Time::UnscaledDelta() / FadeSeconds);
}

bool FloatingWidget::IsInTheWay() const { return DoorFx::AreDoorsMoving() || PopupWindow::Covers(Object()); }

} // namespace Tavelorin::DadaradAdid
