#pragma once

#include "mahjong/LayoutSlot.h"

#include <optional>
#include <span>
#include <vector>

namespace Tavelorin::DadaradAdid {

struct PlacementRules {
    /// Two free slots must remain after every placement. That includes the last, when none can, so no placement
    /// completes under this rule. Peers depend on it: relaxing it would change the board that every seed deals.
    bool requireStepwiseStability = true;
    /// How many free slots are tried as the first of a well-spread pair before any usable pair will do.
    int localPairProbeLimit = 12;
};

struct PairPlacement {
    /// The pair's index in the caller's list.
    std::size_t Pair;
    LayoutSlot FirstSlot;
    LayoutSlot SecondSlot;
};

/// Fills the slots pair by pair, the last pair first, always on slots that are free at that moment: a game played in
/// reverse. The placements come back in the drawing order of their first slots.
std::optional<std::vector<PairPlacement>> TryPlacePairsBackwards(std::span<const LayoutSlot> slots,
                                                                 const PlacementRules& rules);

} // namespace Tavelorin::DadaradAdid
