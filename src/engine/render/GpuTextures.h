#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace Tavelorin {

/// The graphics card's copies of the pictures, all with premultiplied alpha. They die with the context.
class GpuTextures {
public:
    GpuTextures();

    /// Uploads what `list` shows and the card lacks, and frees what is no longer needed.
    void Prepare(const DrawList& list, Atlas& atlas);
    /// To texture unit 1.
    void BindGlyphs() const;
    /// To unit 0. Gives the factor for vertical texture coordinates, since a page is only as high as it is filled.
    float Bind(const DrawList::Surface& surface) const;

    /// Goes with clearing the atlas: the next frame frees the pages, and every picture that it does not show.
    void ReleaseUnused() { sweeping = true; }

private:
    struct Resident {
        std::weak_ptr<const Texture> Source;
        unsigned Name = 0;
        std::uint32_t Revision = 0;
        /// False for a picture that renders itself.
        bool Owned = false;
        bool Shown = false;
    };

    struct Page {
        unsigned Name = 0;
        int Height = 0;
    };

    /// Each of these tells whether it freed or decoded pictures.
    bool FreeUnneeded(const DrawList& list);
    bool UploadPages(Atlas& atlas);
    static bool Refresh(Resident& resident, const Texture& texture);
    static void Grow(Page& page, int height);
    void UploadGlyphs() const;

    unsigned glyphs = 0;
    std::vector<Page> pages;
    std::unordered_map<const Texture*, Resident> residents;
    bool sweeping = false;
    int framesSinceDecoding = 0;
};

} // namespace Tavelorin
