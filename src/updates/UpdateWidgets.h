#pragma once

#include "engine/ui/Widgets.h"

/// The look that the update prompt and the chronicles share.
namespace Tavelorin::DadaradAdid::UpdateWidgets {

enum class ButtonTone { Secondary, Close };

SceneObject& CreateWindow(SceneObject& parent, std::string name, Vec2 size);
Label& CreateText(SceneObject& parent, std::string name, std::string text, float fontSize);
Label& CreateTitle(SceneObject& window, std::string text, float fontSize);
/// Its centre lies at `position` from `anchor`.
Button& CreateButton(SceneObject& parent, std::string name, std::string text, ButtonTone tone, Vec2 anchor,
                     Vec2 position, Vec2 size);

} // namespace Tavelorin::DadaradAdid::UpdateWidgets
