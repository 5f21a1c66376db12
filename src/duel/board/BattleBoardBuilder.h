#pragma once

#include "duel/DebugLog.h"
#include "duel/board/BackwardPlacement.h"
#include "duel/board/BattleTileData.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class BattleBoard;
class BattleBoardSolvability;
class BattleLayoutPresetService;

/// The strategy that a deal begins with.
enum class BattleBuildMode { ConstructiveGuaranteed, ValidateAfterShuffle };

/// A level's slots from the service, or the built-in ones when there is no service or it has none.
std::vector<LayoutSlot> ResolveBattleLayoutSlots(BattleLayoutPresetService* service, int level);

/// Deals a duel board: decides from a seed which kind lies on which slot, and creates the tiles. It tries in turn to
/// construct a deal, to find a solvable shuffle and, if allowed, settles for any shuffle.
class BattleBoardBuilder : public Component, public PlacementRules, public DebugLog {
public:
    Ref<BattleLayoutPresetService> battleLayoutPresetService;
    Ref<BattleBoardSolvability> solvability;
    BattleBuildMode buildMode = BattleBuildMode::ConstructiveGuaranteed;
    int constructiveAttempts = 96;
    int solvabilityAttempts = 200;
    bool requireSolvableBuild = true;
    bool fallbackToSolverIfConstructiveFails = true;
    bool validateConstructiveWithSolver = true;

    Event<BattleBoardBuilder&> BuildPrepared, TilesSpawned, StateChanged;
    Event<BattleBoardBuilder&> ConstructiveBuildStarted, ConstructiveBuildFinished, ConstructiveBuildFailed;

    BattleBoardBuilder() : DebugLog("BattleBoardBuilder") {}

    Ref<BattleBoard> Owner() const { return board; }
    bool IsReady() const;
    /// Entry i goes onto slot i.
    const BattleTileList& BuildList() const { return buildList; }
    int BuildCount() const { return static_cast<int>(buildList.size()); }
    Ref<BattleBoardSolvability> Solvability() const { return solvability; }
    BattleBuildMode BuildMode() const { return buildMode; }
    int ConstructiveAttempts() const { return constructiveAttempts; }
    int SolvabilityAttempts() const { return solvabilityAttempts; }
    bool RequireSolvableBuild() const { return requireSolvableBuild; }

    void SetBattleLayoutPresetService(Ref<BattleLayoutPresetService> service) {
        Set(battleLayoutPresetService, service);
    }
    void SetSolvability(Ref<BattleBoardSolvability> component);
    void SetBuildMode(BattleBuildMode mode) { Set(buildMode, mode); }
    void SetConstructiveAttempts(int count) { Set(constructiveAttempts, std::max(1, count)); }
    void SetSolvabilityAttempts(int count) { Set(solvabilityAttempts, std::max(1, count)); }
    void SetRequireSolvableBuild(bool value) { Set(requireSolvableBuild, value); }
    void NotifyStateChanged() { StateChanged.Raise(*this); }

    // The steps of a board's build, in their order.

    void Bind(BattleBoard& owner);
    void EnsureBattleStore();
    bool HasBuildLinks() const;
    BattleTileList ResolveTileSource() const;
    void ApplyLayoutSource();
    static Vec2 GetTileSizeFromSource(std::span<const BattleTileData> source);
    bool TryPrepareSolvableBuild(std::span<const BattleTileData> source, int slotCount, bool repeat, int seed);
    void PrepareRoot();
    void SpawnTiles(std::span<const LayoutSlot> slots);
    void ClearBuildList();

    // Together, the plain shuffle.

    void BuildTilePool(std::span<const BattleTileData> source, int slotCount, bool repeat);
    void ShuffleBuildList(int seed);

private:
    void OnCreate() override;
    void ResolveLinks();

    template <class T>
    void Set(T& setting, const T& value) {
        setting = value;
        NotifyStateChanged();
    }

    BattleTileList TryPrepareConstructiveBuild(std::span<const LayoutSlot> slots, const BattleTileList& base, int seed);
    /// Announces the end of a preparation, which succeeded if the build list has entries.
    bool FinishPreparation();

    Ref<BattleBoard> board;
    BattleTileList buildList;
};

} // namespace Tavelorin::DadaradAdid
