#pragma once

#include <string_view>

/// What a player may type where others read it, or where it names an account.
namespace Tavelorin::Server {

/// Whether the text holds a character that shows nothing of its own, such as a zero-width space or a direction
/// control. With one, a name would pass for another that looks the same, and a message could be blank.
bool HasInvisibleCharacters(std::string_view text);

/// One word, with a name before its first "@" and after it a domain of two labels or more, none of them empty.
bool IsEmailAddress(std::string_view email);

} // namespace Tavelorin::Server
