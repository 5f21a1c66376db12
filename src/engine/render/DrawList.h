#pragma once

#include "engine/render/Texture.h"

#include <cstring>

namespace Tavelorin {

/// A frame as the graphics card takes it: quads, and the batches that share a picture and a clip.
struct DrawList {
    /// `Sharpness` is that of a glyph's edge when positive, and otherwise one of these.
    static constexpr float Picture = 0;
    static constexpr float PlainColor = -1;

    struct Corner {
        Vec2 Position;
        Vec2 Uv;
        Pixel Tint;
        float Threshold;
        float Sharpness;
    };

    /// What pictures are read from: an atlas page, a texture of its own, or nothing yet.
    struct Surface {
        int Page = -1;
        TexturePtr Own;
        /// Of the picture of its own, or the height of the page, which sets the scale that the page is read at.
        std::uint32_t Revision = 0;
        bool Tiled = false;

        bool operator==(const Surface&) const = default;
    };

    /// Runs from its first corner to the next batch's.
    struct Batch {
        Surface Source;
        Box Clip;
        int FirstCorner = 0;
        /// Its quads show ambient motion only, which may be shown at a lower rate (`render/Pacing.h`).
        bool Ambient = false;
        /// Some of its quads are glyphs. Without them the batch is drawn by a shader that reads one texture.
        bool Glyphs = false;

        bool operator==(const Batch&) const = default;
    };

    std::vector<Corner> Corners;
    std::vector<Batch> Batches;

    void Clear() {
        Corners.clear();
        Batches.clear();
    }

    bool operator==(const DrawList& other) const {
        return Batches == other.Batches && Corners.size() == other.Corners.size() &&
               (Corners.empty() || !std::memcmp(Corners.data(), other.Corners.data(), Corners.size() * sizeof(Corner)));
    }
};

} // namespace Tavelorin
