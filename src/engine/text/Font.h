#pragma once

#include "engine/text/Glyph.h"

#include <string>
#include <unordered_map>

namespace Tavelorin {

/// A face of the resources' "fonts" folder. The common glyphs are baked by the build; the rest are made when first
/// seen.
class Font {
public:
    /// `scale` evens out faces that look smaller or larger than others at one size.
    Font(std::string name, float scale, const Font* fallback)
        : name(std::move(name)), scale(scale), fallback(fallback) {}

    /// Its own glyph, or the fallback's, or a replacement mark. The reference stays valid.
    const Glyph& GlyphOf(char32_t code) const;

private:
    const Glyph& Keep(Glyph glyph) const;
    std::filesystem::path File(std::string_view extension) const;

    std::string name;
    float scale;
    const Font* fallback;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    mutable std::unique_ptr<GlyphFactory> factory;
    mutable bool bakedGlyphsRead = false;
};

} // namespace Tavelorin
