#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

/// Keeps the boards' container in one shape within its own rectangle. The boards stand on their container's bottom
/// edge, so in a tall window they would otherwise lie at the very foot of the screen.
class BoardsTable : public Component {
public:
    Ref<SceneObject> container;
    /// Width over height.
    float aspect = 3.2f;
    /// The share of the spare height that lies below the container.
    float lift = 0.4f;

private:
    void OnEnable() override { Fit(); }
    void OnResize() override { Fit(); }

    void Fit() {
        const float width = std::min(Object().Width(), aspect * Object().Height());
        container->Place({0.5f, lift}, {}, {width, width / aspect});
    }
};

} // namespace Tavelorin::DadaradAdid
