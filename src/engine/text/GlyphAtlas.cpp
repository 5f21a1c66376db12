/*
 * Hands out places in one shared texture and queues the matching uploads. A glyph keeps its place
 * until the atlas is cleared, which BeginFrame() does after a frame that ran out of room, so that
 * places given earlier in that frame stay valid to its end.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/ShelfPacker.h"

#include <unordered_map>
#include <utility>

namespace Tavelorin::GlyphAtlas {
namespace {

struct State {
    ShelfPacker Packer{Width, Height};
    // Keyed by address, so a glyph has to stay where it is until Clear().
    std::unordered_map<const Glyph*, Box> Places;
    std::vector<Upload> Uploads;
    bool Full = false;
} state;

} // namespace

std::optional<Box> Place(const Glyph& glyph) {
    if (glyph.Field.empty()) return std::nullopt;
    if (const auto known = state.Places.find(&glyph); known != state.Places.end()) return known->second;

    const auto spot = state.Packer.Allocate(glyph.Width, glyph.Height);
    state.Full |= !spot;
    if (!spot) return std::nullopt;
    state.Uploads.push_back({&glyph, spot->X, spot->Y});

    // Half a texel in, so that filtering never reaches a neighbour.
    const Box texels = Box::At(spot->X, spot->Y, glyph.Width, glyph.Height).Inset(Edges::All(0.5f));
    // A 32 by 40 glyph at the origin gets 0.5 to 31.5 over 2048 and 0.5 to 39.5 over 1024. This
    // matches Glyph::Bounds, which also runs between texel centres.
    return state.Places[&glyph] = {texels.Min / Vec2(Width, Height), texels.Max / Vec2(Width, Height)};
}

bool BeginFrame() {
    if (!state.Full) return false;
    Clear();
    return true;
}

std::vector<Upload> TakeUploads() { return std::exchange(state.Uploads, {}); }

void Clear() { state = {}; }

} // namespace Tavelorin::GlyphAtlas
