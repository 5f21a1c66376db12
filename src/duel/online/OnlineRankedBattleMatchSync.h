#pragma once

#include "duel/match/BattleMatchSync.h"

#include <optional>
#include <variant>

namespace Tavelorin::DadaradAdid {

namespace Multiplayer {
struct RankedServerEvent;
} // namespace Multiplayer

/// Plays a ranked or random duel through the game server, which is its referee: it deals every round's boards, and no
/// tile turns and nobody is struck but on its word.
class OnlineRankedBattleMatchSync : public BattleMatchSync {
public:
    OnlineRankedBattleMatchSync() : BattleMatchSync("OnlineRankedBattleMatchSync") {}

    /// The lobby has chosen one of the server's queues, and the client holds a match.
    static bool IsOnlineRankedBattle();

private:
    struct PendingReveal {
        BattleBoardSide Side;
        PendingTilePick Pick;
    };
    using PendingEvent = std::variant<PendingReveal, PendingDamage>;

    bool IsLinked() const override { return IsOnlineRankedBattle(); }
    void Bind() override;
    void ApplyLinkedSettings() override { ConfigureOnlineRankedBattle(); }
    void UnbindLink() override;
    void SendTilePick(int tileIndex, const std::string& tileId) override;
    void SendDamage(BattleBoardSide targetSide, int amount) override;
    void DrainPendingEvents() override;

    void ConfigureOnlineRankedBattle();
    void HandlePlayerBoardBuilt();
    void LockPlayerBoardUntilDealt();
    void TrySendBoardManifest();
    void HandleServerEventReceived(const Multiplayer::RankedServerEvent& event);
    void HandleRemoteTilePicked(int tileIndex, const std::string& tileId);
    void HandleRemoteDamageApplied(BattleBoardSide targetSide, int amount);
    void ApplyServerBoardManifest(const Multiplayer::RankedServerEvent& event);
    void ApplyServerReveal(BattleBoardSide side, int tileIndex, const std::string& tileId);
    void ApplyOpponentMaxHp();
    void ApplyInTurn(PendingEvent event);

    /// The round that the player's board was last laid for, 0 for none yet, and whether it has been cleared since.
    int playerBoardRound = 0;
    bool playerBoardCleared = false;
    /// The player's boards that the referee is to deal, counted from 1: one a round, and one after each clearing.
    int playerBoardLaying = 0;
    int boardRequestedLaying = 0;
    int serverBoardAppliedLaying = 0;
    /// The peer's own figure. The combat's guess would end a round at another strike than the referee does.
    std::optional<int> opponentMaxHp;
    /// What has come before its round began here, as happens while the settings window pauses the game.
    std::deque<PendingEvent> pendingEvents;
};

} // namespace Tavelorin::DadaradAdid
