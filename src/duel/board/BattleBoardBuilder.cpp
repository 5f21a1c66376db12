/*
 * Turns a round's tile kinds and layout slots into a list with one kind per slot, then clones the
 * kinds' templates onto the board. The board is bound first, since building and spawning stop
 * early without it; then come the tile store, the layout slots, the build list, the root and the
 * tiles. The list is the state that preparation and spawning share: TryPrepareSolvableBuild fills
 * it, SpawnTiles reads it, and it stays in place until ClearBuildList or the next preparation.
 * Outcomes are reported through events as well as return values.
 */
#include "duel/board/BattleBoardBuilder.h"

#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/board/BattleBoardSolvability.h"
#include "duel/board/BattleTileStore.h"
#include "duel/board/SeededOrder.h"
#include "engine/core/Strings.h"
#include "mahjong/BattleLayoutPresetService.h"
#include "mahjong/LayoutBuilder.h"
#include "mahjong/LayoutPresets.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int SeedStepPerAttempt = 13007;

} // namespace

std::vector<LayoutSlot> ResolveBattleLayoutSlots(BattleLayoutPresetService* service, int level) {
    std::vector<LayoutSlot> slots = service ? service->GetLevel(level) : std::vector<LayoutSlot>();
    return slots.empty() ? BattleLayoutPresets::GetByLevel(level) : slots;
}

void BattleBoardBuilder::OnCreate() {
    board = Object().Get<BattleBoard>();
    ResolveLinks();
}

void BattleBoardBuilder::ResolveLinks() {
    // Only empty links are filled, so a service or solver assigned beforehand is kept.
    if (!battleLayoutPresetService) battleLayoutPresetService = InstanceOrFind(BattleLayoutPresetService::I);
    if (!solvability) solvability = Object().Get<BattleBoardSolvability>();
}

bool BattleBoardBuilder::IsReady() const { return board; }

void BattleBoardBuilder::SetSolvability(Ref<BattleBoardSolvability> component) {
    // The component learns its board before it is stored and StateChanged goes out, so listeners
    // find it bound.
    if (component && board) component->Bind(board);
    Set(solvability, component);
}

void BattleBoardBuilder::Bind(BattleBoard& owner) {
    board = owner;
    ResolveLinks();
    // Passing the field to its own setter binds the existing solver to the new board, which
    // ResolveLinks alone would not do.
    SetSolvability(solvability);
}

void BattleBoardBuilder::EnsureBattleStore() {
    if (board && !board->battleStore) board->SetBattleStore(InstanceOrFind(BattleTileStore::I));
    NotifyStateChanged();
}

bool BattleBoardBuilder::HasBuildLinks() const {
    return board && board->battleStore && board->boardArea && board->root && board->layout;
}

BattleTileList BattleBoardBuilder::ResolveTileSource() const {
    if (!board) return {};
    if (!board->CustomTileSource().empty() || !board->battleStore) return board->CustomTileSource();
    return board->battleStore->GetTilesForRound(board->RoundIndex());
}

void BattleBoardBuilder::ApplyLayoutSource() {
    if (!board || !board->layout) return;
    std::vector<LayoutSlot> slots = board->CustomSlots();
    if (slots.empty()) {
        ResolveLinks();
        // The store translates the round into a level, so EnsureBattleStore has to run first for
        // that. Without a store, a fallbackRoundIndex of 0 or below becomes level 1.
        const int level = board->battleStore ? board->battleStore->GetLayoutLevelForRound(board->RoundIndex())
                                             : std::max(1, board->fallbackRoundIndex);
        slots = ResolveBattleLayoutSlots(battleLayoutPresetService, level);
    }
    board->layout->SetSlots(slots);
    NotifyStateChanged();
}

Vec2 BattleBoardBuilder::GetTileSizeFromSource(std::span<const BattleTileData> source) {
    for (const BattleTileData& kind : source)
        if (kind.Template) return kind.Template->size;
    return BattleTileArt::DefaultSize;
}

