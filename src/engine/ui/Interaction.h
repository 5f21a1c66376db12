#pragma once

#include "engine/ui/Pointer.h"

namespace Tavelorin {

struct InputEvent;

/// Delivers input to the interface. It works in every scene, and at time scale 0.
namespace Interaction {

/// The control that was pressed last, or the field that has the focus.
SceneObject* Selected();
void Select(SceneObject* object);

/// The topmost object that takes hits at a point of the screen.
SceneObject* HitTest(Vec2 screenPoint);
/// Whether the latest press landed on something that takes hits, and so was not meant for the world behind it.
bool TookLastPress();
/// Whether a text field has the focus, so that keys are letters and not commands.
bool IsTyping();

void Dispatch(const InputEvent& event);
void Reset();

} // namespace Interaction
} // namespace Tavelorin
