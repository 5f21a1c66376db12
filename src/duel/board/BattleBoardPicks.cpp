/*
 * Carries a tile from a click or server message to a resolved pair. Local clicks and server
 * reveals meet in TrySelectTile, which refuses the tile, asks for outside approval or turns it
 * face up through RevealTile. The second face-up tile starts a routine that compares ids after a
 * delay, then retires the pair or turns it back. firstRevealed, secondRevealed and isResolvingPair
 * describe that pair, and ForgetPair resets them together.
 */
#include "duel/board/BattleBoard.h"

#include "duel/SceneLookup.h"
#include "duel/board/BattleBoardRules.h"
#include "duel/board/BattleTileStore.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {
namespace {

bool IsSelectableClosed(const BattleTile* tile) { return tile && tile->IsLive() && !tile->IsRevealed(); }

void HideTileToBack(BattleTile* tile) {
    if (!tile) return;
    tile->SetSelected(false);
    tile->HideToBack();
}

Wait Delay(float seconds) { return Seconds(std::max(0.01f, seconds)); }

} // namespace

void BattleBoard::Select(BattleTile* tile) {
    // allowPlayerInput is tested here and not in TrySelectTile, so server reveals still work while
    // the player's input is off.
    if (allowPlayerInput) TrySelectTile(tile);
}

bool BattleBoard::CanHandleTilePointerClick(const BattleTile* tile) const {
    return allowPlayerInput && !interactionLocked && tile && tile->Owner() == this && !IsFinished();
}

void BattleBoard::TrySelectTileProxy(BattleTile* tile) {
    if (CanHandleTilePointerClick(tile)) TrySelectTile(tile);
}

bool BattleBoard::TrySelectTile(BattleTile* tile) {
    if (interactionLocked || !tile || IsFinished()) return false;
    // The old pair is turned back before the new tile is checked, so a tile that is then refused
    // has still dismissed it.
    if (isResolvingPair && !TryDismissPendingMismatchForNextSelection(*tile)) return false;
    if (!IsSelectableClosed(tile) || (useOpenRule && rules && !rules->IsTileFree(tile))) return false;

    // A request leaves the tile closed, yet the result is true: it means accepted, not revealed.
    if (requireExternalSelectionApproval)
        TileSelectionRequested.Raise(*this, *tile);
    else
        RevealTile(*tile);
    return true;
}

bool BattleBoard::TryDismissPendingMismatchForNextSelection(const BattleTile& next) {
    if (!firstRevealed || !secondRevealed || &next == firstRevealed || &next == secondRevealed) return false;
    // Equal ids must run to the end of the routine, which marks them matched and hides them.
    if (firstRevealed->id == secondRevealed->id) return false;

    // Stopped first, or the routine would wake later and turn back or forget the tiles picked
    // since.
    resolveRoutine.Stop();
    HidePairToBack();
    ForgetPair();
    RefreshBlockedView();
    NotifyStateChanged();
    return true;
}

void BattleBoard::RevealTile(BattleTile& tile) {
    tile.Reveal();
    tile.SetSelected(true);
    // Raised before the tile is recorded below, so listeners still see the pair as it was without
    // it.
    TileSelected.Raise(*this, tile);
    TileRevealed.Raise(*this, tile);

    if (!firstRevealed) {
        firstRevealed = tile;
    } else if (&tile != firstRevealed && !secondRevealed) {
        secondRevealed = tile;
        resolveRoutine.Stop();
        resolveRoutine = StartRoutine(ResolveRevealedPairRoutine());
    }
    NotifyStateChanged();
}

Routine BattleBoard::ResolveRevealedPairRoutine() {
    isResolvingPair = true;
    NotifyStateChanged();
    co_await Delay(compareDelay);
    // The references are tested again after each wait, since the pair may have been cleared
    // meanwhile.
    if (!firstRevealed || !secondRevealed) co_return ForgetPair();

    if (firstRevealed->id == secondRevealed->id) {
        firstRevealed->SetMatched();
        secondRevealed->SetMatched();
        PairMatched.Raise(*this, *firstRevealed, *secondRevealed);
        co_await Delay(matchedHideDelay);
        if (firstRevealed) firstRevealed->Object().SetActive(false);
        if (secondRevealed) secondRevealed->Object().SetActive(false);
    } else {
        PairMismatched.Raise(*this, *firstRevealed, *secondRevealed);
        co_await Delay(mismatchHideDelay);
        HidePairToBack();
    }
    ForgetPair();
    RefreshBlockedView();
    CheckClear();
    NotifyStateChanged();
}

