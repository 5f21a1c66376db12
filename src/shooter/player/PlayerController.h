#pragma once

#include "engine/world/Camera.h"

namespace Tavelorin::ZadoVadadadi {

/// Makes the ship glide after the pointer, inside the view, and turn to where it is going.
class PlayerController : public Component {
public:
    /// The main camera, unless set.
    Ref<Camera> worldCamera;
    float followSpeed = 13;
    /// Seconds.
    float smoothing = 0.08f;
    float screenPadding = 0.55f;
    bool rotateTowardPointer = true;
    /// Whether a mouse steers only while its button is held.
    bool requirePressToFollow = true;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ReadPointer();
    void TurnTowardTarget();

    Vec2 targetPosition;
    Vec2 velocity;
};

} // namespace Tavelorin::ZadoVadadadi
