#pragma once

#include <string_view>

namespace Tavelorin {

class SceneObject;

/// Gives the scene a tune that loops for as long as the scene lasts, and that the Music switch mutes. It plays while
/// the returned object is active.
SceneObject& AddSceneMusic(std::string_view resourcePath, float volume = 0.5f);

} // namespace Tavelorin
