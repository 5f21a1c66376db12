#pragma once

#include <string_view>

namespace Tavelorin::DadaradAdid {

/// How screens change scenes: behind the door curtain when it is ready, otherwise directly. A blank name loads nothing
/// and logs a warning in the name of `caller`.
void LoadSceneWithDoor(std::string_view sceneName, std::string_view caller);

/// Whether a button may go to `sceneName`. A blank name and, unless reloading is allowed, the current scene are refused
/// with a line in the log.
bool IsSceneChangeWanted(std::string_view sceneName, std::string_view caller, bool allowReload);

} // namespace Tavelorin::DadaradAdid
