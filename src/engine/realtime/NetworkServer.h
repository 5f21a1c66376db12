#pragma once

#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/UdpEndpoint.h"

#include <map>

namespace Tavelorin {

/// The server side of a `NetworkManager`. Every client observes every object, and an object goes when its owner does.
class NetworkServer {
public:
    /// A client may call this often a second, and catch up on `CallBurst` calls at once. The rest are dropped, so that
    /// one client's flood cannot overflow the queues of those who watch it.
    static constexpr float CallsPerSecond = 100;
    static constexpr float CallBurst = 1000;

    /// A client has connected, and has been sent the objects that exist.
    Event<ConnectionId> ClientJoined;

    explicit NetworkServer(NetworkManager& manager) : manager(manager) {}

    /// False, with an error in the log, when the port cannot be had.
    bool Start(std::uint16_t port, Reach reach, int connectionsPerAddress = UdpEndpoint::DefaultConnectionsPerAddress);
    /// Tells the clients that the server is going down.
    void Stop();
    bool IsStarted() const { return endpoint != nullptr; }

    /// A copy of one of the spawnable templates, here and on every client. Null for any other template, or when the
    /// owner is not connected.
    NetworkBehaviour* Spawn(NetworkBehaviour& original, Vec2 position, ConnectionId owner);

private:
    friend class NetworkBehaviour;
    friend class NetworkManager;

    struct Spawned {
        Ref<NetworkBehaviour> Behaviour;
        RealtimeMessage Announcement;
        ConnectionId Owner;
        std::map<RpcId, Bytes> LastCalls;
    };

    void Receive();
    void Flush();
    void Call(const RealtimeMessage& call);

    void Admit(ConnectionId client);
    void Dismiss(ConnectionId client);
    void HandlePacket(ConnectionId sender, ByteView packet);
    void Introduce(const Spawned& object, ConnectionId client);
    void Broadcast(ByteView packet);

    NetworkManager& manager;
    std::unique_ptr<UdpEndpoint> endpoint;
    /// Every connected client, with the calls that it may still make.
    std::map<ConnectionId, float> callAllowances;
    std::map<NetworkObjectId, Spawned> objects;
    NetworkObjectId nextObjectId = 0;
};

} // namespace Tavelorin
