#pragma once

#include "duel/wifi/DiscoveredGames.h"
#include "engine/net/Sockets.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Tavelorin::DadaradAdid::Multiplayer {

/// Where rooms are hosted, announced and looked for.
struct WifiEndpoints {
    std::string LocalAddress = "0.0.0.0";
    std::string AnnounceAddress = "255.255.255.255";
    int TcpPort = DefaultTcpPort;
    int DiscoveryPort = DefaultDiscoveryPort;

    /// Nothing leaves this device, and only those who agree on the port meet.
    static WifiEndpoints Loopback(int discoveryPort) { return {"127.0.0.1", "127.0.0.1", 0, discoveryPort}; }
};

/// Links two devices on one network for a duel without the game server: one hosts and announces a room, the other
/// hears it and joins. The sockets work in the background; all state and every event here is the main thread's.
class LocalWifiBattleNetwork : public Component {
public:
    static inline Ref<LocalWifiBattleNetwork> I;
    static LocalWifiBattleNetwork& EnsureInstance();
    static void Bootstrap() { EnsureInstance(); }

    WifiEndpoints endpoints;

    Event<std::vector<DiscoveredGame>> DiscoveryChanged;
    /// Also when the text stays the same.
    Event<std::string> StatusChanged;
    Event<RemotePlayerInfo> PeerInfoChanged;
    Event<bool> ConnectionStateChanged;
    /// The match seed.
    Event<int> MatchStartRequested;
    // Sides are as the peer sees them. Without a subscriber, picks and strikes are queued and a round's end is lost.
    Event<int, std::string> RemoteTilePicked;
    Event<BattleBoardSide, int> RemoteDamageApplied;
    Event<int, BattleBoardSide> RemoteRoundEnded;
    /// The peer has left or the link has broken.
    Event<> ConnectionClosed;

    bool IsHost() const { return isHost; }
    bool IsConnected() const { return isConnected; }
    bool MatchStarted() const { return matchStarted; }
    int MatchSeed() const { return pendingMatchSeed; }
    const std::string& Status() const { return status; }
    const std::optional<RemotePlayerInfo>& RemotePlayer() const { return remotePlayer; }

    // Hosting and joining replace whatever link there is. Failures show in the status alone.

    /// Serves one guest. Without a positive seed it draws one.
    void StartHost(LocalPlayerInfo player, int matchSeed);
    void StartDiscovery();
    void ConnectTo(const std::optional<DiscoveredGame>& game, LocalPlayerInfo player);
    void ConnectTo(const std::string& address, int port, LocalPlayerInfo player);
    bool StartHostedMatch();
    void StopAllNetworking();

    void SendProfileUpdate() { SendLine(localPlayer); }
    void SendLocalTilePick(int tileIndex, std::string tileId);
    void SendDamage(BattleBoardSide targetSide, int amount);
    void SendRoundEnded(int roundNumber, BattleBoardSide deadSide);

    std::optional<RemoteTilePickMessage> TryDequeuePendingRemoteTilePick();
    std::optional<RemoteDamageMessage> TryDequeuePendingRemoteDamage();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { StopAllNetworking(); }

    void UpsertDiscoveredGame(const DiscoveredGame& game);
    void NotifyDiscoveryChanged() const;
    void HandleNews(const LineLink::News& news);
    void AttachClient();
    void StartHelloRetry() { helloRoutine = StartRoutine(HelloRetryRoutine()); }
    Routine HelloRetryRoutine();
    void SendLine(const WifiMessage& message);

    void HandleMessage(const RemotePlayerInfo& card);
    void HandleMessage(const StartMessage& start);
    void HandleMessage(const RemoteTilePickMessage& pick) { RaiseOrQueueRemoteTilePick(pick); }
    void HandleMessage(const RemoteDamageMessage& strike) { RaiseOrQueueRemoteDamage(strike); }
    void HandleMessage(const RoundEndMessage& end) { RemoteRoundEnded.Raise(end.RoundNumber, end.DeadSide); }
    void HandleMessage(const DisconnectMessage&);
    void RaiseOrQueueRemoteTilePick(const RemoteTilePickMessage& pick);
    void RaiseOrQueueRemoteDamage(const RemoteDamageMessage& strike);
    template <class Message>
    void Enqueue(std::deque<Message>& queue, const Message& message);

    void HandleEndOfLink(std::string_view failure);
    void StopDiscovery() { discovery.reset(); }
    void StopConnectionOnly();
    void ClearPendingGameplayMessages();
    void SetStatus(std::string text);

    /// Shared only so that a frame can tell whether a handler has replaced them.
    std::shared_ptr<LineLink> link;
    std::shared_ptr<DatagramListener> discovery;
    std::unique_ptr<Beacon> announcer;
    RoutineHandle helloRoutine;

    DiscoveredGames discoveredGames;
    std::deque<RemoteTilePickMessage> pendingRemoteTilePicks;
    std::deque<RemoteDamageMessage> pendingRemoteDamages;

    bool isHost = false;
    bool isConnected = false;
    bool matchStarted = false;
    int pendingMatchSeed = 0;
    std::string status = "Idle";
    /// The address and port that this guest was told to join.
    std::string hostText;
    LocalPlayerInfo localPlayer;
    std::optional<RemotePlayerInfo> remotePlayer;
};

} // namespace Tavelorin::DadaradAdid::Multiplayer
