/*
 * Takes the version from the build and formats it for the programs' `--version` line.
 */
#include "engine/core/Version.h"

#include <fmt/format.h>

namespace Tavelorin {

constinit const std::string_view AppVersion = TAVELORIN_VERSION;

std::string VersionLine() { return fmt::format("{} {} ({})", AppName, AppVersion, AppVersionCode); }

} // namespace Tavelorin
