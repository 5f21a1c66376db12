#pragma once

#include "world/avatar/AvatarLook.h"
#include "world/avatar/AvatarMotion.h"
#include "world/avatar/AvatarState.h"

namespace Tavelorin::DadaradAdid::Clusters {

/// The avatar of a player who has not reached the server. Nobody else sees it, and it goes with its scene.
class ClusterLocalAvatar final : public Component {
public:
    static inline Ref<ClusterLocalAvatar> LocalAvatar;

    /// At the district's spawn point, in place of any earlier one.
    static ClusterLocalAvatar& Create(std::string_view clusterId);

    void SetArchetype(int value);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> body;
    AvatarMotion motion;
    int archetype = Archetype::Plain;
};

} // namespace Tavelorin::DadaradAdid::Clusters