void BattleBoard::HidePairToBack() {
    HideTileToBack(firstRevealed);
    HideTileToBack(secondRevealed);
}

void BattleBoard::ForgetPair() {
    firstRevealed = secondRevealed = nullptr;
    isResolvingPair = false;
}

void BattleBoard::CheckClear() {
    if (IsFinished() || ActiveTileCount() > 0) return;
    ForceClear();
    Log::Info("[BattleBoard:{0}] Cleared", SideName(side));
}

void BattleBoard::Finish(bool& flag, const Event<BattleBoard&>& event) {
    if (IsFinished()) return;
    flag = true;
    event.Raise(*this);
    NotifyStateChanged();
}

BattleTile* BattleBoard::SpawnedAt(int tileIndex) const {
    return tileIndex >= 0 && tileIndex < TotalSpawnedCount() ? spawned[tileIndex].Get() : nullptr;
}

BattleTile* BattleBoard::TryRevealTileBySpawnedIndex(int tileIndex, std::string_view fallbackTileId) {
    BattleTile* tile = SpawnedAt(tileIndex);
    // The id is the second choice, used when the index is out of range, its tile is not closed or
    // selection refuses it.
    return IsSelectableClosed(tile) && TrySelectTile(tile) ? tile : TryRevealTileById(fallbackTileId);
}

BattleTile* BattleBoard::TryRevealServerApprovedTileBySpawnedIndex(int tileIndex, std::string_view fallbackTileId) {
    // With approval still required, TrySelectTile would only raise another request. The lock, the
    // open rule and the other checks stay in force.
    const bool required = std::exchange(requireExternalSelectionApproval, false);
    BattleTile* revealed = TryRevealTileBySpawnedIndex(tileIndex, fallbackTileId);
    requireExternalSelectionApproval = required;
    NotifyStateChanged();
    return revealed;
}

BattleTile* BattleBoard::TryRevealTileById(std::string_view tileId) {
    if (IsBlank(tileId)) return nullptr;
    // Only the first closed tile with this id is tried; if it is refused, later ones with the same
    // id are not.
    for (BattleTile* tile : spawned)
        if (IsSelectableClosed(tile) && tile->id == tileId) return TrySelectTile(tile) ? tile : nullptr;
    return nullptr;
}

bool BattleBoard::ApplyServerTileIds(std::span<const std::string> tileIds) {
    if (tileIds.empty()) return false;
    for (std::size_t i = 0; i < std::min(tileIds.size(), spawned.size()); ++i)
        if (spawned[i]) GiveKind(*spawned[i], tileIds[i]);
    RefreshBlockedView();
    NotifyStateChanged();
    return !spawned.empty();
}

void BattleBoard::ApplyServerTileId(int tileIndex, const std::string& tileId) {
    BattleTile* tile = SpawnedAt(tileIndex);
    // A face-up tile keeps its kind, so a pair under comparison cannot change here.
    if (!IsSelectableClosed(tile) || IsBlank(tileId) || tile->id == tileId) return;
    GiveKind(*tile, tileId);
    RefreshBlockedView();
    NotifyStateChanged();
}

void BattleBoard::GiveKind(BattleTile& tile, const std::string& tileId) {
    if (!battleStore) battleStore = InstanceOrFind(BattleTileStore::I);
    // An id unknown to the store is still taken over, while the tile keeps its old art.
    if (const BattleTileData* kind = battleStore ? battleStore->TryGetTileDataById(tileId) : nullptr)
        tile.ApplyData(*kind);
    else
        tile.SetId(tileId);
}

} // namespace Tavelorin::DadaradAdid
