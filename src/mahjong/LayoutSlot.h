#pragma once

#include <vector>

namespace Tavelorin::DadaradAdid {

/// One place on a mahjong board. Columns grow to the right, rows downward and layers upward from 0.
struct LayoutSlot {
    int X = 0;
    int Y = 0;
    int Z = 0;

    bool operator==(const LayoutSlot&) const = default;
};

/// A layout that a scene gives its builder to fall back on.
struct LayoutData {
    std::vector<LayoutSlot> Slots;
};

} // namespace Tavelorin::DadaradAdid
