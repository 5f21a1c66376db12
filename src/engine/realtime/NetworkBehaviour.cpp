/*
 * Passes calls on to the manager's client or server side, and drops them with a warning when this
 * copy's role does not allow them.
 */
#include "engine/realtime/NetworkBehaviour.h"

#include "engine/core/Log.h"
#include "engine/realtime/NetworkManager.h"

namespace Tavelorin {

void NetworkBehaviour::SendServerRpc(RpcId rpc, Bytes payload) {
    if (!IsOwner()) return Log::Warning("[NetworkBehaviour] Only a connected owner may call the server: {}", Name());
    manager->Client.Call({.Object = objectId, .Rpc = rpc, .Payload = std::move(payload)});
}

void NetworkBehaviour::SendObserversRpc(RpcId rpc, Bytes payload) {
    if (!IsOnServer()) return Log::Warning("[NetworkBehaviour] Only the server may call the observers: {}", Name());
    manager->Server.Call({.Object = objectId, .Rpc = rpc, .Payload = std::move(payload)});
}

void NetworkBehaviour::Despawn() {
    // The role is cleared only after the hook, so IsOwner still gives the right answer inside it.
    if (IsOnClient()) OnStopClient();
    role = Role::Unspawned;
    Object().Destroy();
}

} // namespace Tavelorin
