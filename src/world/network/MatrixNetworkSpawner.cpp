/*
 * Listens for joining clients while it is enabled and spawns the avatar template for each, at a
 * place worked out from the client's id. The map of spawned avatars keeps a client from getting a
 * second one while its first exists.
 */
#include "world/network/MatrixNetworkSpawner.h"

#include "engine/core/Log.h"

namespace Tavelorin::DadaradAdid::Clusters {

void MatrixNetworkSpawner::Configure(NetworkManager& manager, NetworkBehaviour* prefab) {
    networkManager = manager;
    playerPrefab = prefab;
}

Vec2 MatrixNetworkSpawner::GetSpawnPosition(ConnectionId clientId) {
    constexpr int Places = 8;
    // Client 10 gets place 2, at 90 degrees. The absolute value covers negative ids, whose
    // remainder is negative too, and the last factor flattens the circle.
    return Vec2::FromAngle(std::abs(clientId % Places) * 360.f / Places) * Vec2(2.2f, 1.4f);
}

void MatrixNetworkSpawner::OnEnable() {
    // Without a configured manager, the one on the same object is used.
    if (!networkManager) networkManager = Object().Get<NetworkManager>();
    if (networkManager) networkManager->Server.ClientJoined.Add(this, &MatrixNetworkSpawner::SpawnPlayer);
}

void MatrixNetworkSpawner::OnDisable() {
    if (networkManager) networkManager->Server.ClientJoined.Remove(this, &MatrixNetworkSpawner::SpawnPlayer);
}

void MatrixNetworkSpawner::SpawnPlayer(ConnectionId clientId) {
    if (!playerPrefab) return Log::Warning("[MatrixNetworkSpawner] There is no avatar template to spawn.");
    // No id is given out twice, so those who have left can be forgotten.
    std::erase_if(spawnedPlayers, [](const auto& entry) { return !entry.second; });
    // Testing after the clean-up means that only avatars that still exist count.
    if (spawnedPlayers.contains(clientId)) return;
    spawnedPlayers[clientId] = networkManager->Server.Spawn(*playerPrefab, GetSpawnPosition(clientId), clientId);
}

} // namespace Tavelorin::DadaradAdid::Clusters
