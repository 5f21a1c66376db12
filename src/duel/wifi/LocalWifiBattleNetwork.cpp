/*
 * Keeps one link between a host and a guest and turns what its sockets deliver into state and
 * events. Each frame `OnUpdate` drains the sockets: datagrams become discovered rooms, and news of
 * the link opens it, closes it or brings a message. Once the link is open, both ends send their
 * player cards. The host's `StartHostedMatch` then sends the seed, and each device raises
 * `MatchStartRequested` with it.
 */
#include "duel/wifi/LocalWifiBattleNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Services.h"
#include "mahjong/DuelNumbers.h"

#include <system_error>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

constexpr std::chrono::seconds AnnounceInterval{1};
constexpr int HelloRetries = 5;
constexpr float HelloRetrySeconds = 0.7f;

std::string GetLocalAddressText() { return FindLocalAddress().value_or("this device"); }

template <class Message>
std::optional<Message> Dequeue(std::deque<Message>& queue) {
    // The empty result ends the callers' draining loops.
    if (queue.empty()) return std::nullopt;
    Message oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

/// Hands on what has arrived at `socket`, and drops the rest as soon as `handle` has closed or replaced that socket.
template <class Socket>
void Drain(const std::shared_ptr<Socket>& socket, auto handle) {
    if (!socket) return;
    // A weak reference, because a shared one would keep the socket alive here and hide that a
    // handler has let go of it.
    const std::weak_ptr<Socket> source = socket;
    for (const auto& item : socket->Take())
        if (!source.expired()) handle(item);
}

} // namespace

LocalWifiBattleNetwork& LocalWifiBattleNetwork::EnsureInstance() { return InstanceOrNew(I, "LocalWifiBattleNetwork"); }

void LocalWifiBattleNetwork::OnCreate() {
    // The link is made in the lobby and used in the battle, so the instance has to outlive the
    // change of scene.
    if (ClaimInstance(I, this)) Object().KeepAlive();
}

void LocalWifiBattleNetwork::OnUpdate() {
    Drain(discovery, [this](const DatagramListener::Datagram& datagram) {
        // Datagrams that do not parse as an announcement are ignored.
        if (auto game = ParseDiscovery(datagram.Payload, datagram.Sender)) UpsertDiscoveredGame(*game);
    });
    Drain(link, [this](const LineLink::News& news) { HandleNews(news); });
}

void LocalWifiBattleNetwork::StartHost(LocalPlayerInfo player, int matchSeed) {
    // Comes first, because it also resets the seed and the host flag that are set below.
    StopAllNetworking();
    localPlayer = std::move(player);
    // A seed of 42 is kept, while 0 or a negative one is replaced by a drawn one.
    pendingMatchSeed = matchSeed > 0 ? matchSeed : NewMatchSeed();
    isHost = true;
    try {
        link = LineLink::Accept(endpoints.LocalAddress, endpoints.TcpPort);
        // Made after the link, whose actual port it announces. That matters when `TcpPort` is 0,
        // as in `Loopback`, and the system picks the port.
        announcer = std::make_unique<Beacon>(
            endpoints.AnnounceAddress, endpoints.DiscoveryPort,
            CreateDiscoveryPayload(link->Port(), pendingMatchSeed, localPlayer.DisplayName), AnnounceInterval);
        Platform::HoldMulticastLock(true);
        SetStatus(fmt::format("Hosting Wi-Fi battle on {0}:{1}", GetLocalAddressText(), link->Port()));
    } catch (const std::system_error& failure) {
        SetStatus("Host failed: " + failure.code().message());
        // Clears `isHost`, by which the lobby recognises the failure, and leaves the status text
        // just set.
        StopAllNetworking();
    }
}

void LocalWifiBattleNetwork::StartDiscovery() {
    // The old listener has to release the port before the new one is constructed. Rooms heard
    // earlier stay in the list.
    StopDiscovery();
    Platform::HoldMulticastLock(true);
    try {
        discovery = std::make_shared<DatagramListener>(endpoints.LocalAddress, endpoints.DiscoveryPort);
        SetStatus("Searching local Wi-Fi battles...");
    } catch (const std::system_error& failure) {
        SetStatus("Discovery failed: " + failure.code().message());
    }
}

void LocalWifiBattleNetwork::UpsertDiscoveredGame(const DiscoveredGame& game) {
    discoveredGames.Upsert(game, Time::UnscaledNow());
    NotifyDiscoveryChanged();
}

