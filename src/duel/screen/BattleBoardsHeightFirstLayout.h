#pragma once

#include "duel/screen/BoardPlacement.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

/// Keeps the two boards' areas side by side in its own rectangle.
class BattleBoardsHeightFirstLayout : public Component, public BoardPlacement {
public:
    Ref<SceneObject> leftBoard, rightBoard;
    /// Also undoes any change that others make to the areas' sizes.
    bool adaptContinuously = true;

    void Configure(Ref<SceneObject> left, Ref<SceneObject> right);
    void Apply();

private:
    void OnEnable() override { Apply(); }
    void OnResize() override { Apply(); }
    void OnUpdate() override;

    std::array<Vec2, 3> Sizes() const;

    std::array<Vec2, 3> lastSizes;
};

} // namespace Tavelorin::DadaradAdid
