/*
 * Turns input events into callbacks on the objects of the interface. `Dispatch` is the way in:
 * pointer moves, presses and releases first go through `Locate`, which updates position, hit and
 * hover, and then to `Drag`, `Press` or `Release`. Keys and text go to the focused `InputField`.
 * Mouse and touch share the one `state`, which carries a press over to the events that end it.
 */
#include "engine/ui/Interaction.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Stage.h"

namespace Tavelorin {
namespace {

/// How far the pointer may wander, in pixels, before a press becomes a drag.
constexpr float DragThreshold = 10;

struct State {
    PointerEvent Pointer;
    Ref<SceneObject> Selected;
    Ref<SceneObject> Pressed;
    Ref<SceneObject> ClickCandidate;
    /// The object under the pointer and its ancestors.
    std::vector<Ref<SceneObject>> Hovered;
    bool Held = false;
    bool Dragging = false;
    bool TookLastPress = false;
} state;

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
    // Handlers are gathered before any is called, so a callback that adds or removes components
    // does not disturb the walk over them.
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components())
        if (Handler* handler = component->As<Handler>(); handler && component->IsActiveAndEnabled())
            handlers.push_back(handler);
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*callback)(PointerEvent&)) {
    // Handlers share `state.Pointer` by reference, so what one changes lasts: `OnDragPrepare` can
    // turn off `UseDragThreshold` for the drag that follows.
    for (Handler* handler : HandlersOn<Handler>(object)) Guarded([&] { (handler->*callback)(state.Pointer); });
}

void Hover(SceneObject* hit) {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->Parent()) now.push_back(object);
    // The new list is stored before any callback runs. Objects in both lists hear nothing, so
    // moving from one child of a button to another sends the button neither exit nor enter.
    const std::vector<Ref<SceneObject>> before = std::exchange(state.Hovered, now);

    const auto lacks = [](const auto& list, SceneObject* object) {
        return std::find(list.begin(), list.end(), object) == list.end();
    };
    for (SceneObject* object : before)
        if (lacks(now, object)) Send(object, &HoverHandler::OnPointerExit);
    for (SceneObject* object : now)
        if (lacks(before, object)) Send(object, &HoverHandler::OnPointerEnter);
}

void Locate(const InputEvent& event) {
    PointerEvent& pointer = state.Pointer;
    // The delta needs the old position, so it is taken before that is overwritten.
    pointer.Delta = event.Position - pointer.Position;
    pointer.Position = event.Position;
    pointer.IsTouch = event.IsTouch;
    pointer.Hit = Interaction::HitTest(event.Position);
    Hover(pointer.Hit);
}

void Press() {
    PointerEvent& pointer = state.Pointer;
    pointer.PressPosition = pointer.Position;
    pointer.UseDragThreshold = true;
    pointer.Dragged = NearestWith<DragHandler>(pointer.Hit);
    state.Held = true;
    state.TookLastPress = pointer.Hit;
    state.Pressed = NearestWith<PressHandler>(pointer.Hit);
    state.ClickCandidate = NearestWith<ClickHandler>(pointer.Hit);

    // Deselecting comes before `OnPointerDown`, in which a control may select itself. Pressing the
    // object that is already selected keeps the selection.
    if (state.Pressed != state.Selected) Interaction::Select(nullptr);
    Send(state.Pressed.Get(), &PressHandler::OnPointerDown);
    Send(pointer.Dragged.Get(), &DragHandler::OnDragPrepare);
}

void Drag() {
    PointerEvent& pointer = state.Pointer;
    if (!state.Held || !pointer.Dragged || pointer.Delta == Vec2()) return;
    if (!state.Dragging) {
        // After a press at (100, 100), a pointer at (106, 106) is about 8.5 away and can still
        // click; at (108, 108) it is about 11.3 away and the drag begins.
        if (pointer.UseDragThreshold && Distance(pointer.Position, pointer.PressPosition) < DragThreshold) return;
        state.Dragging = true;
        // With no candidate left, the release that ends the drag clicks nothing.
        state.ClickCandidate = nullptr;
        // A button in a scrolling list lets go as the list takes over.
        if (state.Pressed != pointer.Dragged)
            Send(std::exchange(state.Pressed, nullptr).Get(), &PressHandler::OnPointerUp);
        Send(pointer.Dragged.Get(), &DragHandler::OnDragBegin);
    }
    Send(pointer.Dragged.Get(), &DragHandler::OnDrag);
}

void Release() {
    PointerEvent& pointer = state.Pointer;
    // A release without a press, such as one after `LetGo`, does nothing.
    if (!std::exchange(state.Held, false)) return;
    Send(std::exchange(state.Pressed, nullptr).Get(), &PressHandler::OnPointerUp);
    // A click needs the same nearest click handler under the pointer at press and release. If both
    // are null they match too, but `Send` finds no handlers on null.
    if (SceneObject* clicked = NearestWith<ClickHandler>(pointer.Hit); clicked == state.ClickCandidate)
        Send(clicked, &ClickHandler::OnPointerClick);
    if (std::exchange(state.Dragging, false)) {
        // The drop target hears first, while `Dragged` is still set and before the dragged object
        // ends its drag.
        Send(NearestWith<DropHandler>(pointer.Hit), &DropHandler::OnDrop);
        Send(pointer.Dragged.Get(), &DragHandler::OnDragEnd);
    }
    pointer.Dragged = nullptr;
    if (pointer.IsTouch) Hover(nullptr);
}

void LetGo() {
    // Clearing the hit first means that `Release` finds nothing to click or drop on; the pressed
    // and dragged objects still get their up and end callbacks.
    state.Pointer.Hit = nullptr;
    Hover(nullptr);
    Release();
}

} // namespace

SceneObject* Interaction::Selected() { return state.Selected; }

void Interaction::Select(SceneObject* object) { state.Selected = object; }

SceneObject* Interaction::HitTest(Vec2 screenPoint) {
    const std::span<const StagedGraphic> graphics = Stage::Collect();
    // Walks backwards, so where graphics overlap, the one later in the collected order takes the
    // hit.
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        if (graphic->TakesHits && graphic->Clip.Contains(screenPoint) &&
            graphic->ToScreen.Covers(graphic->Bounds, screenPoint))
            return &graphic->Source->Object();
    }
    return nullptr;
}

bool Interaction::TookLastPress() { return state.TookLastPress; }

bool Interaction::IsTyping() { return InputField::Focused(); }

void Interaction::Dispatch(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.What) {
        case PointerMove:
            Locate(event);
            Drag();
            break;
        case PointerDown:
            // A finger may come down while the mouse still holds something.
            if (state.Held) LetGo();
            Locate(event);
            Press();
            break;
        case PointerUp:
            Locate(event);
            Release();
            break;
        case PointerLost: LetGo(); break;
        case Wheel:
            // A wheel event carries its scroll amount in `Position`, so the hit test uses the
            // pointer's last known place instead.
            state.Pointer.Wheel = event.Position;
            Send(NearestWith<WheelHandler>(HitTest(state.Pointer.Position)), &WheelHandler::OnWheel);
            break;
        case KeyDown:
        // Repeats act like presses, so holding Backspace goes on erasing.
        case KeyRepeat:
            if (InputField* field = InputField::Focused()) field->Press(event.Pressed);
            break;
        case Text:
            if (InputField* field = InputField::Focused()) field->Type(event.Text);
            break;
        case KeyUp: break;
    }
}

// Forgets hover, press, drag and selection without sending any exit, up or end callbacks.
void Interaction::Reset() { state = {}; }

} // namespace Tavelorin
