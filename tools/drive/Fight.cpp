#include "drive/Driver.h"

#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "engine/core/Time.h"

namespace Tavelorin {
namespace {

using namespace DadaradAdid;

/// In a duel through the server a tile turns only when the referee has answered, and a pick may be dropped.
constexpr float SecondsBeforeTappingAgain = 1;

/// The partner of the tile that is up, or else one of a free pair.
BattleTile* NextTile(const BattleBoard& board) {
    if (board.IsInteractionLocked()) return nullptr;
    const BattleTile* first = board.FirstRevealedTile();
    const BattleBoard::Tiles closed = board.GetClickableClosedTiles();
    for (BattleTile* tile : closed)
        if (first && tile->id == first->id) return tile;
    const std::optional<BattleTilePair> pair = FirstEqualPair(closed);
    return pair ? pair->first : nullptr;
}

} // namespace

void FightRound(Player& player) {
    const Ref<BattleMatchController> match = Scenes::Find<BattleMatchController>();
    if (!match) throw DriveError("there is no duel");
    const int round = match->CurrentRoundNumber();
    const auto isOver = [&] { return match->IsMatchFinished() || match->CurrentRoundNumber() != round; };
    const auto tap = [&](const Component& target) { player.TapAt(target.Object().WorldBounds().Centre()); };

    Ref<BattleTile> tapped;
    float tappedAt = 0;
    const auto move = [&] {
        if (const BattleParryChoiceUI* parry = match->parryChoiceUi; parry && parry->IsAwaitingChoice())
            return tap(*parry->columns.Player.ZoneButtons[0]);
        BattleTile* tile = NextTile(*match->boards.Player);
        if (!tile || match->combatSystem->IsCombatFinished()) return;
        if (tile == tapped && Time::UnscaledNow() < tappedAt + SecondsBeforeTappingAgain) return;
        tapped = tile;
        tappedAt = Time::UnscaledNow();
        tap(*tile);
    };
    player.RunUntil(
        [&] {
            if (!isOver()) move();
            return isOver();
        },
        "the round's end");
}

} // namespace Tavelorin
