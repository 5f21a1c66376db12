/*
 * Lays text out and turns the placed glyphs back into a string, so that tags, wrapping and
 * shortening can be compared as plain text. Lines does this for most cases and marks each line
 * change with a bar. The remaining tests look at parsed tints, at the size that fitting settles on
 * and at the glyphs of the fonts.
 */
#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace Tavelorin {
namespace {

/// The placed glyphs, with a bar where a new line begins.
std::string Lines(std::string_view text, const TextStyle& style, Vec2 room = {5000, 5000}) {
    const TextLayout layout = LayOutText(text, style, room);
    std::u32string shown;
    for (std::size_t index = 0; index < layout.Glyphs.size(); ++index) {
        // A line break places no glyph of its own, so a new line is recognised by the change in
        // pen height.
        if (index > 0 && layout.Glyphs[index].Pen.Y != layout.Glyphs[index - 1].Pen.Y) shown += '|';
        shown += layout.Glyphs[index].Shape->Code;
    }
    return Encode(shown);
}

TEST(RichText, OnlyKnownTagsAreTags) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><color=#f00>b</color><size=50%>c</size><mark=#00000080>d</mark>", "abcd"},
        {"1 < 2 <u>x</u> <color=red> <size=0> <b", "1 < 2 <u>x</u> <color=red> <size=0> <b"},
        {"&amp;lt; &lt;b&gt; & </color>", "&lt; <b> & "},
    };
    // The second case holds unknown, invalid and unfinished tags, which stay as text. In the
    // third, "&amp;lt;" is decoded once to "&lt;" and not again to "<", while a closing tag
    // without an opening one vanishes.
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Lines(text, {}), shown);
        EXPECT_EQ(Lines(text, {.RichText = false}), text);
        // Escaped text must come out exactly as it went in, even where it looks like a tag.
        EXPECT_EQ(Lines(EscapeRichText(text), {}), text);
    }
}

TEST(RichText, ClosingATagRestoresTheOneAroundIt) {
    const auto text = ParseText("<color=#f00>a<color=#00f>b</color>c</color>d", {});
    EXPECT_EQ(text[1].Tint, Color::FromHex(0x0000ff));
    EXPECT_EQ(text[2].Tint, Color::FromHex(0xff0000));
    EXPECT_FALSE(text[3].Tint);
}

TEST(TextLayout, WrapsAtBlanksThenInsideWordsAndEndsWithAnEllipsis) {
    // The digits of this face are 0.556 em wide, so five fit.
    TextStyle style{.FontSize = 10};
    // Five digits take 5 × 5.56 = 27.8 of the 30 units and six would take 33.4, so the seven
    // threes split into five and two.
    EXPECT_EQ(Lines("11 22 3333333\n4", style, {30, 100}), "11 22 |33333|33|4");
    style.Overflow = TextOverflow::Ellipsis;
    // The height has room for two lines, and the second gives up digits so that the ellipsis fits
    // the width.
    EXPECT_EQ(Lines("11 22 3333333\n4", style, {30, 25}), "11 22 |333…");
}

TEST(TextLayout, AutoSizeShrinksRatherThanBreakAWord) {
    TextStyle style;
    style.FitBetween(8, 60);
    EXPECT_EQ(LayOutText("1", style, {100, 100}).FontSize, 60);
    // Ten digits are 5.56 em wide, and 100 / 5.56 is just under 18.
    EXPECT_NEAR(LayOutText("1234567890", style, {100, 500}).FontSize, 17.9, 0.25);
    // Even at the smallest size, 8, the word is about 44 wide, so it cannot fit into 10.
    EXPECT_TRUE(LayOutText("1234567890", style, {10, 10}).Overflows);
}

TEST(Fonts, EveryFaceHasEveryAlphabetAndSign) {
    for (const Font* font : {Fonts::Sans(), Fonts::Rounded(), Fonts::Serif()}) {
        for (const char32_t code : std::u32string_view(U"ЁЩъяÇĞİıŞü⚙←→↑↓∞«»Ω")) {
            // A substitute for a missing sign would carry a different code.
            EXPECT_EQ(font->GlyphOf(code).Code, code);
            EXPECT_FALSE(font->GlyphOf(code).Field.empty());
        }
    }
}

} // namespace
} // namespace Tavelorin
