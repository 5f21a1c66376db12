/*
 * Makes glyphs with FreeType and moves them to and from the baked form. A character is rendered to
 * a plain bitmap at a fixed size, that bitmap is turned into a distance field, and pixel measures
 * are converted to ems. A baked glyph is a fixed-size header followed by the field's bytes, whose
 * count follows from the header.
 */
#include "engine/text/Glyph.h"

#include <istream>
#include <ostream>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Tavelorin {
namespace {

/// Hands the fixed-size members to `transfer`, in the order of the baked form.
template <class Self, class Transfer>
void TransferHeader(Self& glyph, Transfer transfer) {
    // Raw bytes in this order, for writing and reading alike; changing a member's type or place
    // makes existing baked files unreadable.
    transfer(glyph.Code);
    transfer(glyph.Advance);
    transfer(glyph.Bounds);
    transfer(glyph.Width);
    transfer(glyph.Height);
}

/// Scores need digits of one height, which a face with old-style figures keeps under names of their own.
FT_UInt IndexOf(FT_Face face, char32_t code) {
    constexpr const char* liningDigits[] = {"zero.lnum", "one.lnum", "two.lnum",   "three.lnum", "four.lnum",
                                            "five.lnum", "six.lnum", "seven.lnum", "eight.lnum", "nine.lnum"};
    // For '7' this asks for "seven.lnum"; index 0 means that the face has no such name, and the
    // ordinary lookup follows.
    const FT_UInt lining = code >= '0' && code <= '9' ? FT_Get_Name_Index(face, liningDigits[code - '0']) : 0;
    return lining ? lining : FT_Get_Char_Index(face, code);
}

} // namespace

void Glyph::WriteTo(std::ostream& stream) const {
    TransferHeader(*this,
                   [&](const auto& value) { stream.write(reinterpret_cast<const char*>(&value), sizeof value); });
    stream.write(reinterpret_cast<const char*>(Field.data()), std::ssize(Field));
}

std::optional<Glyph> Glyph::ReadFrom(std::istream& stream) {
    Glyph glyph;
    TransferHeader(glyph, [&](auto& value) { stream.read(reinterpret_cast<char*>(&value), sizeof value); });
    if (!stream) return std::nullopt;
    glyph.Field.resize(std::size_t(glyph.Width) * glyph.Height);
    stream.read(reinterpret_cast<char*>(glyph.Field.data()), std::ssize(glyph.Field));
    return stream ? std::optional(std::move(glyph)) : std::nullopt;
}

struct GlyphFactory::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
};

GlyphFactory::GlyphFactory(const std::filesystem::path& fontFile) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->Library) || FT_New_Face(face->Library, fontFile.c_str(), 0, &face->Handle)) return;
    // The module that makes fields from bitmaps has a spread of its own, set here before the first
    // render to match FieldSpread.
    FT_Property_Set(face->Library, "bsdf", "spread", &Glyph::FieldSpread);
    FT_Set_Pixel_Sizes(face->Handle, 0, Glyph::FieldPixelsPerEm);
}

// This frees the face as well.
GlyphFactory::~GlyphFactory() { FT_Done_FreeType(face->Library); }

std::optional<Glyph> GlyphFactory::Make(char32_t code) {
    const FT_UInt index = face->Handle ? IndexOf(face->Handle, code) : 0;
    // The field is made from the rendered bitmap: three times as fast as from the outline, and safe where contours
    // overlap.
    if (index == 0 || FT_Load_Glyph(face->Handle, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return std::nullopt;

    const FT_GlyphSlot slot = face->Handle->glyph;
    constexpr float em = Glyph::FieldPixelsPerEm;
    // The advance is in 16.16 fixed-point pixels: 1835008 is 28 pixels, or 0.5 em at 56 pixels per
    // em.
    Glyph glyph{code, slot->linearHoriAdvance / 65536.f / em};
    // A blank such as a space keeps its advance and has an empty field.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return glyph;

    const FT_Bitmap& field = slot->bitmap;
    glyph.Width = static_cast<int>(field.width);
    glyph.Height = static_cast<int>(field.rows);
    // The second render has updated the slot's position and size to take in the spread. With a top
    // of 50 and a height of 60, the bottom edge lies at -10.
    const Box texels = Box::At(slot->bitmap_left, slot->bitmap_top - glyph.Height, glyph.Width, glyph.Height);
    glyph.Bounds = {(texels.Min + Vec2::All(0.5f)) / em, (texels.Max - Vec2::All(0.5f)) / em};
    // The bitmap's rows run from the top down, so the last is copied first. The pitch may exceed
    // the width.
    for (int row = glyph.Height - 1; row >= 0; --row) {
        const std::uint8_t* start = field.buffer + row * field.pitch;
        glyph.Field.insert(glyph.Field.end(), start, start + glyph.Width);
    }
    return glyph;
}

} // namespace Tavelorin
