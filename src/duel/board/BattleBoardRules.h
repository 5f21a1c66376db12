#pragma once

#include "duel/board/BattleBoard.h"

namespace Tavelorin::DadaradAdid {

/// The free-tile rule on a duel board's live tiles, and the tint of those that it blocks. A face-up tile still blocks
/// its neighbours; a matched one no longer does.
class BattleBoardRules : public Component {
public:
    Event<> RulesChanged;
    Event<> ViewRefreshed;

    void Bind(BattleBoard& owner);
    bool IsReady() const { return board; }
    Ref<BattleBoard> Owner() const { return board; }

    /// Applies the rule even while the board has it switched off.
    bool IsTileFree(const BattleTile* tile) const;
    BattleBoard::Tiles GetActiveTiles() const;
    int CountActiveTiles() const { return static_cast<int>(GetActiveTiles().size()); }
    /// None on a finished board.
    BattleBoard::Tiles GetFreeTiles() const;
    /// None while a pair is being compared or shown.
    BattleBoard::Tiles GetClickableClosedTiles() const;
    bool HasAnyMove() const { return FirstEqualPair(GetClickableClosedTiles()).has_value(); }

    void RefreshBlockedView();

private:
    void OnCreate() override;
    bool IsBlocked(const BattleTile* tile) const { return board->UseOpenRule() && !IsTileFree(tile); }

    Ref<BattleBoard> board;
};

} // namespace Tavelorin::DadaradAdid
