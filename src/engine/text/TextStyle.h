#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace Tavelorin {

class Font;

/// The three faces. Each borrows from a fallback font the glyphs that it lacks.
namespace Fonts {
/// Plain: popups, and the default.
const Font* Sans();
/// Round and friendly: the hub.
const Font* Rounded();
/// Classical: cards and titles.
const Font* Serif();
} // namespace Fonts

/// What happens to text that does not fit its rectangle.
enum class TextOverflow { Spill, Ellipsis };

/// Everything that decides where a text's glyphs go.
struct TextStyle {
    /// Null is `Fonts::Sans()`.
    const Font* Typeface = nullptr;
    float FontSize = 36;
    /// Uses the largest size between the two bounds at which the text fits, instead of `FontSize`.
    bool AutoSize = false;
    float MinFontSize = 18;
    float MaxFontSize = 72;
    /// One of `Align`.
    Vec2 Alignment = Align::Centre;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Spill;
    Edges Margin;
    bool Bold = false;
    /// Extra room between characters and between lines, in hundredths of the font size.
    float CharacterSpacing = 0;
    float LineSpacing = 0;
    /// Reads <b>, <color=#...>, <size=N or N%> and <mark=#...>, and decodes &amp; &lt; &gt;. Turn it off for
    /// text from a player, peer or server, or pass that text through `EscapeRichText`.
    bool RichText = true;

    /// Turns auto-size on.
    void FitBetween(float minSize, float maxSize) {
        AutoSize = true;
        MinFontSize = minSize;
        MaxFontSize = maxSize;
    }

    bool operator==(const TextStyle&) const = default;
};

/// Makes `text` show literally inside rich text.
std::string EscapeRichText(std::string_view text);

} // namespace Tavelorin
