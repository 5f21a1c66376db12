/*
 * Filters the board's tiles step by step, from active to free to clickable, and tints the blocked
 * ones. Freedom is worked out anew from the board's nodes on each query, but the tint is stored on
 * the tiles, so RefreshBlockedView has to run after the live tiles change.
 */
#include "duel/board/BattleBoardRules.h"

#include "engine/scene/SceneObject.h"
#include "mahjong/FreeTileRule.h"

namespace Tavelorin::DadaradAdid {

void BattleBoardRules::OnCreate() { board = Object().Get<BattleBoard>(); }

void BattleBoardRules::Bind(BattleBoard& owner) {
    board = owner;
    RulesChanged.Raise();
}

bool BattleBoardRules::IsTileFree(const BattleTile* tile) const {
    const BattleTileNode* node = board ? board->GetNodePublic(tile) : nullptr;
    // A tile without a node on this board counts as not free.
    if (!node) return false;

    std::vector<LayoutSlot> blockers;
    for (const auto& [other, slot] : board->Nodes())
        if (other && other->IsLive()) blockers.push_back(slot);
    return IsSlotFree(node->Slot, blockers);
}

BattleBoard::Tiles BattleBoardRules::GetActiveTiles() const {
    return board ? board->GetActiveTiles() : BattleBoard::Tiles();
}

BattleBoard::Tiles BattleBoardRules::GetFreeTiles() const {
    if (!board || board->IsFinished()) return {};
    BattleBoard::Tiles tiles = GetActiveTiles();
    // With the open rule switched off IsBlocked is false, and every active tile stays.
    std::erase_if(tiles, [this](const BattleTile* tile) { return IsBlocked(tile); });
    return tiles;
}

BattleBoard::Tiles BattleBoardRules::GetClickableClosedTiles() const {
    if (!board || board->IsResolvingPair()) return {};
    BattleBoard::Tiles tiles = GetFreeTiles();
    std::erase_if(tiles, std::mem_fn(&BattleTile::IsRevealed));
    return tiles;
}

void BattleBoardRules::RefreshBlockedView() {
    if (!board) return;
    for (BattleTile* tile : GetActiveTiles()) tile->SetBlocked(IsBlocked(tile));
    ViewRefreshed.Raise();
}

} // namespace Tavelorin::DadaradAdid
