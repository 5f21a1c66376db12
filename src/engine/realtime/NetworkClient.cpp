/*
 * Turns the endpoint's events into local copies of the server's objects. An opened connection
 * fills in server, packets create, remove or call objects, and the other events give up, which
 * stops the client. Calls made before the connection opens are dropped, since server is still
 * empty. Start and GiveUp both go through Stop, so the objects of a connection go with it.
 */
#include "engine/realtime/NetworkClient.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/realtime/NetworkManager.h"

namespace Tavelorin {

void NetworkClient::Start(const std::string& address, std::uint16_t port) {
    Stop();
    endpoint = UdpEndpoint::Connect(address, port);
    connectDeadline = Time::UnscaledNow() + ConnectSeconds;
    if (!endpoint) GiveUp("No socket can be had.");
}

void NetworkClient::Stop() {
    endpoint.reset();
    server.reset();
    // The map is emptied before the hooks run, so one that calls Stop again finds nothing left to
    // despawn.
    for (const auto& [id, object] : std::exchange(objects, {}))
        if (object) object->Despawn();
}

void NetworkClient::GiveUp(std::string_view reason) {
    Log::Warning("[NetworkClient] {}", reason);
    Stop();
}

void NetworkClient::Receive() {
    if (!endpoint) return;
    for (const UdpEvent& event : endpoint->Poll()) {
        switch (event.What) {
            case UdpEvent::Kind::Opened: server = event.Connection; break;
            case UdpEvent::Kind::Received: Guarded([&] { HandlePacket(event.Packet); }); break;
            case UdpEvent::Kind::Closed: GiveUp("The server has shut down."); break;
            case UdpEvent::Kind::Lost: GiveUp("The connection was lost."); break;
            case UdpEvent::Kind::Unknown: GiveUp("The server's address is unknown."); break;
        }
        // A packet's handler may have stopped the client too, and the remaining events belong to a
        // connection that is gone.
        if (!endpoint) return;
    }
    if (!server && Time::UnscaledNow() >= connectDeadline) GiveUp("The server does not answer.");
}

void NetworkClient::Flush() {
    if (endpoint) endpoint->Flush();
}

void NetworkClient::Call(const RealtimeMessage& call) {
    if (server) endpoint->Send(*server, EncodeMessage(call));
}

void NetworkClient::HandlePacket(ByteView packet) {
    const std::optional<RealtimeMessage> message = DecodeMessage(packet);
    if (!message) return;
    if (message->What == RealtimeMessage::Kind::Spawn) return Mirror(*message);

    const auto found = objects.find(message->Object);
    NetworkBehaviour* object = found == objects.end() ? nullptr : found->second.Get();
    if (message->What == RealtimeMessage::Kind::Despawn) {
        objects.erase(message->Object);
        if (object) object->Despawn();
    } else if (object) {
        object->OnObserversRpc(message->Rpc, message->Payload);
    }
}

void NetworkClient::Mirror(const RealtimeMessage& spawn) {
    // With 1024 objects held, a further spawn is ignored, and later calls to its id find no
    // object.
    if (objects.contains(spawn.Object) || objects.size() >= MaxObjects) return;
    using Role = NetworkBehaviour::Role;
    if (NetworkBehaviour* object = manager.Instantiate(spawn, spawn.OwnedByReceiver ? Role::Owner : Role::Observer)) {
        // Listed before the hook, so that a Stop from inside it despawns this object too.
        objects[spawn.Object] = object;
        object->OnStartClient();
    }
}

} // namespace Tavelorin
