#pragma once

#include "engine/render/SkylinePacker.h"
#include "engine/render/Texture.h"

#include <unordered_map>
#include <utility>

namespace Tavelorin {

/// Gives small pictures a place on shared pages as they are first drawn, so that they batch. It only does the
/// book-keeping; the renderer fills the pages.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestPicture = 512;
    static constexpr int MipLevels = 4;
    /// Around each picture, and the grid that it lies on: one texel of the smallest mipmap.
    static constexpr int Padding = 1 << (MipLevels - 1);

    struct Slot {
        TexturePtr Picture;
        int Page;
        /// The corner of the padding.
        SkylinePacker::Spot Corner;
        Box Uv;
    };

    static int Padded(int length) { return (length + 3 * Padding - 1) / Padding * Padding; }

    /// Null for a picture that needs a texture of its own.
    const Slot* Place(const TexturePtr& picture);
    int PageCount() const { return static_cast<int>(pages.size()); }
    int UsedHeight(int page) const { return pages[page].UsedHeight(); }
    /// The slots made since the last call.
    std::vector<Slot> TakeUploads() { return std::exchange(uploads, {}); }
    void Clear() { *this = {}; }

private:
    std::vector<SkylinePacker> pages;
    std::unordered_map<const Texture*, Slot> slots;
    std::vector<Slot> uploads;
};

} // namespace Tavelorin
