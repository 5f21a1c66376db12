#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Tavelorin {

/// Hands out rectangles of a page, each where its bottom lies lowest, and on the left among equals. Pictures of mixed
/// sizes fill a page far more tightly than in rows, and a page is only as high as its highest rectangle.
class SkylinePacker {
public:
    struct Spot {
        int X;
        int Y;

        bool operator==(const Spot&) const = default;
    };

    SkylinePacker(int width, int height) : pageWidth(width), pageHeight(height), skyline{{0, 0}} {}

    int UsedHeight() const { return usedHeight; }

    std::optional<Spot> Allocate(int width, int height) {
        std::optional<Spot> best;
        for (auto start = skyline.begin(); start != skyline.end() && start->X + width <= pageWidth; ++start) {
            int y = 0;
            for (auto step = start; step != skyline.end() && step->X < start->X + width; ++step)
                y = std::max(y, step->Y);
            if (y + height <= pageHeight && (!best || y < best->Y)) best = Spot{start->X, y};
        }
        if (best) Raise(*best, width, height);
        return best;
    }

private:
    /// The height of the filled part from `X` to the next step's `X`, or to the page's right edge.
    struct Step {
        int X;
        int Y;
    };

    void Raise(Spot spot, int width, int height) {
        const int end = spot.X + width;
        const auto after = std::ranges::upper_bound(skyline, end, {}, &Step::X);
        const int resumed = std::prev(after)->Y;
        auto first = skyline.erase(std::ranges::lower_bound(skyline, spot.X, {}, &Step::X), after);
        first = skyline.insert(first, {spot.X, spot.Y + height});
        if (end < pageWidth) skyline.insert(std::next(first), {end, resumed});
        const auto [gone, last] = std::ranges::unique(skyline, {}, &Step::Y);
        skyline.erase(gone, last);
        usedHeight = std::max(usedHeight, spot.Y + height);
    }

    int pageWidth;
    int pageHeight;
    int usedHeight = 0;
    std::vector<Step> skyline;
};

} // namespace Tavelorin
