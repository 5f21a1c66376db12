#pragma once

#include "mahjong/LayoutSlot.h"

#include <span>
#include <string>

namespace Tavelorin::DadaradAdid {

struct SearchLimits {
    /// Pair removals tried in one search, over all its branches.
    int maxBranchChecks = 512;
    int maxDepth = 512;
};

struct SearchOutcome {
    bool Solvable = false;
    int SolvedPairs = 0;
    int RemainingTiles = 0;
    int BranchChecksUsed = 0;
};

/// Searches depth first for an order of free pairs that clears the tiles, id i lying on slot i. A position with a
/// blank id holds no tile. Running out of budget counts as unsolvable.
SearchOutcome SearchForSolution(std::span<const LayoutSlot> slots, std::span<const std::string> ids,
                                const SearchLimits& limits);

} // namespace Tavelorin::DadaradAdid
