#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid::Clusters {

/// The hub's way into the shared world.
class ClusterMainMenuButton final : public Component {
public:
    /// Lets the hub arrange itself around a new button.
    static inline std::function<void(SceneObject& button)> MakeRoom;

    static ClusterMainMenuButton& CreateInScene();

    void EnterElysium();

private:
    void OnCreate() override;
};

namespace ClusterMainMenuBootstrap {

/// Read once, by `Initialize`.
inline bool FeatureEnabled = false;

/// A start-up hook, for after the first scene. With the feature on, every load of the hub gets the button.
void Initialize();

} // namespace ClusterMainMenuBootstrap
} // namespace Tavelorin::DadaradAdid::Clusters