void LocalWifiBattleNetwork::NotifyDiscoveryChanged() const {
    // A copy, because a listener may stop the search.
    DiscoveryChanged.Raise(std::vector(discoveredGames.All()));
}

void LocalWifiBattleNetwork::ConnectTo(const std::optional<DiscoveredGame>& game, LocalPlayerInfo player) {
    if (!game) return SetStatus("No Wi-Fi battle selected.");
    ConnectTo(game->Address, game->Port, std::move(player));
}

void LocalWifiBattleNetwork::ConnectTo(const std::string& address, int port, LocalPlayerInfo player) {
    StopDiscovery();
    // Says goodbye to an earlier peer before the state is overwritten for the new one.
    StopConnectionOnly();
    ClearPendingGameplayMessages();
    localPlayer = std::move(player);
    remotePlayer.reset();
    isHost = matchStarted = false;
    hostText = fmt::format("{0}:{1}", address, port);
    try {
        // Port 0 becomes 1 and 70000 becomes 65535. Success is not known here: it arrives later as
        // `Opened` news, and a failure can still come as `Failed`.
        link = LineLink::Connect(address, std::clamp(port, 1, 65535));
    } catch (const std::system_error& failure) {
        SetStatus("Connect failed: " + failure.code().message());
    }
}

void LocalWifiBattleNetwork::HandleNews(const LineLink::News& news) {
    using enum LineLink::News::Kind;
    switch (news.What) {
        case Failed:
            announcer.reset();
            return SetStatus((isHost ? "Host accept failed: " : "Connect failed: ") + news.Text);
        case Opened: return AttachClient();
        case Closed: return HandleEndOfLink(news.Text);
        case Line:
            // The type of the message selects the `HandleMessage` overload. A line that does not
            // parse is dropped.
            if (const std::optional<WifiMessage> message = ParseLine(news.Text))
                std::visit([this](const auto& kind) { HandleMessage(kind); }, *message);
    }
}

void LocalWifiBattleNetwork::AttachClient() {
    // The room takes one guest, so the host stops announcing it; a guest has no announcer to stop.
    announcer.reset();
    // Set before the hello routine starts, since its loop runs only while connected.
    isConnected = true;
    SendProfileUpdate();
    StartHelloRetry();
    ConnectionStateChanged.Raise(true);
    SetStatus(isHost ? "Player connected. Waiting for host to start..."
                     : fmt::format("Connected to {}. Waiting for match start...", hostText));
}

// Repeats the card five times, at about 0, 0.7, 1.4, 2.1 and 2.8 seconds, and stops early when the
// match starts or the peer is gone.
Routine LocalWifiBattleNetwork::HelloRetryRoutine() {
    for (int retry = 0; retry < HelloRetries && isConnected && !matchStarted; ++retry) {
        SendProfileUpdate();
        co_await RealSeconds(HelloRetrySeconds);
    }
}

bool LocalWifiBattleNetwork::StartHostedMatch() {
    if (!isHost || !isConnected) {
        SetStatus(isHost ? "Waiting for a player before starting." : "Only the host can start this Wi-Fi battle.");
        return false;
    }
    // A second call reports success without sending or raising the start again.
    if (std::exchange(matchStarted, true)) return true;
    // Sent before the local event, whose handler in the lobby goes on to load the battle scene.
    SendLine(StartMessage{pendingMatchSeed});
    SetStatus("Starting Wi-Fi battle...");
    MatchStartRequested.Raise(pendingMatchSeed);
    return true;
}

void LocalWifiBattleNetwork::SendLine(const WifiMessage& message) {
    // Without a link the message is dropped, so `StopConnectionOnly` may say goodbye at any time.
    if (link) link->Send(FormatLine(message));
}

void LocalWifiBattleNetwork::SendLocalTilePick(int tileIndex, std::string tileId) {
    // Index 0 is a valid tile, whereas damage and round numbers below have to be above 0.
    if (isConnected && tileIndex >= 0) SendLine(RemoteTilePickMessage{tileIndex, std::move(tileId)});
}

void LocalWifiBattleNetwork::SendDamage(BattleBoardSide targetSide, int amount) {
    if (isConnected && amount > 0) SendLine(RemoteDamageMessage{targetSide, amount});
}

void LocalWifiBattleNetwork::SendRoundEnded(int roundNumber, BattleBoardSide deadSide) {
    if (isConnected && roundNumber > 0) SendLine(RoundEndMessage{roundNumber, deadSide});
}

