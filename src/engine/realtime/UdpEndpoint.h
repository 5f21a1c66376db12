#pragma once

#include "engine/realtime/Bytes.h"

#include <memory>

namespace Tavelorin {

/// Names a connection of one endpoint. They count from 0, and none is ever given out twice.
using ConnectionId = int;

struct UdpEvent {
    enum class Kind {
        Opened,
        Received,
        /// The other side has given notice that it is going down.
        Closed,
        /// It fell silent, or too far behind.
        Lost,
    };

    Kind What;
    ConnectionId Connection;
    Bytes Packet;
};

/// A UDP socket that carries reliable, ordered packets over connections. It works only while it is polled. When it is
/// destroyed it tells whoever is connected.
class UdpEndpoint {
public:
    static constexpr int MaxConnections = 64;
    /// A connection with this many packets still unacknowledged is lost.
    static constexpr int MaxQueuedPackets = 16384;

    /// On every interface; port 0 takes a free one. Null when the port cannot be had.
    static std::unique_ptr<UdpEndpoint> Listen(std::uint16_t port);
    /// Null when the address is unknown. A host name is looked up inside this call; the rest happens in `Poll`.
    static std::unique_ptr<UdpEndpoint> Connect(const std::string& address, std::uint16_t port);

    ~UdpEndpoint();

    std::uint16_t LocalPort() const;

    /// What has happened since the last call, in order. It never blocks; a flood is left for the next call.
    std::vector<UdpEvent> Poll();
    /// Queues a packet for the next `Flush` or `Poll`. One above `RealtimeMessage::MaxBytes` is dropped.
    void Send(ConnectionId connection, ByteView packet);
    void Flush();

private:
    struct State;

    explicit UdpEndpoint(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

} // namespace Tavelorin
