#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

/// The pointer as a handler sees it. Positions are screen pixels; `SceneObject::ToLocal` converts them.
struct PointerEvent {
    Vec2 Position;
    /// Since the last event.
    Vec2 Delta;
    Vec2 PressPosition;
    /// Notches of the wheel.
    Vec2 Wheel;
    bool IsTouch = false;
    /// Clear it in `OnDragPrepare` to begin the drag with the first movement.
    bool UseDragThreshold = true;
    /// The topmost object under the pointer.
    Ref<SceneObject> Hit;
    /// The object whose drag handlers have, or would have, this press.
    Ref<SceneObject> Dragged;
};

// A component hears of the pointer by also deriving from one of these. An event goes to the nearest object, from the
// one that was hit upwards, that has an enabled handler of its kind, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release on the same object, with no drag between them.
    virtual void OnPointerClick(PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the others, this reaches every ancestor of the object under the pointer.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// At the press, before any movement.
    virtual void OnDragPrepare(PointerEvent&) {}
    virtual void OnDragBegin(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    /// After the pointer-up and the drop, in the same frame.
    virtual void OnDragEnd(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    virtual void OnDrop(PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace Tavelorin
