#pragma once

#include <string_view>

namespace Tavelorin {

inline constexpr std::string_view AppName = "Tavelorin";
inline constexpr std::string_view AppIdentifier = "org.tavelorin.game";
inline constexpr std::string_view AppVersion = "1.0.9";
inline constexpr int AppVersionCode = 100009;

} // namespace Tavelorin
