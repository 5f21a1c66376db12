#pragma once

#include "engine/scene/SceneObject.h"
#include "world/ClusterService.h"

namespace Tavelorin::DadaradAdid::Clusters {

/// Makes its scene a district: it starts the world, and lays the district's name and its two ways out over it.
class ClusterSceneController final : public Component {
public:
    std::string clusterId{ClusterService::ElysiumId};
    std::string primaryConnectionId{ClusterService::SlumsId};

private:
    void OnCreate() override;

    void BuildOverlay(const ClusterDefinition& cluster) const;
};

} // namespace Tavelorin::DadaradAdid::Clusters
