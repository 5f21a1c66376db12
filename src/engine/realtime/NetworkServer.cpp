/*
 * Keeps the list of networked objects and brings clients up to date with it. Receive polls the
 * endpoint and admits, dismisses or hears clients, while Spawn and Call change an object and queue
 * the news for everyone at once. callAllowances doubles as the list of connected clients:
 * Broadcast sends to its keys, and Spawn refuses an owner that is not in it. An object's
 * announcement and last calls are kept so that a client who joins later can be sent them.
 */
#include "engine/realtime/NetworkServer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/realtime/NetworkManager.h"

namespace Tavelorin {

using Kind = RealtimeMessage::Kind;

bool NetworkServer::Start(std::uint16_t port, Reach reach, int connectionsPerAddress) {
    Stop();
    endpoint = UdpEndpoint::Listen(port, reach, connectionsPerAddress);
    if (!endpoint) Log::Error("[NetworkServer] Cannot listen | Port={}", port);
    return IsStarted();
}

void NetworkServer::Stop() {
    endpoint.reset();
    callAllowances.clear();
    for (const auto& [id, object] : std::exchange(objects, {}))
        if (object.Behaviour) object.Behaviour->Despawn();
}

NetworkBehaviour* NetworkServer::Spawn(NetworkBehaviour& original, Vec2 position, ConnectionId owner) {
    if (!callAllowances.contains(owner)) return nullptr;

    const auto& templates = manager.Templates;
    // An original that is not listed gets the index templates.size(), say 3 with 3 templates,
    // which Instantiate turns down.
    const auto index = std::ranges::find(templates, &original, &Ref<NetworkBehaviour>::Get) - templates.begin();
    const RealtimeMessage spawn{.What = Kind::Spawn,
                                .Object = nextObjectId++,
                                .Template = static_cast<std::uint32_t>(index),
                                .Position = position};
    NetworkBehaviour* behaviour = manager.Instantiate(spawn, NetworkBehaviour::Role::Server);
    if (!behaviour) return nullptr;

    const Spawned& object = objects[spawn.Object] = {behaviour, spawn, owner};
    for (const auto& [client, allowance] : callAllowances) Introduce(object, client);
    return behaviour;
}

void NetworkServer::Receive() {
    if (!endpoint) return;
    // At 0.02 seconds a frame, each client regains 2 calls, up to 1000 saved.
    for (auto& [client, allowance] : callAllowances)
        allowance = std::min(allowance + CallsPerSecond * Time::UnscaledDelta(), CallBurst);

    Engine::StayAwake();
    for (const UdpEvent& event : endpoint->Poll()) {
        if (!endpoint) return; // A handler has stopped the server.
        switch (event.What) {
            case UdpEvent::Kind::Opened: Admit(event.Connection); break;
            case UdpEvent::Kind::Received: HandlePacket(event.Connection, event.Packet); break;
            case UdpEvent::Kind::Closed:
            case UdpEvent::Kind::Lost: Dismiss(event.Connection); break;
            case UdpEvent::Kind::Unknown: break;
        }
    }
}

void NetworkServer::Flush() {
    if (endpoint) endpoint->Flush();
}

void NetworkServer::Call(const RealtimeMessage& call) {
    const auto object = objects.find(call.Object);
    if (object != objects.end()) Broadcast(object->second.LastCalls[call.Rpc] = EncodeMessage(call));
}

void NetworkServer::Admit(ConnectionId client) {
    callAllowances[client] = CallBurst;
    for (const auto& [id, object] : objects) Introduce(object, client);
    // Raised after the introductions, since a Spawn from a handler introduces its object to this
    // client itself; the loop above would otherwise send it a second time.
    ClientJoined.Raise(client);
}

void NetworkServer::Dismiss(ConnectionId client) {
    // Erased first, so that the despawns below are not sent to the one who left.
    callAllowances.erase(client);
    std::erase_if(objects, [&](const auto& entry) {
        const auto& [id, object] = entry;
        if (object.Owner != client) return false;
        Broadcast(EncodeMessage({.What = Kind::Despawn, .Object = id}));
        if (object.Behaviour) object.Behaviour->Despawn();
        return true;
    });
}

void NetworkServer::HandlePacket(ConnectionId sender, ByteView packet) {
    const std::optional<RealtimeMessage> call = DecodeMessage(packet);
    if (!call || call->What != Kind::Call) return;
    const auto object = objects.find(call->Object);
    if (object == objects.end() || object->second.Owner != sender || !object->second.Behaviour) return;

    float& allowance = callAllowances.at(sender);
    if (allowance < 1) return;
    // Paid before the handler runs, since a handler that stops the server clears the map that this
    // refers to.
    --allowance;
    Guarded([&] { object->second.Behaviour->OnServerRpc(call->Rpc, call->Payload); });
}

void NetworkServer::Introduce(const Spawned& object, ConnectionId client) {
    if (!object.Behaviour) return;
    RealtimeMessage spawn = object.Announcement;
    spawn.OwnedByReceiver = object.Owner == client;
    // The position of now, not of the spawn, for those who join later.
    spawn.Position = object.Behaviour->Object().Position;
    endpoint->Send(client, EncodeMessage(spawn));
    // These follow the spawn because a client ignores calls to an object it does not have. They go
    // in order of id, not of time: a call 7 made before a call 2 is sent after it.
    for (const auto& [rpc, call] : object.LastCalls) endpoint->Send(client, call);
}

void NetworkServer::Broadcast(ByteView packet) {
    for (const auto& [client, allowance] : callAllowances) endpoint->Send(client, packet);
}

} // namespace Tavelorin
