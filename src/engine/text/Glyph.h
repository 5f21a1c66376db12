#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

namespace Tavelorin {

/// A character's shape as a distance field. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    static constexpr int FieldPixelsPerEm = 56;
    static constexpr int FieldSpread = 9;
    /// How far from the outline the field still tells distances apart.
    static constexpr float FieldReach = float(FieldSpread) / FieldPixelsPerEm;

    char32_t Code = 0;
    float Advance = 0;
    /// From the centre of the field's first texel to that of its last.
    Box Bounds;
    int Width = 0;
    int Height = 0;
    /// Rows from the bottom up; 128 is the outline, and higher is inside.
    std::vector<std::uint8_t> Field;

    /// The form in which the build bakes glyphs.
    void WriteTo(std::ostream& stream) const;
    static std::optional<Glyph> ReadFrom(std::istream& stream);
};

/// Makes glyphs from a font file, at a millisecond or two each.
class GlyphFactory {
public:
    explicit GlyphFactory(const std::filesystem::path& fontFile);
    ~GlyphFactory();

    /// None when the font lacks the character, or could not be opened.
    std::optional<Glyph> Make(char32_t code);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

} // namespace Tavelorin
