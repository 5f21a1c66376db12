/*
 * Starts a district and then watches the player's avatar in it. Camera and scenery are made at
 * once, while two routines run side by side: one waits for the network bootstrap and starts its
 * client, the other waits for the networked avatar and falls back to a local one. Both wait on
 * static references that other classes fill. Updates do nothing until one of the avatars exists.
 */
#include "world/ClusterWorldRuntime.h"

#include "engine/core/Time.h"
#include "engine/realtime/NetworkClient.h"
#include "world/avatar/ClusterLocalAvatar.h"
#include "world/avatar/MatrixNetworkAvatar.h"
#include "world/network/RealtimeNetworkBootstrap.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

using Multiplayer::RealtimeNetworkBootstrap;

constexpr float BootstrapWaitSeconds = 8;
constexpr float AvatarWaitSeconds = 12;
static_assert(NetworkClient::ConnectSeconds < AvatarWaitSeconds, "A late connection would bring a second avatar.");

template <class T>
Routine WaitFor(const Ref<T>& instance, float seconds) {
    // The reference is read again after each frame, so an instance that appears later ends the
    // wait, and one that is there already costs no frame.
    for (const float deadline = Time::UnscaledNow() + seconds; !instance && Time::UnscaledNow() < deadline;)
        co_await NextFrame();
}

} // namespace

// Call it before the start, when BuildWorld and AwaitAvatar begin to use the ids.
void ClusterWorldRuntime::Configure(std::string id, std::string exitId) {
    clusterId = std::move(id);
    exitClusterId = std::move(exitId);
}

void ClusterWorldRuntime::OnStart() {
    SetUpCamera();
    BuildWorld();
    StartRoutine(ConnectClient());
    StartRoutine(AwaitAvatar());
}

Routine ClusterWorldRuntime::ConnectClient() {
    co_await WaitFor(RealtimeNetworkBootstrap::I, BootstrapWaitSeconds);
    if (RealtimeNetworkBootstrap::I) RealtimeNetworkBootstrap::I->StartClient();
}

Routine ClusterWorldRuntime::AwaitAvatar() {
    co_await WaitFor(MatrixNetworkAvatar::LocalAvatar, AvatarWaitSeconds);
    if (MatrixNetworkAvatar::LocalAvatar)
        MatrixNetworkAvatar::LocalAvatar->EnterCluster(clusterId);
    else if (!ClusterLocalAvatar::LocalAvatar)
        ClusterLocalAvatar::Create(clusterId);
}

void ClusterWorldRuntime::OnUpdate() {
    MatrixNetworkAvatar* online = MatrixNetworkAvatar::LocalAvatar;
    ClusterLocalAvatar* offline = ClusterLocalAvatar::LocalAvatar;
    if (!online && !offline) return;

    const Vec2 position = (online ? online->Object() : offline->Object()).Position;
    // Runs in every frame spent on a triangle; both setters return early while the archetype stays
    // the same.
    const auto become = [&](int archetype) {
        online ? online->RequestArchetype(archetype) : offline->SetArchetype(archetype);
    };
    // The triangles are 4.2 apart and the radius is 0.8, so no position is on both.
    if (Distance(position, maleTriangle) <= ArchetypeRadius)
        become(Archetype::Male);
    else if (Distance(position, femaleTriangle) <= ArchetypeRadius)
        become(Archetype::Female);
    if (Distance(position, portalPosition) <= PortalRadius) ClusterService::LoadCluster(exitClusterId);
}

} // namespace Tavelorin::DadaradAdid::Clusters
