#pragma once

#include "engine/text/Glyph.h"

namespace Tavelorin {

/// The one texture that holds the fields of the glyphs in use, whatever their font.
namespace GlyphAtlas {

inline constexpr int Width = 2048;
inline constexpr int Height = 1024;

struct Upload {
    const Glyph* Shape;
    int X;
    int Y;
};

/// The glyph's part of the texture. None for a blank, and for the rest of a frame in which the atlas fills up.
std::optional<Box> Place(const Glyph& glyph);
/// Starts afresh if the last frame filled the atlas, and says whether it did: glyphs then lie in new places.
bool BeginFrame();
/// The glyphs placed since the last call.
std::vector<Upload> TakeUploads();
void Clear();

} // namespace GlyphAtlas
} // namespace Tavelorin
