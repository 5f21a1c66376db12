#pragma once

#include <string_view>

namespace Tavelorin {

/// Gives the scene a tune that loops for as long as the scene lasts, and that the Music switch mutes.
void AddSceneMusic(std::string_view resourcePath, float volume = 0.5f);

} // namespace Tavelorin
