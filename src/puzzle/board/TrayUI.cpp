#include "puzzle/board/TrayUI.h"

#include "engine/ui/Widgets.h"
#include "mahjong/TrayFX.h"
#include "puzzle/board/ComboSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/Tile.h"

#include <fmt/format.h>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float TrayHeightMargin = 10;
constexpr float MinTileHeight = 10;

} // namespace

void TrayUI::OnCreate() {
    if (!slotsRoot) slotsRoot = Object();
    if (!tilesRoot) tilesRoot = Object();
    trayFX = Object().GetInChildren<TrayFX>();
    LayOutSlots();
}

bool TrayUI::TryAdd(Tile& tile) {
    if (!IsActiveAndEnabled() || loseTriggered || Count() >= maxSlots) return false;
    if (FindHeld(&tile) || std::ranges::count(breakingTiles, &tile, &Ref<Tile>::Get) > 0) return false;
    if (std::ssize(slotPositions) != maxSlots) LayOutSlots();

    tiles.push_back({tile});
    tile.Object().SetParent(tilesRoot, Keep::WorldPlacement);
    tile.Object().BringToFront();
    StartRoutine(Fly(tile, slotPositions[Count() - 1]));
    Changed.Raise();
    return true;
}

void TrayUI::ClearImmediate() {
    StopAllRoutines();
    flyingCounter = 0;
    loseTriggered = false;
    for (const HeldTile& held : std::exchange(tiles, {}))
        if (held.Piece) held.Piece->Object().Destroy();
    breakingTiles.clear();
    DestroySlotBackgrounds();
    if (ComboSystem::I) ComboSystem::I->ResetCombo();
}

void TrayUI::LayOutSlots() {
    if (useTrayHeightAsTileHeight) tileSize.Y = std::max(MinTileHeight, Object().Height() - TrayHeightMargin);
    const float spare = Object().Width() - 2 * sidePadding - tileSize.X * maxSlots;
    if (maxSlots > 0 && spacing * (maxSlots - 1) > spare) spacing = std::max(0.f, spare / std::max(1, maxSlots - 1));

    slotPositions.clear();
    for (int slot = 0; slot < maxSlots; ++slot)
        slotPositions.emplace_back((slot - (maxSlots - 1) / 2.f) * (tileSize.X + spacing), 0);
    RefreshSlotBackgrounds();
    SnapTilesToSlots();
}

void TrayUI::RefreshSlotBackgrounds() {
    DestroySlotBackgrounds();
    if (!slotBackgroundSprite || !slotsRoot) return;
    for (Vec2 position : slotPositions) {
        Image& image = AddImage(*slotsRoot, fmt::format("TraySlotBg_{0}", slotBackgrounds.size()), slotBackgroundSprite,
                                slotBackgroundColor);
        image.Fit = ImageFit::Stretch;
        image.TakesHits = false;
        image.Object().Centre(position, tileSize + slotBackgroundExtraSize);
        slotBackgrounds.push_back(image.Object());
    }
}

void TrayUI::DestroySlotBackgrounds() {
    for (SceneObject* background : std::exchange(slotBackgrounds, {}))
        if (background) background->Destroy();
}

void TrayUI::Snap(Tile& tile, Vec2 position) const {
    SceneObject& object = tile.Object();
    object.SetParent(tilesRoot);
    object.Centre(position, tileSize);
    object.Scale = {1, 1};
    object.Rotation = 0;
    object.BringToFront();
    if (CanvasGroup* group = object.Get<CanvasGroup>()) group->Alpha = 1;
}

void TrayUI::SnapTilesToSlots() const {
    for (std::size_t slot = 0; slot < std::min(tiles.size(), slotPositions.size()); ++slot)
        if (tiles[slot].Piece) Snap(*tiles[slot].Piece, slotPositions[slot]);
}

TrayUI::HeldTile* TrayUI::FindHeld(const Tile* tile) {
    const auto held = std::ranges::find(tiles, tile, [](const HeldTile& entry) { return entry.Piece.Get(); });
    return tile && held != tiles.end() ? &*held : nullptr;
}

Routine TrayUI::Fly(Ref<Tile> tile, Vec2 target) {
    ++flyingCounter;
    if (trayFX) co_await trayFX->PlayFly(tile->Object(), tile->Object().Position, target, tileSize);
    if (HeldTile* held = FindHeld(tile)) {
        held->Landed = true;
        Snap(*tile, target);
    }
    --flyingCounter;
    RequestPairing();
    Changed.Raise();
}

void TrayUI::RequestPairing() {
    if (IsActiveAndEnabled() && !matchQueueRoutine.IsRunning()) matchQueueRoutine = StartRoutine(ResolvePairs());
}

Routine TrayUI::ResolvePairs() {
    for (;; co_await NextFrame()) {
        // A pair closes the row up, which would pull the slot from under a tile in flight.
        if (flyingCounter > 0) continue;
        const auto pair = FindFirstPair();
        if (!pair) break;
        PairOff(pair->first, pair->second);
    }
    if (!loseTriggered && Count() >= maxSlots) {
        loseTriggered = true;
        LoseTriggered.Raise();
    }
}

std::optional<std::pair<int, int>> TrayUI::FindFirstPair() const {
    const auto rests = [this](int slot) { return tiles[slot].Piece && tiles[slot].Landed; };
    for (int i = 0; i < Count(); ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (rests(i) && rests(j) && tiles[i].Piece->KindId() == tiles[j].Piece->KindId()) return {{i, j}};
    return std::nullopt;
}

void TrayUI::PairOff(int first, int second) {
    const Ref<Tile> a = tiles[first].Piece, b = tiles[second].Piece;
    tiles.erase(tiles.begin() + second);
    tiles.erase(tiles.begin() + first);
    breakingTiles.insert(breakingTiles.end(), {a, b});

    if (ComboSystem::I) ComboSystem::I->RegisterSuccessPair();
    if (ScoreSystem::I) ScoreSystem::I->AddPairScore();
    SnapTilesToSlots();
    Changed.Raise();

    // The last pair wins the stage, and the result panel may have hidden the tray just now.
    if (IsActiveAndEnabled())
        StartRoutine(Break(a, b));
    else
        Discard(a, b);
}

Routine TrayUI::Break(Ref<Tile> a, Ref<Tile> b) {
    if (trayFX && a && b)
        co_await trayFX->PlayMatchBreak(a->Object(), b->Object());
    else
        co_await NextFrame();
    Discard(a, b);
    RequestPairing();
}

void TrayUI::Discard(Ref<Tile> a, Ref<Tile> b) {
    for (Tile* tile : {a, b}) {
        std::erase_if(breakingTiles, [tile](const Tile* breaking) { return breaking == tile; });
        if (tile) tile->Object().Destroy();
    }
}

} // namespace Tavelorin::DadaradAdid