void LocalWifiBattleNetwork::HandleMessage(const RemotePlayerInfo& card) {
    // Stored before the event, because listeners read it back through `RemotePlayer()`. The same
    // card can arrive several times and simply replaces itself.
    remotePlayer = card;
    PeerInfoChanged.Raise(card);
    SetStatus(isHost ? "Player joined: " + card.DisplayName + ". Press Start."
                     : "Connected to host: " + card.DisplayName + ". Waiting for start...");
}

void LocalWifiBattleNetwork::HandleMessage(const StartMessage& start) {
    // Only the host decides on the start, so it ignores such a line from its guest.
    if (isHost) return;
    pendingMatchSeed = start.Seed.value_or(pendingMatchSeed);
    matchStarted = true;
    MatchStartRequested.Raise(pendingMatchSeed);
}

void LocalWifiBattleNetwork::RaiseOrQueueRemoteTilePick(const RemoteTilePickMessage& pick) {
    if (RemoteTilePicked.IsEmpty()) return Enqueue(pendingRemoteTilePicks, pick);
    RemoteTilePicked.Raise(pick.TileIndex, pick.TileId);
}

void LocalWifiBattleNetwork::RaiseOrQueueRemoteDamage(const RemoteDamageMessage& strike) {
    if (RemoteDamageApplied.IsEmpty()) return Enqueue(pendingRemoteDamages, strike);
    RemoteDamageApplied.Raise(strike.TargetSide, strike.Amount);
}

void LocalWifiBattleNetwork::HandleMessage(const DisconnectMessage&) {
    // The link object stays until its own end is reported; with this flag down, `HandleEndOfLink`
    // then raises nothing more.
    isConnected = false;
    SetStatus("Peer left the Wi-Fi battle.");
    ConnectionClosed.Raise();
}

template <class Message>
void LocalWifiBattleNetwork::Enqueue(std::deque<Message>& queue, const Message& message) {
    // A full queue ends the connection instead of silently losing a single message.
    if (queue.size() >= LineLink::MaxWaitingLines) return HandleEndOfLink("Too many lines");
    queue.push_back(message);
}

std::optional<RemoteTilePickMessage> LocalWifiBattleNetwork::TryDequeuePendingRemoteTilePick() {
    return Dequeue(pendingRemoteTilePicks);
}

std::optional<RemoteDamageMessage> LocalWifiBattleNetwork::TryDequeuePendingRemoteDamage() {
    return Dequeue(pendingRemoteDamages);
}

void LocalWifiBattleNetwork::HandleEndOfLink(std::string_view failure) {
    // Letting go of the link also makes `Drain` skip the rest of the news taken in this frame.
    link.reset();
    helloRoutine.Stop();
    // A peer that has said goodbye is gone already, however its socket then closes.
    if (!std::exchange(isConnected, false)) return;
    remotePlayer.reset();
    if (!failure.empty()) SetStatus(fmt::format("Connection closed: {}", failure));
    ConnectionStateChanged.Raise(false);
    ConnectionClosed.Raise();
}

void LocalWifiBattleNetwork::StopConnectionOnly() {
    // Has to go out before the link is released. Leaving by one's own choice raises
    // `ConnectionStateChanged` but not `ConnectionClosed`.
    SendLine(DisconnectMessage{});
    link.reset();
    announcer.reset();
    helloRoutine.Stop();
    if (std::exchange(isConnected, false)) ConnectionStateChanged.Raise(false);
}

void LocalWifiBattleNetwork::StopAllNetworking() {
    StopDiscovery();
    StopConnectionOnly();
    discoveredGames.Clear();
    isHost = matchStarted = false;
    pendingMatchSeed = 0;
    remotePlayer.reset();
    // Otherwise the next duel would begin with picks and strikes left from this one.
    ClearPendingGameplayMessages();
    Platform::HoldMulticastLock(false);
    // Both events come after the reset, so listeners that read the state back find no host, no
    // peer and no rooms. They are raised even when nothing was running.
    NotifyDiscoveryChanged();
    ConnectionStateChanged.Raise(false);
}

void LocalWifiBattleNetwork::ClearPendingGameplayMessages() {
    pendingRemoteTilePicks.clear();
    pendingRemoteDamages.clear();
}

void LocalWifiBattleNetwork::SetStatus(std::string text) {
    // Stored before the event, because the lobby's handler reads `Status()` and not the text it
    // carries.
    status = text;
    Log::Info("[LocalWifiBattleNetwork] {}", text);
    StatusChanged.Raise(text);
}

} // namespace Tavelorin::DadaradAdid::Multiplayer
