/*
 * Finds each small constant picture a padded spot on the first page with room, and remembers it
 * for later draws.
 */
#include "engine/render/Atlas.h"

namespace Tavelorin {

const Atlas::Slot* Atlas::Place(const TexturePtr& picture) {
    if (const auto known = slots.find(picture.get()); known != slots.end()) return &known->second;
    if (!picture->IsConstant() || std::max(picture->Width(), picture->Height()) > LargestPicture) return nullptr;

    for (int page = 0;; ++page) {
        // This ends the search: the largest picture pads to (512 + 23) / 8 * 8 = 528 texels, which
        // fits an empty page of 2048.
        if (page == PageCount()) pages.emplace_back(PageSize, PageSize);
        const auto corner = pages[page].Allocate(Padded(picture->Width()), Padded(picture->Height()));
        if (!corner) continue;
        const Vec2 min(corner->X + Padding, corner->Y + Padding);
        uploads.push_back({picture, page, *corner, {min / PageSize, (min + picture->Size()) / PageSize}});
        return &(slots[picture.get()] = uploads.back());
    }
}

} // namespace Tavelorin
