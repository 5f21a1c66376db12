#pragma once

#include "engine/ui/Widgets.h"

// What the screens of every game are built from, whatever their look.
namespace Tavelorin {

/// A new root canvas that shows the whole of `reference` in any window, and grows on the axis that has room to spare.
Canvas& CreateExpandingCanvas(std::string name, Vec2 reference, int sortingOrder = 0);

/// Decoration at `position` from the centre of `parent`. It takes no hits.
SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size);

/// One unbroken line of bold serif letters: the game's voice in titles and captions.
Label& AddSerifLine(SceneObject& parent, std::string name, std::string text, float fontSize, Color color);

/// The backdrop of a modal window. It covers `parent`, keeps taps from what lies behind and counts as a `PopupWindow`.
Image& AddBackdrop(SceneObject& parent, std::string name, Color color);
/// A black backdrop that starts hidden.
SceneObject& AddDimmer(SceneObject& parent, std::string name, float opacity);

} // namespace Tavelorin
