#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Tavelorin {

/// The colours by which a control multiplies its graphic.
struct StateColors {
    Color Normal;
    Color Hovered{0.96f, 0.96f, 0.96f};
    Color Pressed{0.78f, 0.78f, 0.78f};
    Color Selected{0.96f, 0.96f, 0.96f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float FadeDuration = 0.1f;

    /// No change of colour in any state.
    static constexpr StateColors None() {
        return {Color::White, Color::White, Color::White, Color::White, Color::White};
    }
};

/// What buttons, toggles and text fields share: a state, and a graphic that shows it.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    bool Interactable = true;
    /// The graphic on the same object, unless set.
    Ref<Graphic> TargetGraphic;
    StateColors Colors;

    /// `Interactable`, and no group above it says otherwise.
    bool IsInteractable() const;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent&) override { pressed = false; }
    void OnPointerEnter(PointerEvent&) override { hovered = true; }
    void OnPointerExit(PointerEvent&) override { hovered = false; }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    Color StateColor() const;

    bool pressed = false;
    bool hovered = false;
    bool shown = false;
};

class Button : public Control, public ClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(PointerEvent&) override;
};

class Toggle : public Control, public ClickHandler {
public:
    Event<bool> Changed;
    /// Shown while the toggle is on.
    Ref<Graphic> Checkmark;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value) { on = value; }

    void OnPointerClick(PointerEvent&) override;

private:
    void OnLateUpdate() override;

    bool on = false;
};

} // namespace Tavelorin
