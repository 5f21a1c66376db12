#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

/// Anchors a board area to suit the screen's aspect ratio. `UiRoot` does the same job another way: use one of the two.
class MahjongMobileBoardArea : public Component {
public:
    /// Its own object unless set.
    Ref<SceneObject> target;

private:
    void OnEnable() override { Apply(); }
    void OnUpdate() override;

    void Apply();

    float lastAspect = -1;
};

} // namespace Tavelorin::DadaradAdid
