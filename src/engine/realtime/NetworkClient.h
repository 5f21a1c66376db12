#pragma once

#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/UdpEndpoint.h"

#include <map>

namespace Tavelorin {

/// The client side of a `NetworkManager`. It mirrors the server's objects until the connection ends, and then stops.
class NetworkClient {
public:
    /// Unscaled seconds after which a server that has not answered is given up.
    static constexpr float ConnectSeconds = 10;
    /// More than this many objects are not taken from a server.
    static constexpr std::size_t MaxObjects = 1024;

    explicit NetworkClient(NetworkManager& manager) : manager(manager) {}

    /// Begins to connect. A failure, now or later, is a warning in the log.
    void Start(const std::string& address, std::uint16_t port);
    void Stop();
    /// Connecting or connected.
    bool IsStarted() const { return endpoint != nullptr; }

private:
    friend class NetworkBehaviour;
    friend class NetworkManager;

    void Receive();
    void Flush();
    void Call(const RealtimeMessage& call);

    void HandlePacket(ByteView packet);
    void Mirror(const RealtimeMessage& spawn);
    void GiveUp(std::string_view reason);

    NetworkManager& manager;
    std::unique_ptr<UdpEndpoint> endpoint;
    std::optional<ConnectionId> server;
    float connectDeadline = 0;
    std::map<NetworkObjectId, Ref<NetworkBehaviour>> objects;
};

} // namespace Tavelorin
