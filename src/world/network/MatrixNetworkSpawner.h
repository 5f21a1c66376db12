#pragma once

#include "engine/realtime/NetworkManager.h"

namespace Tavelorin::DadaradAdid::Clusters {

/// On the server, gives every client that joins one avatar.
class MatrixNetworkSpawner final : public Component {
public:
    /// Call it before the spawner is enabled.
    void Configure(NetworkManager& manager, NetworkBehaviour* prefab);

    /// One of eight places on an ellipse around the district's centre.
    static Vec2 GetSpawnPosition(ConnectionId clientId);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SpawnPlayer(ConnectionId clientId);

    Ref<NetworkManager> networkManager;
    Ref<NetworkBehaviour> playerPrefab;
    std::map<ConnectionId, Ref<NetworkBehaviour>> spawnedPlayers;
};

} // namespace Tavelorin::DadaradAdid::Clusters
