#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tavelorin {

class Font;
class SceneObject;

/// What the asset build has made, by resource path ("Mahjong/Sprites/RuButton"). A path is a key in a table, never part
/// of a file name. Asking is cheap, since pictures and sounds are read when first used; a missing one gives nothing.
namespace Resources {

/// The sprite of a picture. Of a sheet: the sub-sprite called `name`, or else the first.
Sprite LoadSprite(std::string_view path, std::string_view name = {});
/// The sub-sprites of the sheet at `path`, or else the sprites of every picture in the folder `path`, by name.
std::vector<Sprite> LoadSprites(std::string_view path);

AudioClipPtr LoadSound(std::string_view path);
const Font* LoadFont(std::string_view path);

/// A data file: where it lies, or what it holds.
std::optional<std::filesystem::path> FileOf(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);

/// Gives `path` an object template. `build` fills it in when it is first asked for; it lives as long as the engine.
void DefineTemplate(std::string_view path, void (*build)(SceneObject& root));
SceneObject* LoadTemplate(std::string_view path);

/// The folder "resources" beside the executable.
const std::filesystem::path& Folder();

} // namespace Resources
} // namespace Tavelorin
