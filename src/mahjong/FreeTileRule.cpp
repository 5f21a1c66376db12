/*
 * Decides from slot coordinates alone whether a tile can be taken.
 */
#include "mahjong/FreeTileRule.h"

#include <cstdlib>

namespace Tavelorin::DadaradAdid {

bool IsSlotFree(const LayoutSlot& slot, std::span<const LayoutSlot> blockers) {
    bool left = false, right = false;
    for (const LayoutSlot& other : blockers) {
        const int dx = other.X - slot.X, dy = other.Y - slot.Y, dz = other.Z - slot.Z;
        // One tile above settles it, whatever the sides are.
        if (dz == 1 && std::abs(dx) <= 1 && std::abs(dy) <= 1) return false;
        if (dz == 0 && dy == 0) {
            // Only direct neighbours in the same row count; the slot itself, with dx 0, sets
            // neither side.
            left |= dx == -1;
            right |= dx == 1;
        }
    }
    return !(left && right);
}

} // namespace Tavelorin::DadaradAdid
