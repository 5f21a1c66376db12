/*
 * Gives controls their state colour and their events. Pointer callbacks record flags and select
 * the control; `OnLateUpdate` then turns flags, selection and interactability into one colour and
 * moves the graphic's `StateTint` towards it.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interaction.h"

namespace Tavelorin {

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const CanvasGroup* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable)
            return false;
    return Interactable;
}

void Control::OnPointerDown(PointerEvent&) {
    pressed = true;
    if (IsInteractable()) Interaction::Select(&Object());
}

Graphic* Control::Target() const { return TargetGraphic ? TargetGraphic.Get() : Object().Get<Graphic>(); }

Color Control::StateColor() const {
    // The order is the priority: a disabled control looks disabled even while `pressed` is set,
    // which happens without regard to interactability.
    if (!IsInteractable()) return Colors.Disabled;
    if (pressed) return Colors.Pressed;
    if (Interaction::Selected() == &Object()) return Colors.Selected;
    return hovered ? Colors.Hovered : Colors.Normal;
}

void Control::OnLateUpdate() {
    Graphic* target = Target();
    if (!target) return;
    // A control that has just appeared is in its state at once.
    const bool fades = std::exchange(shown, true) && Colors.FadeDuration > 0;
    // The step is a share of the full 0 to 1 range. With a fade of 0.1 s and a frame of 0.02 s it
    // is 0.2, so a change of 0.22 takes two frames.
    const float step = fades ? Time::UnscaledDelta() / Colors.FadeDuration : 1;
    const Color from = target->StateTint;
    const Color to = StateColor();
    const auto approach = [step](float own, float goal) {
        return std::abs(goal - own) <= step ? goal : MoveTowards(own, goal, step);
    };
    target->StateTint = {approach(from.R, to.R), approach(from.G, to.G), approach(from.B, to.B),
                         approach(from.A, to.A)};
}

void Control::OnDisable() {
    // Clearing `shown` makes the control take its colour at once, without a fade, when it is next
    // enabled.
    pressed = hovered = shown = false;
    if (Graphic* target = Target()) target->StateTint = Color::White;
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Clicked.Raise();
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) Changed.Raise(value);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetOn(!on);
}

void Toggle::OnLateUpdate() {
    Control::OnLateUpdate();
    // Follows the base call, which would overwrite this alpha if the checkmark were also the
    // target graphic.
    if (Checkmark) Checkmark->StateTint.A = on ? 1 : 0;
}

} // namespace Tavelorin
