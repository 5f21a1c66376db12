#pragma once

#include "engine/realtime/Bytes.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Tavelorin {

/// Names a connection of one endpoint. They count from 0, and none is ever given out twice.
using ConnectionId = int;

/// Who may call a listening endpoint.
enum class Reach { Anyone, ThisMachine };

struct UdpEvent {
    enum class Kind {
        Opened,
        Received,
        /// The other side has given notice that it is going down.
        Closed,
        /// It fell silent, or too far behind.
        Lost,
        /// The address given to `Connect` names no machine. There is no connection.
        Unknown,
    };

    Kind What;
    ConnectionId Connection = 0;
    Bytes Packet;
};

/// Turns a host name into an IPv4 address in network byte order, or none when it names no machine. It may block.
using HostLookup = std::function<std::optional<std::uint32_t>(const std::string& name)>;

/// A UDP socket that carries reliable, ordered packets over connections. It works only while it is polled. When it is
/// destroyed it tells whoever is connected.
class UdpEndpoint {
public:
    /// Connections, once their handshake is done. Beyond them a call gets no answer.
    static constexpr int MaxConnections = 64;
    /// A handshake left unfinished this long is dropped. Until then it holds a place of its own, beside the
    /// connections, and one address may hold only a few of these places.
    static constexpr std::chrono::seconds HandshakeTime{2};
    static constexpr int MaxHandshakes = 64;
    static constexpr int MaxHandshakesPerAddress = 4;
    /// The places that one address may hold at once, its handshakes among them, unless the listener is told
    /// otherwise: more than a household behind one router needs, so that a single machine cannot take them all. Beyond
    /// them a call from that address gets no answer, as one to a full listener does.
    static constexpr int DefaultConnectionsPerAddress = 8;
    /// A connection with this many packets still unacknowledged is lost.
    static constexpr int MaxQueuedPackets = 16384;

    /// Port 0 takes a free one. Null when the port cannot be had. `connectionsPerAddress` is clamped to 1 to
    /// `MaxConnections`.
    static std::unique_ptr<UdpEndpoint> Listen(std::uint16_t port, Reach reach,
                                               int connectionsPerAddress = DefaultConnectionsPerAddress);
    /// Never blocks: a host name is looked up on another thread, and the rest happens in `Poll`. Null without a socket.
    /// Without a lookup the system's resolver is asked.
    static std::unique_ptr<UdpEndpoint> Connect(const std::string& address, std::uint16_t port, HostLookup lookUp = {});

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
