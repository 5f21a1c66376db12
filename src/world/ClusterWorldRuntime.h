#pragma once

#include "engine/scene/SceneObject.h"
#include "world/ClusterService.h"

namespace Tavelorin::DadaradAdid::Clusters {

/// Runs a district: builds it, gets the player an avatar (online, or else offline) and watches where that steps.
class ClusterWorldRuntime final : public Component {
public:
    static constexpr Vec2 maleTriangle{-2.1f, 2.1f};
    static constexpr Vec2 femaleTriangle{2.1f, 2.1f};
    static constexpr Vec2 portalPosition{7.6f, -3.8f};
    static constexpr float ArchetypeRadius = 0.8f;
    static constexpr float PortalRadius = 0.9f;

    void Configure(std::string id, std::string exitId);
    bool IsElysium() const { return clusterId == ClusterService::ElysiumId; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetUpCamera() const;
    void BuildWorld() const;
    static Routine ConnectClient();
    Routine AwaitAvatar();

    std::string clusterId{ClusterService::ElysiumId};
    std::string exitClusterId{ClusterService::SlumsId};
};

} // namespace Tavelorin::DadaradAdid::Clusters
