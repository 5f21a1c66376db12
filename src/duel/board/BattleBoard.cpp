/*
 * Lays one side's tiles, fits them into their area and answers questions about them. A build
 * empties the board, resolves the links, has the builder prepare and spawn the tiles, and then
 * sorts, fits and refreshes them in that order. Two lists describe the same tiles: one stays in
 * spawn order, because peers name tiles by that index, and the other is sorted for drawing.
 * Setters only store their value and report a changed state; a new round shows its tiles once the
 * board is built again.
 */
#include "duel/board/BattleBoard.h"

#include "duel/SceneLookup.h"
#include "duel/board/BattleBoardBuilder.h"
#include "duel/board/BattleBoardRules.h"
#include "duel/board/BattleTileStore.h"
#include "engine/ui/Layout.h"
#include "mahjong/LayoutBuilder.h"

namespace Tavelorin::DadaradAdid {

BattleBoard* BattleBoard::Find(BattleBoardSide side) {
    const std::vector<BattleBoard*> boards = Scenes::FindAll<BattleBoard>();
    const auto found = std::ranges::find(boards, side, &BattleBoard::side);
    return found == boards.end() ? nullptr : *found;
}

// The list must name every event of the class: one left out would go on calling a listener that
// has asked to be removed.
void BattleBoard::RemoveHandlersOf(const Entity* listener) {
    const std::initializer_list<EventBase*> events{&BuildStarted, &BuildCompleted,     &Cleared,
                                                   &Failed,       &BoardStateChanged,  &TileSelected,
                                                   &TileRevealed, &TileBlockedClicked, &TileSelectionRequested,
                                                   &PairMatched,  &PairMismatched};
    for (EventBase* event : events) event->RemoveAll(listener);
}

void BattleBoard::OnStart() {
    if (!buildOnStart) return;
    // The fit reads the area's actual size, so the layout is brought up to date before the build.
    Layout::RebuildAll();
    Build();
}

// Runs at creation and again in every build. A store that is already set is kept, while the two
// helpers are fetched or added on this object and bound anew.
void BattleBoard::ResolveLinks() {
    if (!battleStore) battleStore = InstanceOrFind(BattleTileStore::I);
    rules = Object().GetOrAdd<BattleBoardRules>();
    builder = Object().GetOrAdd<BattleBoardBuilder>();
    rules->Bind(*this);
    builder->Bind(*this);
}

void BattleBoard::SetRoundData(int newRoundIndex, std::vector<LayoutSlot> slots, int seed, BattleTileList tileSource) {
    customSlots = std::move(slots);
    roundSeed = seed;
    customTileSource = std::move(tileSource);
    // Comes last because it raises the only notification, so listeners see the whole round at
    // once.
    SetRoundIndex(newRoundIndex);
}

void BattleBoard::SetCustomSlots(std::vector<LayoutSlot> slots) {
    customSlots = std::move(slots);
    NotifyStateChanged();
}

void BattleBoard::SetCustomTileSource(BattleTileList tileSource) {
    customTileSource = std::move(tileSource);
    NotifyStateChanged();
}

void BattleBoard::SetRoundIndex(int value) {
    // Rounds count from 1, so 0 or a negative value becomes 1.
    roundIndex = std::max(1, value);
    NotifyStateChanged();
}

void BattleBoard::ResetRoundOverrides() {
    customSlots.clear();
    customTileSource.clear();
    roundSeed.reset();
    NotifyStateChanged();
}

void BattleBoard::SetBattleStore(Ref<BattleTileStore> store) {
    battleStore = store;
    NotifyStateChanged();
}

void BattleBoard::SetUseOpenRule(bool value) {
    // The exchange gives back the old value, so setting the same value again neither refreshes nor
    // notifies.
    if (std::exchange(useOpenRule, value) == value) return;
    RefreshBlockedView();
    NotifyStateChanged();
}

void BattleBoard::SetSwitch(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) NotifyStateChanged();
}

void BattleBoard::ResetBuildFlags() { clearedTriggered = failedTriggered = isBuilt = isResolvingPair = false; }

void BattleBoard::Build() {
    BuildStarted.Raise(*this);
    // Raises a state change of its own, so listeners see an empty, unbuilt board before the new
    // tiles arrive.
    Clear();
    ResolveLinks();
    if (const auto failure = LayTiles()) {
        Log::Error("[BattleBoard:{0}] {1}", SideName(side), *failure);
        return;
    }
    ApplySorting();
    FitAndCenterIntoBoardArea();
    RefreshBlockedView();

    // Set before the events, so that their handlers already find the board built. A failed build
    // returns earlier and raises no BuildCompleted.
    isBuilt = true;
    BuildCompleted.Raise(*this);
    NotifyStateChanged();
    Log::Info("[BattleBoard:{0}] Build complete | Round={1} | Tiles={2} | Seed={3}", SideName(side), roundIndex,
              spawned.size(), RoundSeed());
}

// The steps depend on each other: the layout source is applied before the slots are read, and the
// build is prepared for that number of slots before any tile is spawned. The reasons are literals,
// so the returned view stays valid.
std::optional<std::string_view> BattleBoard::LayTiles() {
    builder->EnsureBattleStore();
    if (!builder->HasBuildLinks()) return "Missing links.";
    const BattleTileList source = builder->ResolveTileSource();
    if (source.empty()) return "Tile source is empty.";

    builder->ApplyLayoutSource();
    const std::vector<LayoutSlot> slots = layout->Slots();
    if (slots.empty()) return "Layout slots are empty.";
    const Vec2 tileSize = BattleBoardBuilder::GetTileSizeFromSource(source);
    layout->SetTileSize(tileSize.X, tileSize.Y);

    if (!builder->TryPrepareSolvableBuild(source, static_cast<int>(slots.size()), repeatPairsToFillSlots, RoundSeed()))
        return "Failed to prepare solvable build.";
    builder->PrepareRoot();
    builder->SpawnTiles(slots);
    return std::nullopt;
}

