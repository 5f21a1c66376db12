#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Text is UTF-8 throughout. Nothing here depends on the locale, and malformed input is never an error.
namespace Tavelorin {

/// Empty, or white space only.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
/// `text`, or `fallback` when it is blank.
std::string OrElse(std::string_view text, std::string_view fallback);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);
/// Keeps empty fields: "a||b" has three, "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// The length in 16-bit units, which is how every length limit counts.
int Length(std::string_view text);
/// At most `limit` units of `text`, never cut inside a character.
std::string Truncate(std::string_view text, int limit);

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
bool IsWhiteSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsControl(char32_t character);
/// Shows nothing itself, but joins, parts or turns the characters around it: zero-width spaces and joiners, the
/// byte-order mark, direction controls.
bool IsFormat(char32_t character);

/// A decimal whole number with an optional sign and surrounding white space; none when it does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// "True" or "False", as the logs spell them.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

/// Fills in "{0}", "{1}"... of a pattern known only at run time. A placeholder without a value stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

template <class... Values>
std::string Compose(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

} // namespace Tavelorin
