#pragma once

#include "engine/ui/Widgets.h"

namespace Tavelorin::DuveZuva {

// What the lobby and the table are both built from.

inline constexpr Color Gold = Color::FromHex(0xf6dc8c);
inline constexpr Color Parchment = Color::FromHex(0xefe2c0);

/// The table speaks Turkish; hints for a newcomer come in the player's language.
struct Hint {
    std::string_view Russian, English, Turkish;
};

/// A picture of the folder "Okey".
Sprite OkeySprite(std::string_view name);

/// A canvas with a background. Gives its middle, 1920 x 1080, which every window shows whole.
SceneObject& CreateStage(std::string_view background);

/// It takes no hits.
SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size);
Label& AddHeading(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size);
Label& AddHint(SceneObject& parent, Hint hint, float fontSize, Vec2 position, Vec2 size);
Button& AddTableButton(SceneObject& parent, std::string name, std::string_view sprite, std::string caption,
                       Vec2 position, Vec2 size);

/// Keeps the label in the player's language.
void Translate(Label& label, Hint hint);

} // namespace Tavelorin::DuveZuva
