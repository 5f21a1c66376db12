#include "drive/Driver.h"

#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "engine/core/Time.h"

#include <deque>

namespace Tavelorin {
namespace {

using namespace DadaradAdid;

/// In a duel through the server a tile turns only when the referee has answered, and a pick may be dropped.
constexpr float SecondsBeforeTappingAgain = 1;

BattleTile* PartnerOf(const BattleTile* first, const BattleBoard::Tiles& closed) {
    const auto partner =
        std::ranges::find_if(closed, [&](const BattleTile* tile) { return first && tile->id == first->id; });
    return partner != closed.end() ? *partner : nullptr;
}

/// The partner of the tile that is up, or else one of a free pair.
BattleTile* NextTile(const BattleTile* first, const BattleBoard::Tiles& closed) {
    if (BattleTile* partner = PartnerOf(first, closed)) return partner;
    const std::optional<BattleTilePair> pair = FirstEqualPair(closed);
    return pair ? pair->first : nullptr;
}

/// On a board whose picks the server approves, a face-down kind is only a cover: the player knows the kinds of the
/// tiles that it has seen face up in this round, and turns the others to learn theirs.
BattleTile* NextTileFromMemory(const BattleBoard& board, const BattleTile* first, const BattleBoard::Tiles& closed,
                               std::vector<EntityId>& seen) {
    const auto isSeen = [&](const BattleTile* tile) { return std::ranges::find(seen, tile->Id()) != seen.end(); };
    for (const BattleTile* tile : board.SpawnedTiles())
        if (tile && !tile->IsClosed() && !isSeen(tile)) seen.push_back(tile->Id());

    BattleBoard::Tiles known, unseen;
    for (BattleTile* tile : closed) (isSeen(tile) ? known : unseen).push_back(tile);
    if (BattleTile* partner = PartnerOf(first, known)) return partner;
    if (const std::optional<BattleTilePair> pair = FirstEqualPair(known); pair && !first) return pair->first;
    return !unseen.empty() ? unseen.front() : closed.empty() ? nullptr : closed.front();
}

/// Leaves the tiles `aside` alone.
BattleTile* NextTile(const BattleBoard& board, std::vector<EntityId>& seen, const std::vector<EntityId>& aside) {
    if (board.IsInteractionLocked()) return nullptr;
    const BattleTile* first = board.FirstRevealedTile();
    BattleBoard::Tiles closed = board.GetClickableClosedTiles();
    std::erase_if(closed, [&](const BattleTile* tile) { return std::ranges::find(aside, tile->Id()) != aside.end(); });
    return board.RequireExternalSelectionApproval() ? NextTileFromMemory(board, first, closed, seen)
                                                    : NextTile(first, closed);
}

} // namespace

void FightRound(Player& player, std::optional<float> tapEvery) {
    const Ref<BattleMatchController> match = Scenes::Find<BattleMatchController>();
    if (!match) throw DriveError("there is no duel");
    const int round = match->CurrentRoundNumber();
    const auto isOver = [&] { return match->IsMatchFinished() || match->CurrentRoundNumber() != round; };
    const auto tap = [&](const Component& target) { player.TapAt(target.Object().WorldBounds().Centre()); };

    struct Tap {
        EntityId Tile;
        float At;
    };
    // The last second's, oldest first.
    std::deque<Tap> taps;
    std::vector<EntityId> seen;
    const auto move = [&] {
        if (const BattleParryChoiceUI* parry = match->parryChoiceUi; parry && parry->IsAwaitingChoice())
            return tap(*parry->columns.Player.ZoneButtons[0]);
        const float now = Time::UnscaledNow();
        while (!taps.empty() && now >= taps.front().At + SecondsBeforeTappingAgain) taps.pop_front();
        if (tapEvery && !taps.empty() && now < taps.back().At + *tapEvery) return;
        // One who waits for each reveal taps the same tile again; one who taps ahead of them goes on to another.
        std::vector<EntityId> aside;
        if (tapEvery)
            for (const Tap& last : taps) aside.push_back(last.Tile);
        BattleTile* tile = NextTile(*match->boards.Player, seen, aside);
        if (!tile || match->combatSystem->IsCombatFinished() || (!taps.empty() && taps.back().Tile == tile->Id()))
            return;
        taps.push_back({tile->Id(), now});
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