// Adds the tile to both lists at once, which keeps them describing the same set.
void BattleBoard::BindSpawnedTilePublic(BattleTile& tile, LayoutSlot slot) {
    tile.BlockedClicked.Add(this, &BattleBoard::HandleTileBlockedClicked);
    spawned.emplace_back(tile);
    nodes.push_back({tile, slot});
}

void BattleBoard::Clear() {
    // Stopped first, so that a pair still being resolved does not carry on with tiles that are
    // destroyed below.
    resolveRoutine.Stop();
    for (; !spawned.empty(); spawned.pop_back())
        if (spawned.back()) spawned.back()->Object().Destroy();
    nodes.clear();
    if (root) {
        root->Position = {};
        root->Scale = {1, 1};
    }
    ForgetPair();
    ResetBuildFlags();
    if (builder) builder->ClearBuildList();
    NotifyStateChanged();
}

void BattleBoard::RefitIntoBoardArea() {
    FitAndCenterIntoBoardArea();
    RefreshBlockedView();
    NotifyStateChanged();
}

void BattleBoard::RefreshBoard() {
    FitAndCenterIntoBoardArea();
    RefreshBlockedView();
    CheckClear();
    NotifyStateChanged();
}

// Orders by layer, then row, then column: a tile at Z 0, Y 2 gets a lower sibling index than one
// at Z 1, Y 0. Only the nodes are sorted, since reordering the spawned list would change the
// indices that peers use.
void BattleBoard::ApplySorting() {
    std::ranges::stable_sort(nodes, {},
                             [](const BattleTileNode& n) { return std::tuple(n.Slot.Z, n.Slot.Y, n.Slot.X); });
    for (int index = 0; const BattleTileNode& node : nodes) node.Tile->Object().SetSiblingIndex(index++);
    root->BringToFront();
}

// Scales the container by the tighter axis. With the default settings, an area of 1000 by 800 has
// padding of 44 (45 held to its bound) and 60 on each side, which leaves 912 by 680. Tiles that
// span 1140 by 680 fit at 0.8 and 1, so the scale is 0.8.
void BattleBoard::FitAndCenterIntoBoardArea() {
    std::optional<Box> bounds;
    for (const BattleTile* tile : spawned) {
        // Hidden tiles do not count, so a refit can enlarge and recentre what is left.
        if (!tile || tile->IsHidden()) continue;
        const Box box = Box::Around(tile->Object().Position, tile->Object().Size);
        bounds = bounds.value_or(box).Including(box.Min).Including(box.Max);
    }
    if (!boardArea || !root || !bounds) return;

    const Vec2 area = boardArea->ActualSize();
    const Vec2 share(Clamp(area.X * fitPaddingXPercent, minBattleFitPaddingX, maxBattleFitPaddingX),
                     Clamp(area.Y * fitPaddingYPercent, minBattleFitPaddingY, maxBattleFitPaddingY));
    // The floor of 1 keeps the room positive in a tiny area and avoids a division by zero.
    const Vec2 fit = Max(area - 2 * Max(share, {paddingX, paddingY}), {1, 1}) / Max(bounds->Size(), {1, 1});
    const float scale = Clamp(std::min(fit.X, fit.Y), minFitScale, maxFitScale);
    root->Scale = Vec2::All(scale);
    // The centre is measured before scaling, so it is scaled too: a centre at X 10 with scale 0.8
    // moves the container to X -8.
    root->Position = -bounds->Centre() * scale;
}

void BattleBoard::RefreshBlockedView() {
    if (rules) rules->RefreshBlockedView();
}

// Null is ruled out separately, because it could otherwise match a link whose tile is gone.
int BattleBoard::GetSpawnedTileIndex(const BattleTile* tile) const {
    const auto found = std::ranges::find(spawned, tile, &Ref<BattleTile>::Get);
    return tile && found != spawned.end() ? static_cast<int>(found - spawned.begin()) : -1;
}

// The pointer leads into the node list, so it must not be kept across a build or a clear.
const BattleTileNode* BattleBoard::GetNodePublic(const BattleTile* tile) const {
    const auto found = std::ranges::find(nodes, tile, [](const BattleTileNode& node) { return node.Tile.Get(); });
    return tile && found != nodes.end() ? &*found : nullptr;
}

BattleBoard::Tiles BattleBoard::GetActiveTiles() const {
    Tiles live;
    for (BattleTile* tile : spawned)
        if (tile && tile->IsLive()) live.push_back(tile);
    return live;
}

bool BattleBoard::IsTileFreePublic(const BattleTile* tile) const { return rules && rules->IsTileFree(tile); }

// Without its rules the board reports no free tile, the same answer as for an empty board.
BattleBoard::Tiles BattleBoard::GetFreeTiles() const { return rules ? rules->GetFreeTiles() : Tiles(); }

BattleBoard::Tiles BattleBoard::GetClickableClosedTiles() const {
    return rules ? rules->GetClickableClosedTiles() : Tiles();
}

// Searches only closed tiles that the rules let be clicked, so a pair with a blocked or revealed
// tile is not offered.
std::optional<BattleTilePair> BattleBoard::TryGetFirstKnownPair() const {
    return FirstEqualPair(GetClickableClosedTiles());
}

} // namespace Tavelorin::DadaradAdid
