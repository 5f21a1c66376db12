/*
 * Plays a layout out in memory to learn whether it can be cleared. SearchForSolution turns slots
 * and ids into nodes, and Search then removes one free pair per level, undoing a removal that
 * leads nowhere. The nodes hold views of the caller's ids and the pairs hold pointers to the
 * nodes, so neither list may change while a search runs.
 */
#include "duel/board/SolvabilitySearch.h"

#include "duel/board/SeededOrder.h"
#include "engine/core/Strings.h"
#include "mahjong/FreeTileRule.h"

namespace Tavelorin::DadaradAdid {
namespace {

struct SimNode {
    LayoutSlot Slot;
    std::string_view Id;
    bool Removed = false;
};

struct FreePair {
    SimNode* First;
    SimNode* Second;
    int Score;
};

/// The last pair of a kind can never be a wrong move, so it goes first; spread-out pairs tend to free more tiles.
int ScorePair(std::span<const SimNode> nodes, const SimNode& a, const SimNode& b) {
    const auto ofThisKind = std::ranges::count_if(nodes, [&](const SimNode& n) { return !n.Removed && n.Id == a.Id; });
    // The last two of a kind, with equal Z, X of 1 and 4 and equal Y, score 10 + 2 + 2 + 0 = 14.
    return (ofThisKind < 3 ? 10 : 0) + (a.Slot.Z == b.Slot.Z ? 2 : 0) + (std::abs(a.Slot.X - b.Slot.X) > 1 ? 2 : 0) +
           (a.Slot.Y != b.Slot.Y ? 1 : 0);
}

/// The pairs that could be taken now, the most promising first.
std::vector<FreePair> GetFreePairs(std::span<SimNode> nodes) {
    // Only tiles still lying can block, so this list is rebuilt for each position. It also
    // contains the slot of the tile being tested.
    std::vector<LayoutSlot> blockers;
    for (const SimNode& node : nodes)
        if (!node.Removed) blockers.push_back(node.Slot);

    std::vector<SimNode*> free;
    for (SimNode& node : nodes)
        if (!node.Removed && IsSlotFree(node.Slot, blockers)) free.push_back(&node);

    std::vector<FreePair> pairs;
    for (std::size_t a = 0; a < free.size(); ++a)
        for (std::size_t b = a + 1; b < free.size(); ++b)
            if (free[a]->Id == free[b]->Id) pairs.push_back({free[a], free[b], ScorePair(nodes, *free[a], *free[b])});
    SortByKey(pairs, [](const FreePair& pair) { return -pair.Score; });
    return pairs;
}

bool Search(std::span<SimNode> nodes, int depthLeft, int& budget) {
    // Tested before the depth, so that a layout of n pairs can be solved with a depth of exactly
    // n.
    if (std::ranges::all_of(nodes, &SimNode::Removed)) return true;
    if (depthLeft <= 0) return false;
    for (const FreePair& pair : GetFreePairs(nodes)) {
        if (budget <= 0) break;
        // The budget is shared by reference, and backtracking does not give back what a failed
        // branch has spent.
        --budget;
        pair.First->Removed = pair.Second->Removed = true;
        if (Search(nodes, depthLeft - 1, budget)) return true;
        // Puts the pair back, so that the next candidate starts from the position the pairs were
        // listed for.
        pair.First->Removed = pair.Second->Removed = false;
    }
    return false;
}

} // namespace

SearchOutcome SearchForSolution(std::span<const LayoutSlot> slots, std::span<const std::string> ids,
                                const SearchLimits& limits) {
    const std::size_t positions = std::min(slots.size(), ids.size()) / 2 * 2;
    std::vector<SimNode> nodes;
    for (std::size_t i = 0; i < positions; ++i)
        if (!IsBlank(ids[i])) nodes.push_back({slots[i], ids[i]});

    const int tiles = static_cast<int>(nodes.size());
    // Blank ids can leave an odd number of tiles, which pairs can never clear; the search is then
    // skipped.
    if (tiles == 0 || tiles % 2 != 0) return {.RemainingTiles = tiles};

    int budget = std::max(1, limits.maxBranchChecks);
    const bool solvable = Search(nodes, limits.maxDepth, budget);
    // The budget starts at 1 even for a limit of 0, so the difference could be negative without
    // the lower bound.
    return {.Solvable = solvable,
            .SolvedPairs = solvable ? tiles / 2 : 0,
            .RemainingTiles = solvable ? 0 : tiles,
            .BranchChecksUsed = std::max(0, limits.maxBranchChecks - budget)};
}

} // namespace Tavelorin::DadaradAdid
