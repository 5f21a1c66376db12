/*
 * Stacks shelves from the bottom of the page up and fills each from left to right; Allocate
 * prefers the least tall shelf that fits, and a spot once given is never taken back.
 */
#pragma once

#include <optional>
#include <vector>

namespace Tavelorin {

/// Hands out rectangles of a page, in rows of similar height.
class ShelfPacker {
public:
    struct Spot {
        int X;
        int Y;
    };

    ShelfPacker(int width, int height) : pageWidth(width), pageHeight(height) {}

    int UsedHeight() const { return shelves.empty() ? 0 : shelves.back().Y + shelves.back().Height; }

    std::optional<Spot> Allocate(int width, int height) {
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves)
            if (shelf.Height >= height && shelf.Used + width <= pageWidth && (!best || shelf.Height < best->Height))
                best = &shelf;

        const int top = UsedHeight();
        // For a height of 10, a shelf of up to 15 is good enough. A taller one is used only when
        // no new shelf fits on the page.
        const bool wasteful = !best || best->Height > height * 3 / 2;
        if (wasteful && top + height <= pageHeight && width <= pageWidth)
            best = &shelves.emplace_back(Shelf{top, height});
        if (!best) return std::nullopt;
        best->Used += width;
        return Spot{best->Used - width, best->Y};
    }

private:
    struct Shelf {
        int Y;
        int Height;
        int Used = 0;
    };

    int pageWidth;
    int pageHeight;
    std::vector<Shelf> shelves;
};

} // namespace Tavelorin
