// Bakes the distance fields of the glyphs that the game's texts use, so that no frame waits for them.

#include "engine/text/Glyph.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: tavelorin-bake-font FONT_FILE GLYPH_FILE\n";
        return 2;
    }

    std::u32string codes = U"ЁёÇçĞğİıÖöŞşÜüÂâÎî«»…–—’“”•·×№°⚙←→↑↓∞";
    for (char32_t code = ' '; code <= '~'; ++code) codes += code;
    for (char32_t code = U'А'; code <= U'я'; ++code) codes += code;

    Tavelorin::GlyphFactory factory(arguments[1]);
    std::ofstream baked(arguments[2], std::ios::binary);
    for (const char32_t code : codes)
        if (const auto glyph = factory.Make(code)) glyph->WriteTo(baked);

    if (baked.flush() && baked.tellp() > 0) return 0;
    std::cerr << "cannot bake " << arguments[1] << '\n';
    return 1;
}
