#pragma once

#include "engine/ui/Widgets.h"

/// The pieces of the duel lobby's overlays. Each is placed from the centre of its parent.
namespace Tavelorin::DadaradAdid::PopupParts {

/// Shrinks to fit, and shows its text literally.
Label& AddText(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize,
               Color color = Color::White);

} // namespace Tavelorin::DadaradAdid::PopupParts
