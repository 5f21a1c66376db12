/*
 * Lays out mutated markup in one label that is reused for all inputs, then escapes the same text
 * and checks that it reads as plain text.
 */
#include "engine/core/Strings.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widgets.h"
#include "fuzz/Fuzz.h"

namespace Tavelorin {
namespace {

TEST_F(Fuzz, RichText) {
    const std::vector<Sample> samples = {
        {"<b>Mira</b>: привет, ığüş &lt;3 &amp; 😀"},
        {"<size=150%>Big <size=12>small</size></size>\n\n<color=#d4a543>gold <mark=#00000080>marked</mark></color>"},
        {"Averyveryverylongwordthatmustbebroken and\tsome short ones\r\n<size=40>a</size> "},
    };
    const Vec2 sizes[] = {{400, 120}, {60, 30}, {0, 0}, {2000, 10}, {-5, 800}};

    Play("scene Codex");
    Label& label = AddLabel(CreateCanvas("Canvas", {1600, 720}, 1).Object(), "Text", "", 30);
    std::size_t turn = 0;
    const auto layOut = [&](const Sample& input) {
        // Size, overflow, wrapping and automatic sizing change at different intervals, so they
        // meet in varying combinations.
        ++turn;
        label.Text = input.Text;
        label.Object().Place(Align::Centre, {}, sizes[turn % std::size(sizes)]);
        label.Overflow = TextOverflow(turn / 3 % 3);
        label.Wrap = turn % 4 > 0;
        label.AutoSize = turn % 7 == 0;
        const Vec2 size = label.Arranged().Size;
        EXPECT_TRUE(std::isfinite(size.X) && std::isfinite(size.Y));

        // No text that a stranger sends can get a tag past the escaping.
        label.Text = EscapeRichText(input.Text);
        // Decoding and encoding again puts malformed UTF-8 into the form expected of the label,
        // and carriage returns are not expected back.
        EXPECT_EQ(label.PlainText(), Replace(Encode(Decode(input.Text)), "\r", ""));
        // Puts the markup back, so that the paint which may follow draws it and not the escaped
        // text.
        label.Text = input.Text;
        return true;
    };
    Attack({samples, layOut, [&] { GetPlayer().GetEngine().Paint(); }});
}

} // namespace
} // namespace Tavelorin
