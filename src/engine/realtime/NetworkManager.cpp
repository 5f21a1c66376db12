/*
 * Reads the network in the update and sends in the late update, so what a frame's update code
 * queues leaves in that same frame.
 */
#include "engine/realtime/NetworkManager.h"

namespace Tavelorin {

void NetworkManager::OnUpdate() {
    Server.Receive();
    Client.Receive();
}

void NetworkManager::OnLateUpdate() {
    Server.Flush();
    Client.Flush();
}

void NetworkManager::OnDestroy() {
    Client.Stop();
    Server.Stop();
}

NetworkBehaviour* NetworkManager::Instantiate(const RealtimeMessage& spawn, NetworkBehaviour::Role role) {
    if (spawn.Template >= Templates.size()) return nullptr;

    SceneObject& copy = Templates[spawn.Template]->Object().Clone(&Object());
    NetworkBehaviour* behaviour = copy.Get<NetworkBehaviour>();
    behaviour->manager = this;
    behaviour->objectId = spawn.Object;
    behaviour->role = role;
    copy.Position = spawn.Position;
    // Activated last, when the copy already knows its manager, id, role and position.
    copy.SetActive(true);
    return behaviour;
}

} // namespace Tavelorin
