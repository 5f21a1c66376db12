/*
 * Splits a text into characters that carry their own style, applying tags and entities on the way
 * when the style allows it. The decoded text is walked once; a recognised tag changes the set of
 * open tags and yields no character, while an unrecognised one stays as plain text. Escaping
 * prepares a text whose special characters are to be shown as they are.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

namespace Tavelorin {
namespace {

// Counts both brackets. A '<' with no '>' within this many characters is taken literally.
constexpr std::size_t LongestTag = 24;
constexpr std::pair<std::u32string_view, char32_t> Entities[] = {{U"&amp;", '&'}, {U"&lt;", '<'}, {U"&gt;", '>'}};

/// The tags that are open, innermost last.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : style(style) {}

    /// False when what stands between the angle brackets is no tag.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);

        // A flag and not a stack: one closing tag ends bold however often it was opened.
        if (tag == "b" || tag == "/b") return bold = tag == "b", true;
        if (name == "color") return Open(colors, Color::Parse(value));
        if (name == "mark") return Open(marks, Color::Parse(value));
        if (name == "size") return Open(scales, ParseScale(value));
        if (tag == "/color") return Close(colors);
        if (tag == "/mark") return Close(marks);
        if (tag == "/size") return Close(scales);
        return false;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, Top(scales).value_or(1), bold || style.Bold, Top(colors), Top(marks)};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open still counts as a tag and vanishes from the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    template <class T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::optional<float> ParseScale(std::string_view value) const {
        const bool isPercent = value.ends_with('%');
        const std::optional<int> number = ParseInt(value.substr(0, value.size() - isPercent));
        if (!number || *number <= 0 || *number > 1000) return std::nullopt;
        // "150%" gives 1.5, as does "30" at a font size of 20. Nested sizes do not multiply, since
        // Style() uses the innermost alone.
        return *number / (isPercent ? 100 : std::max(style.FontSize, 1.f));
    }

    const TextStyle& style;
    bool bold = false;
    std::vector<Color> colors;
    std::vector<Color> marks;
    std::vector<float> scales;
};

} // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, const TextStyle& style) {
    const std::u32string decoded = Decode(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(decoded.size());
    OpenTags tags(style);

    for (std::u32string_view rest = decoded; !rest.empty();) {
        char32_t code = rest[0];
        std::size_t used = 1;
        if (style.RichText && code == '<') {
            const std::size_t end = rest.substr(0, LongestTag).find('>');
            if (end != rest.npos && tags.Apply(Encode(rest.substr(1, end - 1)))) {
                rest.remove_prefix(end + 1);
                continue;
            }
        } else if (style.RichText && code == '&') {
            for (const auto& [entity, meaning] : Entities) {
                // The character that an entity stands for is not looked at again, so an escaped
                // '<' never opens a tag.
                if (!rest.starts_with(entity)) continue;
                code = meaning;
                used = entity.size();
            }
        }
        // Dropped so that a line end of "\r\n" yields one character.
        if (code != '\r') characters.push_back(tags.Style(code));
        rest.remove_prefix(used);
    }
    return characters;
}

std::string EscapeRichText(std::string_view text) {
    // The innermost call runs first: '&' has to be replaced before the other two add their own.
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

} // namespace Tavelorin
