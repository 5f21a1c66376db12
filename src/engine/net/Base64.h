#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavelorin {

/// The standard alphabet, filled up with "=".
std::string ToBase64(std::string_view bytes);
/// Strict: none for anything that `ToBase64` would not have written.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Tavelorin
