#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::ZadoVadadadi {

/// Jiggles the camera for a moment.
class ScreenShake2D : public Component {
public:
    /// Its own object, unless set.
    Ref<SceneObject> target;

    /// Replaces a running shake. `strength` is in world units.
    void Shake(float duration, float strength);

private:
    void OnCreate() override;
    Routine Jiggle(float duration, float strength);

    RoutineHandle routine;
    Vec2 basePosition;
};

} // namespace Tavelorin::ZadoVadadadi
