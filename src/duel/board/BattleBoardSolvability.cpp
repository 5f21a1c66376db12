/*
 * Runs a bounded search on an arrangement of tile ids and slots, and draws seeded shuffles until
 * one passes it. The checks all end in the IsSolvable overload that takes ids, which stores its
 * figures in last and raises the events. The search limits come from this object itself, passed
 * along as SearchLimits.
 */
#include "duel/board/BattleBoardSolvability.h"

#include "duel/board/BattleBoard.h"
#include "duel/board/SeededOrder.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "mahjong/LayoutBuilder.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int SeedStepPerAttempt = 9973;

std::vector<std::string> ConvertToIdList(std::span<const BattleTileData> tiles) {
    std::vector<std::string> ids;
    for (const BattleTileData& tile : tiles)
        if (!IsBlank(tile.Id)) ids.push_back(tile.Id);
    return ids;
}

} // namespace

void BattleBoardSolvability::OnCreate() { board = Object().Get<BattleBoard>(); }

bool BattleBoardSolvability::IsReady() const { return board; }

void BattleBoardSolvability::Bind(Ref<BattleBoard> owner) {
    board = owner;
    NotifyStateChanged();
}

void BattleBoardSolvability::SetMaxBranchChecks(int count) {
    maxBranchChecks = std::max(1, count);
    NotifyStateChanged();
}

void BattleBoardSolvability::SetMaxDepth(int depth) {
    maxDepth = std::max(1, depth);
    NotifyStateChanged();
}

bool BattleBoardSolvability::IsSolvable(std::span<const LayoutSlot> slots, std::span<const std::string> tileIds) {
    // Cleared before ValidationStarted, so its listeners do not read the previous check's figures.
    last = {};
    lastCheckedTileCount = static_cast<int>(tileIds.size());
    ValidationStarted.Raise(*this);
    NotifyStateChanged();

    // The local copy keeps this call's answer even if a listener starts another check and
    // overwrites last.
    const SearchOutcome outcome = last = SearchForSolution(slots, tileIds, *this);
    ValidationFinished.Raise(*this);
    (outcome.Solvable ? SolvableFound : SolvableFailed).Raise(*this);
    NotifyStateChanged();
    Trace("Validation result={0} solvedPairs={1} remaining={2} branchUsed={3}", BoolText(outcome.Solvable),
          outcome.SolvedPairs, outcome.RemainingTiles, outcome.BranchChecksUsed);
    return outcome.Solvable;
}

bool BattleBoardSolvability::IsSolvable(std::span<const LayoutSlot> slots, std::span<const BattleTileData> buildData) {
    return IsSolvable(slots, ConvertToIdList(buildData));
}

bool BattleBoardSolvability::IsCurrentBoardSolvable() {
    // No check runs in this case, so the last figures stay those of an earlier one.
    if (!board || !board->layout) return false;
    std::vector<std::string> ids;
    for (const BattleTile* tile : board->SpawnedTiles())
        if (tile) ids.push_back(tile->id);
    return IsSolvable(std::vector(board->layout->Slots()), ids);
}

BattleTileList BattleBoardSolvability::TryPrepareSolvableBuild(std::span<const LayoutSlot> slots,
                                                               std::span<const BattleTileData> source,
                                                               bool repeatPairsToFillSlots, int seed, int maxAttempts) {
    const BattleTileList base = BuildBaseList(source, static_cast<int>(slots.size()), repeatPairsToFillSlots);
    if (slots.empty() || base.empty()) return {};

    // A maxAttempts of 0 or below still gives one try.
    const int attempts = std::max(1, maxAttempts);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Starts from the base again, so a shuffle depends on the seed and its attempt number, not
        // on the shuffles before it.
        BattleTileList shuffled = base;
        Shuffle(shuffled, AdvanceSeed(seed, attempt, SeedStepPerAttempt));
        // A full check with its events, so a search of 200 attempts can raise ValidationStarted
        // 200 times. On success the last figures describe the returned deal.
        if (!IsSolvable(slots, shuffled)) continue;
        Trace("Solvable build found on attempt {0}/{1}.", attempt + 1, attempts);
        return shuffled;
    }
    TraceWarning("No solvable build found after {0} attempts.", attempts);
    return {};
}

} // namespace Tavelorin::DadaradAdid
