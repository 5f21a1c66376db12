/*
 * Carries picks, strikes and round ends between the network singleton and the duel. Local actions
 * go straight out through the send methods. Remote ones arrive as events, or wait in the network's
 * queues until they are drained here, and they are applied only while the Wi-Fi mode is chosen and
 * the peer is connected.
 */
#include "duel/wifi/LocalWifiBattleMatchSync.h"

#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/wifi/LocalWifiBattleNetwork.h"
#include "mahjong/MahjongBattleLobbySession.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Network = Multiplayer::LocalWifiBattleNetwork;

bool IsWifiMode() { return MahjongBattleLobbySession::SelectedMode == MahjongBattleLobbyMode::LocalWifiMatch; }

} // namespace

// Reads `I` instead of calling `EnsureInstance`, so that merely asking does not create a network.
bool LocalWifiBattleMatchSync::IsLocalWifiBattle() { return IsWifiMode() && Network::I && Network::I->IsConnected(); }

void LocalWifiBattleMatchSync::Bind() {
    Network& network = Network::EnsureInstance();
    network.ConnectionClosed.Add(this, &LocalWifiBattleMatchSync::HandleConnectionClosed);
    // Bound even before the duel begins, because the network keeps no queue for round ends.
    network.RemoteRoundEnded.Add(this, &LocalWifiBattleMatchSync::HandleRemoteRoundEnded);
    // Until then the transport keeps the picks and strikes of a peer whose countdown has ended sooner.
    if (!HasDuelBegun()) return;
    // With a subscriber present the network raises new messages instead of queueing them. Those
    // queued earlier still have to be drained.
    network.RemoteTilePicked.Add(this, &LocalWifiBattleMatchSync::HandleRemoteTilePicked);
    network.RemoteDamageApplied.Add(this, &LocalWifiBattleMatchSync::HandleRemoteDamageApplied);
}

void LocalWifiBattleMatchSync::UnbindLink() {
    Network* network = Network::I;
    if (!network) return;
    network->ConnectionClosed.RemoveAll(this);
    network->RemoteRoundEnded.RemoveAll(this);
    network->RemoteTilePicked.RemoveAll(this);
    network->RemoteDamageApplied.RemoveAll(this);
}

void LocalWifiBattleMatchSync::SendTilePick(int tileIndex, const std::string& tileId) {
    Network::I->SendLocalTilePick(tileIndex, tileId);
}

void LocalWifiBattleMatchSync::SendDamage(BattleBoardSide targetSide, int amount) {
    Network::I->SendDamage(targetSide, amount);
}

// Empties both queues, all picks before all strikes, each in the order of arrival.
void LocalWifiBattleMatchSync::DrainPendingNetworkMessages() {
    while (const auto pick = Network::I->TryDequeuePendingRemoteTilePick())
        ApplyRemotePick(BattleBoardSide::Opponent, {pick->TileIndex, pick->TileId});
    // Goes through the event's handler, so that a queued strike is limited and turned to the right
    // side like any other.
    while (const auto strike = Network::I->TryDequeuePendingRemoteDamage())
        HandleRemoteDamageApplied(strike->TargetSide, strike->Amount);
}

void LocalWifiBattleMatchSync::HandleRemoteTilePicked(int tileIndex, const std::string& tileId) {
    if (!IsLinked()) return;
    // The transport's frame may come before ours, and older picks go first.
    DrainPendingNetworkMessages();
    ApplyRemotePick(BattleBoardSide::Opponent, {tileIndex, tileId});
}

void LocalWifiBattleMatchSync::HandleRemoteDamageApplied(BattleBoardSide senderTargetSide, int amount) {
    if (!IsLinked() || amount <= 0) return;
    // The peer's word is taken for a strike, but not beyond what any character could strike for.
    if (const int largest = combatSystem ? combatSystem->LargestStrike() : amount; amount > largest) {
        if (!std::exchange(strikeCutLogged, true))
            Log::Warning("[LocalWifiBattleMatchSync] Cut a remote strike to the largest a character deals | "
                         "Damage={0} | Largest={1}",
                         amount, largest);
        // With a largest strike of 30, a reported 45 counts as 30. Without a combat system the
        // limit equals the amount, and nothing is cut.
        amount = largest;
    }
    // Sides are named from the sender's seat: what it aimed at its `Opponent` hits this device's
    // own player.
    ApplyRemoteDamage({OtherSide(senderTargetSide), amount});
    Trace("Applied remote damage | SenderTarget={0} Damage={1}", SideName(senderTargetSide), amount);
}

void LocalWifiBattleMatchSync::HandleRemoteRoundEnded(int roundNumber, BattleBoardSide senderDeadSide) {
    if (!IsLinked() || !matchController) return;
    // The side is handed on as the sender sees it, without the turn that a strike gets above.
    matchController->HandleLocalWifiRemoteRoundEnded(roundNumber, senderDeadSide);
    Trace("Applied remote round end | Round={0} SenderDeadSide={1}", roundNumber, SideName(senderDeadSide));
}

// Changes nothing in the duel; later remote events are ignored because `IsLinked` no longer holds.
void LocalWifiBattleMatchSync::HandleConnectionClosed() {
    if (IsWifiMode()) Log::Warning("[LocalWifiBattleMatchSync] Wi-Fi opponent disconnected.");
}

} // namespace Tavelorin::DadaradAdid
