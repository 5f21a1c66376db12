#pragma once

#include "engine/core/Ref.h"

#include <span>
#include <string>

namespace Tavelorin::DadaradAdid {

class BattleTile;

/// A kind of duel tile. Two tiles match when their ids are exactly equal.
struct BattleTileData {
    std::string Id;
    /// Carries the art, and is cloned for every tile of the kind.
    Ref<BattleTile> Template;

    bool IsValid() const;
};

using BattleTileList = std::vector<BattleTileData>;

/// The valid rows, each `copies` times running, repeated or cut to `count` entries. An odd last entry is dropped.
BattleTileList CycleValidTiles(std::span<const BattleTileData> rows, int copies, int count);

/// The tiles of a board before they are shuffled: a pair of each valid row, cycled to fill the slots if `repeat` is on.
BattleTileList BuildBaseList(std::span<const BattleTileData> source, int slotCount, bool repeat);

} // namespace Tavelorin::DadaradAdid
