/*
 * Deals pairs onto a layout by choosing, again and again, two slots that are free among those
 * already filled. Each placement marks its two slots as occupied, which changes what is free for
 * the next one. Nothing here is random: the order of the input slots decides which pair of slots
 * wins, so the same slots and rules give the same result.
 */
#include "duel/board/BackwardPlacement.h"

#include "duel/board/SeededOrder.h"
#include "mahjong/FreeTileRule.h"

#include <limits>
#include <tuple>

namespace Tavelorin::DadaradAdid {
namespace {

/// The first placements of a board must stand further apart than the later ones.
constexpr std::size_t SpreadPlacements = 3;
constexpr int SpreadDistance = 3;
constexpr int UsableDistance = 2;

struct ConstructiveNode {
    LayoutSlot Slot;
    bool Occupied = false;
};

using NodePair = std::pair<ConstructiveNode*, ConstructiveNode*>;

// The pointers lead into the caller's nodes, which must not be resized while they are in use.
std::vector<ConstructiveNode*> FreeNodes(std::span<ConstructiveNode> nodes) {
    std::vector<LayoutSlot> blockers;
    for (const ConstructiveNode& node : nodes)
        if (node.Occupied) blockers.push_back(node.Slot);

    std::vector<ConstructiveNode*> free;
    for (ConstructiveNode& node : nodes)
        if (!node.Occupied && IsSlotFree(node.Slot, blockers)) free.push_back(&node);
    return free;
}

/// The first two nodes that share no row or stand `distance` columns apart, the first among the `probes` earliest.
std::optional<NodePair> FirstPairApart(std::span<ConstructiveNode* const> free, int probes, int distance) {
    for (std::size_t a = 0; a < free.size() && std::cmp_less(a, probes); ++a)
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            const LayoutSlot &first = free[a]->Slot, &second = free[b]->Slot;
            // Within one row, X 4 and X 6 are 2 apart: too close at distance 3, enough at distance
            // 2. Slots in different rows or layers pass however near they are.
            if (first.Z != second.Z || first.Y != second.Y || std::abs(first.X - second.X) >= distance)
                return NodePair{free[a], free[b]};
        }
    return std::nullopt;
}

std::optional<NodePair> TryPickConstructivePair(std::span<ConstructiveNode* const> free, std::size_t placed,
                                                int probeLimit) {
    if (auto good = FirstPairApart(free, probeLimit, placed < SpreadPlacements ? SpreadDistance : UsableDistance))
        return good;
    // The second try lets any free slot come first and accepts 2 columns even for the early
    // placements, so the wider spread is a preference and does not fail a board by itself.
    return FirstPairApart(free, std::numeric_limits<int>::max(), UsableDistance);
}

} // namespace

std::optional<std::vector<PairPlacement>> TryPlacePairsBackwards(std::span<const LayoutSlot> slots,
                                                                 const PlacementRules& rules) {
    std::vector<ConstructiveNode> nodes;
    for (const LayoutSlot& slot : slots) nodes.push_back({slot});

    std::vector<PairPlacement> placements;
    // Counts down to index 0, so 6 slots take pairs 2, 1 and 0 in that order.
    for (std::size_t pair = slots.size() / 2; pair-- > 0;) {
        const auto picked = TryPickConstructivePair(FreeNodes(nodes), placements.size(), rules.localPairProbeLimit);
        if (!picked) return std::nullopt;
        const auto [first, second] = *picked;
        first->Occupied = second->Occupied = true;
        if (rules.requireStepwiseStability && FreeNodes(nodes).size() < 2) return std::nullopt;
        placements.push_back({pair, first->Slot, second->Slot});
    }
    // Each entry carries its pair index, so sorting does not change which pair lies on which
    // slots.
    SortByKey(placements,
              [](const PairPlacement& p) { return std::tuple(p.FirstSlot.Z, p.FirstSlot.Y, p.FirstSlot.X); });
    return placements;
}

} // namespace Tavelorin::DadaradAdid
