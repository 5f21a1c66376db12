#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace Tavelorin::DadaradAdid::Clusters {

/// Half the height of what a district's camera shows.
inline constexpr float CameraSize = 6;

/// How the player steers an avatar, online or not. Each step takes one frame and stays inside the district.
class AvatarMotion {
public:
    static constexpr float moveSpeed = 4.5f;
    static constexpr float pointerStopDistance = 0.12f;

    /// A click, or a finger that is held down, starts a walk to the place under it, unless it is on the interface.
    void ReadPointer();
    void StepWalk(Vec2& position);
    void EndWalk() { moveTarget.reset(); }
    /// A held direction key moves the avatar and ends any walk.
    void StepKeys(Vec2& position);

private:
    std::optional<Vec2> moveTarget;
};

/// One frame of the camera's glide towards the avatar.
void UpdateCamera(Vec2 avatarPosition);

} // namespace Tavelorin::DadaradAdid::Clusters
