#pragma once

#include "engine/ui/Widgets.h"
#include "shell/LocalizedText.h"
#include "shell/Phrase.h"

/// The look that the puzzle's two scenes share. Positions count from the parent's centre.
namespace Tavelorin::DadaradAdid::PuzzleStyle {

inline constexpr Color Lacquer = Color::FromHex(0x8c1c18);
inline constexpr Color Ink = Color::FromHex(0x2a2418);

/// Gives a text in the current language.
using Wording = std::function<std::string()>;
Wording Words(Phrase phrase);
/// An entry of the shared text table.
Wording Words(std::string key);

Sprite Picture(std::string_view name);
SceneObject& CreateScreen();
SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view picture, Vec2 position, Vec2 size);

/// One line that shrinks to fit. Without a wording the caller supplies the text.
Label& AddText(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize, Color color,
               Wording wording = nullptr);
/// Large gilded letters that read over any scenery.
Label& AddHeading(SceneObject& parent, Vec2 position, Vec2 size, float fontSize, Wording wording);
Button& AddTextButton(SceneObject& parent, std::string name, std::string_view picture, Vec2 position, Vec2 size,
                      Wording wording);

} // namespace Tavelorin::DadaradAdid::PuzzleStyle
