/*
 * Finds a glyph through a chain of sources: the baked ones, then the font file, then the fallback
 * face, and at the end a replacement mark. What a font finds itself is cached in it, behind const
 * methods.
 */
#include "engine/text/Font.h"

#include "engine/resources/Resources.h"
#include "engine/text/TextStyle.h"

#include <fstream>

namespace Tavelorin {
namespace {

constexpr char32_t ReplacementMark = 0xfffd;

const Font fallbackFont("Fallback", 1, nullptr);
const Font sans("Sans", 1, &fallbackFont);
const Font rounded("Rounded", 0.94f, &fallbackFont);
const Font serif("Serif", 1.1f, &fallbackFont);

} // namespace

const Font* Fonts::Sans() { return &sans; }
const Font* Fonts::Rounded() { return &rounded; }
const Font* Fonts::Serif() { return &serif; }

std::filesystem::path Font::File(std::string_view extension) const {
    return (Resources::Folder() / "fonts" / name).concat(extension);
}

const Glyph& Font::Keep(Glyph glyph) const {
    // Scaled once, on the way into the cache: an advance of 0.5 em in Rounded is kept as 0.47.
    glyph.Advance *= scale;
    glyph.Bounds = {glyph.Bounds.Min * scale, glyph.Bounds.Max * scale};
    // An unordered_map keeps references to its elements valid as it grows.
    return glyphs[glyph.Code] = std::move(glyph);
}

const Glyph& Font::GlyphOf(char32_t code) const {
    if (!std::exchange(bakedGlyphsRead, true)) {
        std::ifstream baked(File(".glyphs"), std::ios::binary);
        while (std::optional<Glyph> glyph = Glyph::ReadFrom(baked)) Keep(std::move(*glyph));
    }
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;

    if (!factory) factory = std::make_unique<GlyphFactory>(File(".font"));
    if (std::optional<Glyph> made = factory->Make(code)) return Keep(std::move(*made));
    if (fallback) return fallback->GlyphOf(code);
    // Reached only at the end of the fallback chain. A missing mark becomes a blank, half an em
    // wide before scaling, which ends the recursion.
    return code == ReplacementMark ? Keep({code, 0.5f}) : GlyphOf(ReplacementMark);
}

} // namespace Tavelorin
