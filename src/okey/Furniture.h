#pragma once

#include "engine/ui/Widgets.h"
#include "shell/Phrase.h"

namespace Tavelorin::DuveZuva {

// What the lobby and the table are both built from.

/// The table speaks Turkish; hints for a newcomer come in the player's language.
using DadaradAdid::Phrase;

/// A picture of the folder "Okey".
Sprite OkeySprite(std::string_view name);

/// A canvas with a background. Gives its middle, 1920 x 1080, which every window shows whole.
SceneObject& CreateStage(std::string_view background);

/// It takes no hits.
SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size);
Label& AddHeading(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size);
Label& AddHint(SceneObject& parent, Phrase hint, float fontSize, Vec2 position, Vec2 size);
Button& AddTableButton(SceneObject& parent, std::string name, std::string_view sprite, std::string caption,
                       Vec2 position, Vec2 size);

/// Keeps the label in the player's language.
void Translate(Label& label, Phrase hint);

} // namespace Tavelorin::DuveZuva
