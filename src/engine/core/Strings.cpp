#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

#include <utf8proc.h>

namespace Tavelorin {
namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

/// Takes the first character off `text`; a malformed byte gives the replacement character.
char32_t TakeOrReplace(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                        static_cast<utf8proc_ssize_t>(text.size()), &character);
    text.remove_prefix(bytes > 0 ? bytes : 1);
    return bytes > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

int Units(char32_t character) { return character > 0xffff ? 2 : 1; }

std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = map(character);
    return Encode(characters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

} // namespace

bool IsBlank(std::string_view text) {
    while (!text.empty())
        if (!IsWhiteSpace(TakeOrReplace(text))) return false;
    return true;
}

std::string Trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (IsWhiteSpace(TakeOrReplace(text))) continue;
        if (!first) first = start;
        last = text.data();
    }
    return first ? std::string(first, last) : std::string();
}

std::string OrElse(std::string_view text, std::string_view fallback) {
    return std::string(IsBlank(text) ? fallback : text);
}

std::string ToLower(std::string_view text) { return MapCase(text, utf8proc_tolower); }
std::string ToUpper(std::string_view text) { return MapCase(text, utf8proc_toupper); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    for (std::size_t at; !part.empty() && (at = text.find(part)) != text.npos; text.remove_prefix(at + part.size()))
        result.append(text.substr(0, at)).append(replacement);
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        fields.emplace_back(text.substr(0, at));
    fields.emplace_back(text);
    return fields;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

int Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Units(TakeOrReplace(text));
    return units;
}

std::string Truncate(std::string_view text, int limit) {
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty() && (limit -= Units(TakeOrReplace(rest))) >= 0;)
        kept = text.size() - rest.size();
    return std::string(text.substr(0, kept));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeOrReplace(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (char32_t character : text) {
        utf8proc_uint8_t bytes[4];
        result.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(character, bytes));
    }
    return result;
}

bool IsWhiteSpace(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return (character >= '\t' && character <= '\r') || character == 0x85 ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool IsLetterOrDigit(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsControl(char32_t character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_CC; }
bool IsFormat(char32_t character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_CF; }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    while (!pattern.empty()) {
        const bool isPlaceholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                                   pattern[1] - '0' < std::ssize(values);
        result += isPlaceholder ? std::string_view(values[pattern[1] - '0']) : pattern.substr(0, 1);
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

} // namespace Tavelorin
