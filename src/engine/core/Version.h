#pragma once

#include <string>
#include <string_view>

namespace Tavelorin {

inline constexpr std::string_view AppName = "Tavelorin";
inline constexpr std::string_view AppIdentifier = "org.tavelorin.game";
/// The project's version, as the build names it.
extern const std::string_view AppVersion;
inline constexpr int AppVersionCode = 100009;

/// What each of our programs prints for `--version`.
std::string VersionLine();

} // namespace Tavelorin
