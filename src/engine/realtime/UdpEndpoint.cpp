#include "engine/realtime/UdpEndpoint.h"

#include "engine/realtime/RealtimeMessage.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <map>
#include <span>
#include <thread>
#include <utility>

#include <enet/enet.h>

namespace Tavelorin {
namespace {

constexpr int ChannelCount = 1;
constexpr int MaxEventsPerPoll = 2048;
constexpr std::size_t MaxWaitingBytes = 64 << 10;
constexpr enet_uint32 SilenceMilliseconds = 30'000;
/// Travels with a disconnection that is meant; a time-out carries 0.
constexpr enet_uint32 GoingDown = 1;

ENetAddress LocalAddress(Reach reach, std::uint16_t port) {
    return {reach == Reach::ThisMachine ? htonl(INADDR_LOOPBACK) : ENET_HOST_ANY, port};
}

bool IsHalfOpen(const ENetPeer& peer) {
    return peer.state >= ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

/// Looks at every datagram before the listener does, and drops a call that it must not take: one beyond the
/// connections, or from an address with all its handshakes under way. A call is the only datagram that names no peer.
int TurnAwayCalls(ENetHost* host, ENetEvent*) {
    enet_uint16 peerId;
    if (host->receivedDataLength < sizeof peerId) return 0;
    std::memcpy(&peerId, host->receivedData, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;

    if (host->connectedPeers >= UdpEndpoint::MaxConnections) return 1;
    const std::span peers(host->peers, host->peerCount);
    const auto handshakes = std::ranges::count_if(peers, [host](const ENetPeer& peer) {
        return IsHalfOpen(peer) && peer.address.host == host->receivedAddress.host;
    });
    return handshakes >= UdpEndpoint::MaxHandshakesPerAddress ? 1 : 0;
}

std::optional<std::uint32_t> AskTheSystem(const std::string& name) {
    ENetAddress address{ENET_HOST_ANY, 0};
    return enet_address_set_host(&address, name.c_str()) == 0 ? std::optional(address.host) : std::nullopt;
}

/// A lookup cannot be called off, so nobody ever waits for its thread.
std::future<std::optional<ENetAddress>> LookUp(HostLookup lookUp, std::string name, std::uint16_t port) {
    std::packaged_task lookup([lookUp = std::move(lookUp), name = std::move(name), port] {
        const std::optional<std::uint32_t> host = lookUp(name);
        return host ? std::optional(ENetAddress{*host, port}) : std::nullopt;
    });
    auto result = lookup.get_future();
    std::thread(std::move(lookup)).detach();
    return result;
}

} // namespace

struct UdpEndpoint::State {
    using Clock = std::chrono::steady_clock;

    struct Connection {
        ENetPeer* Peer;
        int QueuedPackets = 0;
    };

    struct Handshake {
        enet_uint32 ConnectId;
        Clock::time_point Began;
    };

    ENetHost* Host;
    std::map<ConnectionId, Connection> Connections;
    ConnectionId NextId = 0;
    std::vector<UdpEvent> Events;
    std::future<std::optional<ENetAddress>> Lookup;
    /// A listener's peers whose handshake is under way, with when it was first seen so.
    std::map<ENetPeer*, Handshake> Handshakes;
    bool Listening;

    State(ENetAddress local, bool listening) : Listening(listening) {
        [[maybe_unused]] static const int once = enet_initialize();
        Host = enet_host_create(&local, listening ? MaxConnections + MaxHandshakes : 1, ChannelCount, 0, 0);
        if (!Host) return;
        Host->maximumPacketSize = RealtimeMessage::MaxBytes;
        Host->maximumWaitingData = MaxWaitingBytes;
        if (listening) Host->intercept = TurnAwayCalls;
    }

    ~State() {
        if (!Host) return;
        for (const auto& [id, connection] : Connections) enet_peer_disconnect_now(connection.Peer, GoingDown);
        enet_host_destroy(Host);
    }

    void Call(const std::optional<ENetAddress>& remote) {
        if (!remote || !enet_host_connect(Host, &*remote, ChannelCount, 0)) Events.push_back({UdpEvent::Kind::Unknown});
    }

    void Open(ENetPeer* peer) {
        // Handshakes that were under way when the last place was taken may still finish.
        if (NextId == INT_MAX || (Listening && std::ssize(Connections) >= MaxConnections))
            return enet_peer_disconnect_now(peer, 0);
        enet_peer_timeout(peer, 0, SilenceMilliseconds, SilenceMilliseconds);
        Connections[NextId] = {peer};
        Events.push_back({UdpEvent::Kind::Opened, NextId++});
    }

    /// The peer's queues must be empty by now, since their packets count themselves in the connection.
    void Forget(ConnectionId id, UdpEvent::Kind why) {
        Connections.erase(id);
        Events.push_back({why, id});
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) return Open(event.peer);

        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        const auto found = std::ranges::find(Connections, event.peer, [](auto& entry) { return entry.second.Peer; });
        if (found == Connections.end()) return;
        if (packet)
            Events.push_back(
                {UdpEvent::Kind::Received, found->first, {packet->data, packet->data + packet->dataLength}});
        else
            Forget(found->first, event.data == GoingDown ? UdpEvent::Kind::Closed : UdpEvent::Kind::Lost);
    }

    /// Handshakes are timed here rather than by the peers' own clocks, which let one last as long as a silent
    /// connection.
    void DropStaleHandshakes() {
        const Clock::time_point now = Clock::now();
        for (ENetPeer& peer : std::span(Host->peers, Host->peerCount)) {
            if (!IsHalfOpen(peer)) {
                Handshakes.erase(&peer);
                continue;
            }
            Handshake& handshake = Handshakes.try_emplace(&peer, peer.connectID, now).first->second;
            // A place given to another caller since the last look.
            if (handshake.ConnectId != peer.connectID) {
                handshake = {peer.connectID, now};
            } else if (now - handshake.Began >= HandshakeTime) {
                enet_peer_disconnect_now(&peer, 0);
                Handshakes.erase(&peer);
            }
        }
    }
};

UdpEndpoint::UdpEndpoint(std::unique_ptr<State> state) : state(std::move(state)) {}

UdpEndpoint::~UdpEndpoint() = default;

std::unique_ptr<UdpEndpoint> UdpEndpoint::Listen(std::uint16_t port, Reach reach, int connectionsPerAddress) {
    auto state = std::make_unique<State>(LocalAddress(reach, port), true);
    if (!state->Host) return nullptr;
    // ENet itself leaves a call unanswered once the caller's address holds this many places.
    state->Host->duplicatePeers = static_cast<std::size_t>(std::clamp(connectionsPerAddress, 1, MaxConnections));
    return std::unique_ptr<UdpEndpoint>(new UdpEndpoint(std::move(state)));
}

std::unique_ptr<UdpEndpoint> UdpEndpoint::Connect(const std::string& address, std::uint16_t port, HostLookup lookUp) {
    ENetAddress remote{ENET_HOST_ANY, port};
    const bool numeric = enet_address_set_host_ip(&remote, address.c_str()) == 0;
    const bool near = numeric ? ntohl(remote.host) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET : address == "localhost";
    auto state = std::make_unique<State>(LocalAddress(near ? Reach::ThisMachine : Reach::Anyone, 0), false);
    if (!state->Host) return nullptr;

    if (numeric)
        state->Call(remote);
    else
        state->Lookup = LookUp(lookUp ? std::move(lookUp) : AskTheSystem, address, port);
    return std::unique_ptr<UdpEndpoint>(new UdpEndpoint(std::move(state)));
}

std::uint16_t UdpEndpoint::LocalPort() const { return state->Host->address.port; }

std::vector<UdpEvent> UdpEndpoint::Poll() {
    if (auto& lookup = state->Lookup;
        lookup.valid() && lookup.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        state->Call(lookup.get());

    for (int round = 0; round < MaxEventsPerPoll; ++round) {
        ENetEvent event;
        const int result = enet_host_service(state->Host, &event, 0);
        if (result == 0) break;
        // An error is no reason to stop reading: any stranger can cause one with an oversized datagram.
        if (result > 0) state->Handle(event);
    }
    if (state->Listening) state->DropStaleHandshakes();
    return std::exchange(state->Events, {});
}

void UdpEndpoint::Send(ConnectionId connection, ByteView packet) {
    const auto found = state->Connections.find(connection);
    if (found == state->Connections.end()) return;
    auto& [peer, queuedPackets] = found->second;
    if (queuedPackets >= MaxQueuedPackets) {
        enet_peer_disconnect_now(peer, 0);
        return state->Forget(connection, UdpEvent::Kind::Lost);
    }

    ENetPacket* outgoing = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!outgoing) return;
    outgoing->userData = &++queuedPackets;
    outgoing->freeCallback = [](ENetPacket* done) { --*static_cast<int*>(done->userData); };
    if (enet_peer_send(peer, 0, outgoing) != 0) enet_packet_destroy(outgoing);
}

void UdpEndpoint::Flush() { enet_host_flush(state->Host); }

} // namespace Tavelorin
