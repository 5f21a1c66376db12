#pragma once

#include <filesystem>
#include <string_view>

namespace Tavelorin::DadaradAdid::RuntimeFileLogger {

/// Begins "runtime.log", the file by which a fault on a player's device is traced: the device's facts now, and from now
/// on every scene load, memory notice, warning and error. The file only ever grows. A second call does nothing.
void Start();

/// Appends a line, which is in the file when the call returns. A line that cannot be written is lost silently.
void Write(std::string_view message);
std::filesystem::path LogPath();

} // namespace Tavelorin::DadaradAdid::RuntimeFileLogger
