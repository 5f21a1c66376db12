/*
 * Keeps the row of tiles that a player has picked up and removes matching pairs from it. A tile
 * takes its slot at once, flies there and counts as landed on arrival; then a single pairing
 * routine removes pairs, one per frame, and checks for a loss when none are left. Removed tiles
 * stay on a second list until their break effect ends, so that clearing the tray still reaches
 * them. The routines share the flight counter, which holds pairing back while anything is in the
 * air.
 */
#include "mahjong/TileTray.h"

#include "engine/ui/Widgets.h"
#include "mahjong/TrayFX.h"

#include <fmt/format.h>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float TrayHeightMargin = 10;
constexpr float MinTileHeight = 10;

} // namespace

void TileTray::OnCreate() {
    if (!slotsRoot) slotsRoot = Object();
    if (!tilesRoot) tilesRoot = Object();
    trayFX = Object().GetInChildren<TrayFX>();
    RebuildSlots();
}

bool TileTray::TryHold(SceneObject& tile, std::string kindId) {
    if (!IsActiveAndEnabled() || loseTriggered || IsFull()) return false;
    // A tile can be neither held twice nor taken back while it breaks.
    if (FindHeld(&tile) || std::ranges::count(breakingTiles, &tile, &Ref<SceneObject>::Get) > 0) return false;
    if (std::ssize(slotPositions) != maxSlots) RebuildSlots();

    // Listed before it flies, so the slot is taken and a second pick in the same frame gets the
    // next one.
    tiles.push_back({tile, std::move(kindId)});
    tile.SetParent(tilesRoot, Keep::WorldPlacement);
    tile.BringToFront();
    StartRoutine(Fly(tile, slotPositions[Count() - 1]));
    Changed.Raise();
    return true;
}

void TileTray::ClearImmediate() {
    // Routines go first, so that none resumes with tiles destroyed below. A stopped flight never
    // reaches its own decrement, hence the reset of the counter.
    StopAllRoutines();
    flyingCounter = 0;
    loseTriggered = false;
    for (const HeldTile& held : std::exchange(tiles, {}))
        if (held.Piece) held.Piece->Destroy();
    for (SceneObject* tile : std::exchange(breakingTiles, {}))
        if (tile) tile->Destroy();
    DestroySlotBackgrounds();
    OnCleared();
}

void TileTray::RebuildSlots() {
    if (useTrayHeightAsTileHeight) tileSize.Y = std::max(MinTileHeight, Object().Height() - TrayHeightMargin);
    // The room left for gaps. A width of 700 with padding 20 and seven tiles of 80 leaves 100, so
    // a spacing of 20, which needs 120 for six gaps, shrinks to about 16.7. The narrower value
    // replaces the field, and a later rebuild doesn't widen it again.
    const float spare = Object().Width() - 2 * sidePadding - tileSize.X * maxSlots;
    if (maxSlots > 0 && spacing * (maxSlots - 1) > spare) spacing = std::max(0.f, spare / std::max(1, maxSlots - 1));

    slotPositions.clear();
    // Centres the row on 0: seven slots with a step of 90 run from -270 to 270.
    for (int slot = 0; slot < maxSlots; ++slot)
        slotPositions.emplace_back((slot - (maxSlots - 1) / 2.f) * (tileSize.X + spacing), 0);
    RefreshSlotBackgrounds();
    SnapTilesToSlots();
}

void TileTray::RefreshSlotBackgrounds() {
    DestroySlotBackgrounds();
    if (!slotBackgroundSprite || !slotsRoot) return;
    for (Vec2 position : slotPositions) {
        Image& image = AddImage(*slotsRoot, fmt::format("{0}_{1}", slotName, slotBackgrounds.size()),
                                slotBackgroundSprite, slotBackgroundColor);
        image.Fit = ImageFit::Stretch;
        image.TakesHits = false;
        image.Object().Centre(position, tileSize + slotBackgroundExtraSize);
        slotBackgrounds.push_back(image.Object());
    }
}

void TileTray::DestroySlotBackgrounds() {
    for (SceneObject* background : std::exchange(slotBackgrounds, {}))
        if (background) background->Destroy();
}

