#pragma once

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"

/// Labels and buttons in the hub's theme, shared by its windows.
namespace Tavelorin::DadaradAdid {

/// One bold line in the main font, left-aligned, that shrinks to `minSize` and is then cut with an ellipsis.
void StyleHubLabel(Label& label, float minSize);
Label& AddHubLabel(SceneObject& parent, std::string name, float fontSize, float minSize, Color color = Color::White);

/// The same, centred at `position` from the centre of `parent`.
Label& AddHubCaption(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize, float minSize);

/// The standard button with a centred "Label". Its picture fills any width; `height` sets the scale of its ends.
Button& AddHubButton(SceneObject& parent, std::string name, float height, float fontSize, float minFontSize);

/// A hidden layer that dims the whole of `parent` and is itself a button, for closing by a tap beside the window.
Button& AddModalOverlay(SceneObject& parent, std::string name, float dimming);

/// A button without an action or a pressed look: taps on the window stop here instead of reaching the overlay.
Image& AddModalWindow(SceneObject& overlay, std::string name);

} // namespace Tavelorin::DadaradAdid