bool BattleBoardBuilder::TryPrepareSolvableBuild(std::span<const BattleTileData> source, int slotCount, bool repeat,
                                                 int seed) {
    buildList.clear();
    if (source.empty() || slotCount <= 0) return FinishPreparation();
    if (!board || !board->layout || board->layout->Slots().empty()) {
        TraceWarning("Layout slots are missing during build preparation.");
        return FinishPreparation();
    }
    // A copy, so a listener that replaces the layout's slots during the events below cannot change
    // the ones being dealt onto.
    const std::vector<LayoutSlot> slots = board->layout->Slots();
    ResolveLinks();
    if (solvability) solvability->Bind(board);

    if (buildMode == BattleBuildMode::ConstructiveGuaranteed) {
        ConstructiveBuildStarted.Raise(*this);
        buildList = TryPrepareConstructiveBuild(slots, BuildBaseList(source, slotCount, repeat), seed);
        if (!buildList.empty()) {
            ConstructiveBuildFinished.Raise(*this);
            Trace("Constructive build prepared. Count={0}", buildList.size());
            return FinishPreparation();
        }
        ConstructiveBuildFailed.Raise(*this);
        // Stops here with an empty list even if requireSolvableBuild is false: in this mode the
        // plain shuffle further down is reached only with the fallback on.
        if (!fallbackToSolverIfConstructiveFails) return FinishPreparation();
    }

    if (solvability)
        buildList = solvability->TryPrepareSolvableBuild(slots, source, repeat, seed, solvabilityAttempts);
    else
        TraceWarning("BattleBoardSolvability not found.");

    if (!buildList.empty()) {
        Trace("Solver build prepared. Count={0}, Attempts={1}", buildList.size(), solvabilityAttempts);
    } else if (!requireSolvableBuild) {
        // BuildTilePool raises BuildPrepared itself, so this branch returns without
        // FinishPreparation, which would raise it a second time.
        BuildTilePool(source, slotCount, repeat);
        ShuffleBuildList(seed);
        return !buildList.empty();
    } else if (solvability) {
        TraceWarning("Failed to prepare solvable build after constructive/solver attempts.");
    }
    return FinishPreparation();
}

BattleTileList BattleBoardBuilder::TryPrepareConstructiveBuild(std::span<const LayoutSlot> slots,
                                                               const BattleTileList& base, int seed) {
    // Rounds down to whole pairs: 7 tiles for 10 slots give 7 / 2 * 2 = 6, so four slots stay
    // empty.
    slots = slots.first(std::min(base.size(), slots.size()) / 2 * 2);
    // Where the pairs go depends on the slots alone, so one placement serves every attempt.
    const auto placements = TryPlacePairsBackwards(slots, *this);
    if (slots.empty() || !placements) return {};

    for (int attempt = 0; attempt < constructiveAttempts; ++attempt) {
        BattleTileList pairs;
        // One entry stands for two tiles, which relies on the base list holding the two halves of
        // a pair side by side: indices 0, 2 and 4 represent six tiles.
        for (std::size_t i = 0; i < slots.size(); i += 2) pairs.push_back(base[i]);
        Shuffle(pairs, AdvanceSeed(seed, attempt, SeedStepPerAttempt));
        SortByKey(pairs, [](const BattleTileData& kind) { return Length(kind.Id); });

        BattleTileList tiles;
        for (const PairPlacement& placement : *placements) tiles.insert(tiles.begin(), 2, pairs[placement.Pair]);
        // With validation off or no solver, the first attempt is returned; further attempts happen
        // only after the solver has refused one. Each check also overwrites the solver's last
        // figures.
        if (!validateConstructiveWithSolver || !solvability || solvability->IsSolvable(slots, tiles)) return tiles;
    }
    return {};
}

bool BattleBoardBuilder::FinishPreparation() {
    if (!buildList.empty()) BuildPrepared.Raise(*this);
    NotifyStateChanged();
    // Read again after the events, so a listener that clears the list turns the result into
    // failure.
    return !buildList.empty();
}

void BattleBoardBuilder::BuildTilePool(std::span<const BattleTileData> source, int slotCount, bool repeat) {
    buildList = BuildBaseList(source, slotCount, repeat);
    if (!source.empty()) BuildPrepared.Raise(*this);
    NotifyStateChanged();
}

void BattleBoardBuilder::ShuffleBuildList(int seed) {
    Shuffle(buildList, seed);
    NotifyStateChanged();
}

void BattleBoardBuilder::ClearBuildList() {
    if (!buildList.empty()) Set(buildList, {});
}

void BattleBoardBuilder::PrepareRoot() {
    if (!board || !board->root || !board->boardArea) return;
    SceneObject& root = *board->root;
    root.SetParent(board->boardArea);
    static_cast<Rect&>(root) = {.Size = root.Size};
    root.BringToFront();
    NotifyStateChanged();
}

void BattleBoardBuilder::SpawnTiles(std::span<const LayoutSlot> slots) {
    if (!board || !board->root || !board->layout) return;
    for (std::size_t i = 0; i < std::min(buildList.size(), slots.size()); ++i) {
        const BattleTileData kind = buildList[i];
        if (!kind.Template) {
            Log::Error("[BattleBoardBuilder] Failed to instantiate tile '{}'.", kind.Id);
            // The index still advances, so the tiles after a gap keep their own slots.
            continue;
        }
        SceneObject& object = kind.Template->Object().Clone(board->root);
        // On the player's side, kind "a7" at index 5 is named "Player_a7_5".
        object.Name = fmt::format("{0}_{1}_{2}", SideName(board->side), kind.Id, i);
        // Set before Setup, which centres the tile on the position it finds.
        object.Position = board->layout->GetUiPos(slots[i]);
        BattleTile& tile = *object.Get<BattleTile>();
        tile.Setup(kind.Id, board);
        board->BindSpawnedTilePublic(tile, slots[i]);
    }
    TilesSpawned.Raise(*this);
    NotifyStateChanged();
}

} // namespace Tavelorin::DadaradAdid