// Puts a tile in its final state whatever an effect left behind: scale, rotation and opacity are
// reset along with the position.
void TileTray::Snap(SceneObject& tile, Vec2 position) const {
    tile.SetParent(tilesRoot);
    tile.Centre(position, tileSize);
    tile.Scale = {1, 1};
    tile.Rotation = 0;
    tile.BringToFront();
    if (CanvasGroup* group = tile.Get<CanvasGroup>()) group->Alpha = 1;
}

void TileTray::SnapTilesToSlots() const {
    for (std::size_t slot = 0; slot < std::min(tiles.size(), slotPositions.size()); ++slot)
        if (tiles[slot].Piece) Snap(*tiles[slot].Piece, slotPositions[slot]);
}

// The pointer leads into the `tiles` vector and holds only until a tile is added or removed.
TileTray::HeldTile* TileTray::FindHeld(const SceneObject* tile) {
    const auto held = std::ranges::find(tiles, tile, [](const HeldTile& entry) { return entry.Piece.Get(); });
    return tile && held != tiles.end() ? &*held : nullptr;
}

// Takes its arguments by value, since the routine outlives the call that started it.
Routine TileTray::Fly(Ref<SceneObject> tile, Vec2 target) {
    ++flyingCounter;
    if (trayFX) co_await trayFX->PlayFly(tile, tile->Position, target, tileSize);
    // Looked up again after the wait, because the list may have changed during the flight.
    if (HeldTile* held = FindHeld(tile)) {
        held->Landed = true;
        Snap(*tile, target);
    }
    --flyingCounter;
    RequestPairing();
    Changed.Raise();
}

void TileTray::RequestPairing() {
    // One routine is enough: while it runs, it finds newly landed tiles by itself.
    if (IsActiveAndEnabled() && !matchQueueRoutine.IsRunning()) matchQueueRoutine = StartRoutine(ResolvePairs());
}

Routine TileTray::ResolvePairs() {
    for (;; co_await NextFrame()) {
        // A pair closes the row up, which would pull the slot from under a tile in flight.
        if (flyingCounter > 0) continue;
        const auto pair = FindFirstPair();
        if (!pair) break;
        PairOff(pair->first, pair->second);
    }
    // Judged only after all flights and pairs are settled, so a tile that fills the last slot can
    // still save the player: in a tray of seven, its pair leaves five. The flag makes the loss
    // sound once until the tray is cleared.
    if (!loseTriggered && IsFull()) {
        loseTriggered = true;
        LoseTriggered.Raise();
    }
}

std::optional<std::pair<int, int>> TileTray::FindFirstPair() const {
    const auto rests = [this](int slot) { return tiles[slot].Piece && tiles[slot].Landed; };
    // The leftmost tile with a partner wins: kinds A B C B A give slots 0 and 4. The first index
    // is always the smaller.
    for (int i = 0; i < Count(); ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (rests(i) && rests(j) && tiles[i].KindId == tiles[j].KindId) return {{i, j}};
    return std::nullopt;
}

void TileTray::PairOff(int first, int second) {
    const Ref<SceneObject> a = tiles[first].Piece, b = tiles[second].Piece;
    // The higher index goes first, as erasing the lower one would shift it.
    tiles.erase(tiles.begin() + second);
    tiles.erase(tiles.begin() + first);
    breakingTiles.insert(breakingTiles.end(), {a, b});

    OnPairedOff();
    SnapTilesToSlots();
    Changed.Raise();

    // The last pair wins the stage, and the result panel may have hidden the tray just now.
    if (IsActiveAndEnabled())
        StartRoutine(Break(a, b));
    else
        Discard(a, b);
}

Routine TileTray::Break(Ref<SceneObject> a, Ref<SceneObject> b) {
    if (trayFX && a && b)
        co_await trayFX->PlayMatchBreak(a, b);
    else
        co_await NextFrame();
    // Runs after the effect, since the tiles must exist while they are shown breaking.
    Discard(a, b);
    RequestPairing();
}

void TileTray::Discard(Ref<SceneObject> a, Ref<SceneObject> b) {
    for (SceneObject* tile : {a, b}) {
        std::erase_if(breakingTiles, [tile](const SceneObject* breaking) { return breaking == tile; });
        if (tile) tile->Destroy();
    }
}

} // namespace Tavelorin::DadaradAdid
