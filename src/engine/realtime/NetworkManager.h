#pragma once

#include "engine/realtime/NetworkClient.h"
#include "engine/realtime/NetworkServer.h"

namespace Tavelorin {

/// Runs a realtime server, a client, or both as a host. Networked objects are children of its object, so they survive
/// the scene loads that it survives.
class NetworkManager final : public Component {
public:
    /// Inactive templates, in the same order on the server and on every client.
    std::vector<Ref<NetworkBehaviour>> Templates;
    NetworkServer Server{*this};
    NetworkClient Client{*this};

    NetworkManager() = default;
    NetworkManager(const NetworkManager&) = delete;

private:
    friend class NetworkClient;
    friend class NetworkServer;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The active copy that a spawn message describes; null when it names no template.
    NetworkBehaviour* Instantiate(const RealtimeMessage& spawn, NetworkBehaviour::Role role);
};

} // namespace Tavelorin
