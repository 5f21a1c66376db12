#pragma once

#include "duel/DebugLog.h"
#include "duel/board/BattleTileData.h"
#include "duel/board/SolvabilitySearch.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class BattleBoard;

/// Checks for a duel board whether an arrangement of tiles can be cleared, and keeps the figures of the last check.
/// A scene must put one beside each board: the builder never adds it, and by default deals nothing without it.
class BattleBoardSolvability : public Component, public SearchLimits, public DebugLog {
public:
    Event<BattleBoardSolvability&> ValidationStarted, ValidationFinished, SolvableFound, SolvableFailed, StateChanged;

    BattleBoardSolvability() : DebugLog("BattleBoardSolvability") {}

    void Bind(Ref<BattleBoard> owner);
    bool IsReady() const;
    Ref<BattleBoard> Owner() const { return board; }
    int MaxBranchChecks() const { return maxBranchChecks; }
    int MaxDepth() const { return maxDepth; }
    void SetMaxBranchChecks(int count);
    void SetMaxDepth(int depth);
    void NotifyStateChanged() { StateChanged.Raise(*this); }

    bool IsSolvable(std::span<const LayoutSlot> slots, std::span<const std::string> tileIds);
    bool IsSolvable(std::span<const LayoutSlot> slots, std::span<const BattleTileData> buildData);
    /// The board as it was dealt, not what is left of it.
    bool IsCurrentBoardSolvable();
    /// The first of the seed's shuffles that can be cleared; empty when none of `maxAttempts` can.
    BattleTileList TryPrepareSolvableBuild(std::span<const LayoutSlot> slots, std::span<const BattleTileData> source,
                                           bool repeatPairsToFillSlots, int seed, int maxAttempts);

    bool LastCheckResult() const { return last.Solvable; }
    int LastSolvedPairs() const { return last.SolvedPairs; }
    int LastRemainingTiles() const { return last.RemainingTiles; }
    int LastBranchChecksUsed() const { return last.BranchChecksUsed; }
    int LastCheckedTileCount() const { return lastCheckedTileCount; }

private:
    void OnCreate() override;

    Ref<BattleBoard> board;
    SearchOutcome last;
    int lastCheckedTileCount = 0;
};

} // namespace Tavelorin::DadaradAdid
