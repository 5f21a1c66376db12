/*
 * Plays a ranked duel through a referee on the network. Each time the player's board is laid anew
 * it is locked and its slots and the possible tile kinds are sent off; the referee's answer sets
 * the kinds and opens the board. Reveals and strikes from the network pass through one queue,
 * which holds them until the duel has begun and while a combat is over. Three laying numbers tie
 * this together: the current board's, the last one requested and the last one answered.
 */
#include "duel/online/OnlineRankedBattleMatchSync.h"

#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/board/BattleTileStore.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Strings.h"
#include "mahjong/MahjongBattleLobbySession.h"

namespace Tavelorin::DadaradAdid {
namespace {

using enum BattleBoardSide;
using Multiplayer::RankedBoardSlot;
using Multiplayer::RankedServerEvent;
using Network = Multiplayer::OnlineRankedBattleNetwork;

// Needs a network instance, which its callers have through the IsLinked check in
// HandleServerEventReceived. Any index but the local player's counts as the opponent.
BattleBoardSide SideOf(int playerIndex) { return playerIndex == Network::I->PlayerIndex() ? Player : Opponent; }

std::vector<RankedBoardSlot> BuildBoardSlots(const BattleBoard& board) {
    std::vector<RankedBoardSlot> slots;
    for (const BattleTile* tile : board.SpawnedTiles()) {
        const BattleTileNode* node = board.GetNodePublic(tile);
        // A tile without a node still gets a default slot. Leaving it out would shift every later
        // slot away from its tile's place in the spawned list.
        slots.push_back(node ? RankedBoardSlot{node->Slot.X, node->Slot.Y, node->Slot.Z} : RankedBoardSlot());
    }
    return slots;
}

std::vector<std::string> BuildTilePool() {
    std::vector<std::string> ids;
    if (const BattleTileStore* store = InstanceOrFind(BattleTileStore::I))
        for (const BattleTileData& kind : store->battleTiles)
            if (kind.IsValid()) ids.push_back(kind.Id);
    return ids;
}

} // namespace

bool OnlineRankedBattleMatchSync::IsOnlineRankedBattle() {
    using enum MahjongBattleLobbyMode;
    const MahjongBattleLobbyMode mode = MahjongBattleLobbySession::SelectedMode;
    return (mode == RandomMatch || mode == RankedMatch) && Network::I && Network::I->IsInMatch();
}

// The base class calls this before it asks whether the duel is linked, so the handlers must cope
// with a link that is not up. Subscriptions to the board and the combat are removed by the base
// class, those to the network in UnbindLink.
void OnlineRankedBattleMatchSync::Bind() {
    boards.Player->BuildCompleted.Add(this, &OnlineRankedBattleMatchSync::HandlePlayerBoardBuilt);
    boards.Player->Cleared.Add(this, [this](BattleBoard&) { playerBoardCleared = true; });
    combatSystem->CombatStarted.Add(this, &OnlineRankedBattleMatchSync::TrySendBoardManifest);
    combatSystem->CombatStarted.Add(this, &OnlineRankedBattleMatchSync::ApplyOpponentMaxHp);
    // The picks that still wait were tapped in a round that is over: the referee would drop them, and the request for
    // the next board would wait behind them.
    combatSystem->CombatFinished.Add(this, [this](BattleCombatSystem&, BattleBoardSide) {
        if (IsLinked()) Network::I->DropWaitingPicks();
    });

    Network& network = Network::EnsureInstance();
    network.ServerEventReceived.Add(this, &OnlineRankedBattleMatchSync::HandleServerEventReceived);
    network.RemoteTilePicked.Add(this, &OnlineRankedBattleMatchSync::HandleRemoteTilePicked);
    network.RemoteDamageApplied.Add(this, &OnlineRankedBattleMatchSync::HandleRemoteDamageApplied);
    network.StartMatchEventPolling();
}

void OnlineRankedBattleMatchSync::ConfigureOnlineRankedBattle() {
    boards.Player->SetRequireExternalSelectionApproval(true);
    LockPlayerBoardUntilDealt();
    // The base class has suppressed only the opponent's pairs. Here the player's own are
    // suppressed too, as strikes on either side can come in through HandleRemoteDamageApplied.
    combatSystem->SetNetworkPairDamageSuppressedForBoth(true);
    TrySendBoardManifest();
    Trace("Online ranked battle sync enabled.");
}

void OnlineRankedBattleMatchSync::UnbindLink() {
    if (boards.Player) boards.Player->SetRequireExternalSelectionApproval(false);
    // Takes the instance as it is, since EnsureInstance could create a network just to unsubscribe
    // from it.
    Network* network = Network::I;
    if (!network) return;
    network->ServerEventReceived.RemoveAll(this);
    network->RemoteTilePicked.RemoveAll(this);
    network->RemoteDamageApplied.RemoveAll(this);
    network->StopMatchEventPolling();
}

void OnlineRankedBattleMatchSync::SendTilePick(int tileIndex, const std::string& tileId) {
    Network::I->SendTilePick(tileIndex, tileId);
}

void OnlineRankedBattleMatchSync::SendDamage(BattleBoardSide targetSide, int amount) {
    Network::I->SendDamage(targetSide, amount);
}

void OnlineRankedBattleMatchSync::HandlePlayerBoardBuilt() {
    // A board laid again within its round keeps its lock and the request that stands, unless the referee's board was
    // cleared: then the referee deals a new one.
    const int round = RoundNumber();
    if (round == playerBoardRound && !playerBoardCleared) return;
    playerBoardRound = round;
    playerBoardCleared = false;
    // Counted even while the link is down, so that a later request can still be made for this
    // board. Going from 2 to 3 leaves the requested and the answered number behind at 2, which
    // locks the board and allows one new request.
    ++playerBoardLaying;
    if (!IsLinked()) return;
    LockPlayerBoardUntilDealt();
    TrySendBoardManifest();
}

// Sets the lock either way: called after a new laying it closes the board, called after the
// referee's answer it opens it.
void OnlineRankedBattleMatchSync::LockPlayerBoardUntilDealt() {
    // Until then its kinds are this client's guess, and the referee would judge a pick by other ones.
    boards.Player->SetInteractionLocked(serverBoardAppliedLaying != playerBoardLaying);
}

// Tried whenever one of its conditions may have come true: board built, combat started, link
// configured. The attempt that finds them all met sends the request, and the laying number keeps
// later ones from repeating it.
void OnlineRankedBattleMatchSync::TrySendBoardManifest() {
    // The combat of a new round starts while the last round's board still lies there.
    const int round = RoundNumber();
    if (boardRequestedLaying == playerBoardLaying || playerBoardRound != round || !IsLinked() ||
        !boards.Player->IsBuilt() || !combatSystem->IsCombatStarted())
        return;
    const std::vector<RankedBoardSlot> slots = BuildBoardSlots(*boards.Player);
    const std::vector<std::string> pool = BuildTilePool();
    // Returns before the laying is marked as requested, so a later attempt can still succeed once
    // there are slots and tile kinds.
    if (slots.empty() || pool.empty()) return;
    boardRequestedLaying = playerBoardLaying;
    Network::I->RequestServerBoard(slots, pool, combatSystem->MaxPlayerHp(), combatSystem->DamagePerPair());
    Trace("Requested authoritative board | Round={0} Slots={1} TilePool={2}", round, slots.size(), pool.size());
}

// A finish and a board take effect at once, while a reveal waits its turn in the queue. Any winner
// but the local player is a lost match, and other event types are ignored.
void OnlineRankedBattleMatchSync::HandleServerEventReceived(const RankedServerEvent& event) {
    if (!IsLinked()) return;
    const std::string type = ToLower(event.type);
    if (type == "finish" && matchController)
        matchController->ForceFinishMatch(SideOf(event.winnerIndex) == Player);
    else if (type == "board")
        ApplyServerBoardManifest(event);
    else if (type == "reveal")
        ApplyServerReveal(SideOf(event.actorIndex), event.tileIndex, event.tileId);
}

// Serves both sides. The player's own tap only asks for approval, so that tile too is turned by
// the reveal, which first sets the tile's kind on the board.
void OnlineRankedBattleMatchSync::ApplyServerReveal(BattleBoardSide side, int tileIndex, const std::string& tileId) {
    ApplyInTurn(PendingReveal{side, {tileIndex, tileId, "Server reveal", true}});
}

void OnlineRankedBattleMatchSync::HandleRemoteTilePicked(int tileIndex, const std::string& tileId) {
    if (IsLinked()) ApplyInTurn(PendingReveal{Opponent, {tileIndex, tileId}});
}

void OnlineRankedBattleMatchSync::HandleRemoteDamageApplied(BattleBoardSide targetSide, int amount) {
    if (IsLinked() && amount > 0) ApplyInTurn(PendingDamage{targetSide, amount});
}

void OnlineRankedBattleMatchSync::ApplyServerBoardManifest(const RankedServerEvent& event) {
    const BattleBoardSide side = SideOf(event.actorIndex);
    // Only the first positive value is kept. It is taken before the check for tiles, so it counts
    // even if the event has none or the board is not built yet.
    if (side == Opponent && event.maxHp > 0 && !opponentMaxHp) {
        opponentMaxHp = event.maxHp;
        ApplyOpponentMaxHp();
    }
    if (event.tiles.empty() || !boards[side]->IsBuilt()) return;

    std::vector<std::string> ids;
    for (const Multiplayer::RankedBoardTile& tile : event.tiles) ids.push_back(tile.id);
    // The kinds are matched to tiles by position alone, so their order in the event has to be
    // kept.
    boards[side]->ApplyServerTileIds(ids);
    if (side == Player) {
        serverBoardAppliedLaying = playerBoardLaying;
        LockPlayerBoardUntilDealt();
    }
    Trace("Applied authoritative board | Actor={0} Tiles={1}", event.actorIndex, ids.size());
}

// Runs on the board event and at every combat start, because either may come first. Until the
// value is known it does nothing. The heal by the whole maximum is there because the opponent's
// current hp may lie below the new limit.
void OnlineRankedBattleMatchSync::ApplyOpponentMaxHp() {
    if (!opponentMaxHp) return;
    combatSystem->SetMaxHp(combatSystem->MaxPlayerHp(), *opponentMaxHp);
    combatSystem->HealOpponent(*opponentMaxHp);
}

// A new event goes behind those already waiting, even if it could be applied now, so that a strike
// is not handed on before an earlier reveal.
void OnlineRankedBattleMatchSync::ApplyInTurn(PendingEvent event) {
    pendingEvents.push_back(std::move(event));
    DrainPendingEvents();
}

void OnlineRankedBattleMatchSync::DrainPendingEvents() {
    // Checked again for each event, since a strike may finish the combat; the events behind it
    // then stay queued.
    while (!pendingEvents.empty() && HasDuelBegun() && !combatSystem->IsCombatFinished()) {
        const PendingEvent event = std::move(pendingEvents.front());
        // Taken off the queue before it is applied: a handler that leads back here would otherwise
        // find the same event in front and apply it twice.
        pendingEvents.pop_front();
        if (const auto* reveal = std::get_if<PendingReveal>(&event)) {
            ApplyRemotePick(reveal->Side, reveal->Pick);
        } else {
            const PendingDamage damage = std::get<PendingDamage>(event);
            ApplyRemoteDamage(damage);
            Trace("Applied remote damage | SenderTarget={0} Damage={1}", SideName(damage.TargetSide), damage.Amount);
        }
    }
}

} // namespace Tavelorin::DadaradAdid
