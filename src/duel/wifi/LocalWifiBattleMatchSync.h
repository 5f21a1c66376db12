#pragma once

#include "duel/match/BattleMatchSync.h"

namespace Tavelorin::DadaradAdid {

/// Plays a duel over the Wi-Fi link. Each strike is computed once, on the device whose player made the pair, and the
/// other takes its word for it. When the link is lost, the duel goes on against a silent board.
class LocalWifiBattleMatchSync : public BattleMatchSync {
public:
    LocalWifiBattleMatchSync() : BattleMatchSync("LocalWifiBattleMatchSync") {}

    /// The lobby has chosen a Wi-Fi duel, and the peer is connected.
    static bool IsLocalWifiBattle();

private:
    bool IsLinked() const override { return IsLocalWifiBattle(); }
    void Bind() override;
    void ApplyLinkedSettings() override { Trace("Local Wi-Fi battle sync enabled."); }
    void UnbindLink() override;
    void SendTilePick(int tileIndex, const std::string& tileId) override;
    void SendDamage(BattleBoardSide targetSide, int amount) override;
    void DrainPendingEvents() override { DrainPendingNetworkMessages(); }

    void DrainPendingNetworkMessages();
    void HandleRemoteTilePicked(int tileIndex, const std::string& tileId);
    void HandleRemoteDamageApplied(BattleBoardSide senderTargetSide, int amount);
    void HandleRemoteRoundEnded(int roundNumber, BattleBoardSide senderDeadSide);
    void HandleConnectionClosed();

    /// Whether a strike has been cut down in this duel, which is logged only once.
    bool strikeCutLogged = false;
};

} // namespace Tavelorin::DadaradAdid
