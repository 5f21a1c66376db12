#pragma once

#include "engine/realtime/RealtimeMessage.h"
#include "engine/realtime/UdpEndpoint.h"

namespace Tavelorin {

inline std::uint16_t FreeUdpPort() { return UdpEndpoint::Listen(0, Reach::ThisMachine)->LocalPort(); }

/// One end of a realtime connection that sends whatever the test likes, and notes all that it hears.
struct RawPeer {
    std::unique_ptr<UdpEndpoint> Endpoint;
    std::vector<RealtimeMessage> Heard;
    std::vector<ConnectionId> Opened, Closed, Lost;

    static RawPeer Listening() { return {UdpEndpoint::Listen(0, Reach::ThisMachine)}; }
    static RawPeer Calling(std::uint16_t port) { return {UdpEndpoint::Connect("127.0.0.1", port)}; }

    void Poll() {
        for (const UdpEvent& event : Endpoint->Poll()) {
            switch (event.What) {
                case UdpEvent::Kind::Opened: Opened.push_back(event.Connection); break;
                case UdpEvent::Kind::Received: Heard.push_back(DecodeMessage(event.Packet).value()); break;
                case UdpEvent::Kind::Closed: Closed.push_back(event.Connection); break;
                case UdpEvent::Kind::Unknown:
                case UdpEvent::Kind::Lost: Lost.push_back(event.Connection); break;
            }
        }
    }

    /// Over the connection that opened last.
    void Send(const Bytes& packet) const { Endpoint->Send(Opened.back(), packet); }
    void Send(const RealtimeMessage& message) const { Send(EncodeMessage(message)); }

    /// The object that the server has spawned for this peer, once that is known.
    std::optional<NetworkObjectId> Owned() const {
        const auto spawn = std::ranges::find(Heard, true, &RealtimeMessage::OwnedByReceiver);
        return spawn == Heard.end() ? std::nullopt : std::optional(spawn->Object);
    }
};

} // namespace Tavelorin
