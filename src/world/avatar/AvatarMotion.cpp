/*
 * Turns pointer and keys into steps of a position that the caller owns. ReadPointer only stores a
 * target; StepWalk moves towards it in later calls until it is near, and StepKeys drops it. The
 * camera follows separately, through UpdateCamera.
 */
#include "world/avatar/AvatarMotion.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Interaction.h"
#include "engine/world/Camera.h"
#include "world/avatar/AvatarState.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

constexpr float CameraFollowRate = 10;

// Gives 0 or 1, so opposite keys held together cancel out.
int Held(Key letter, Key arrow) { return Input::IsHeld(letter) || Input::IsHeld(arrow); }

} // namespace

void AvatarMotion::ReadPointer() {
    const bool pointing = Input::WasPointerPressed() || (Input::IsPointerTouch() && Input::IsPointerHeld());
    // A click at (12, 0) becomes (9, 0). Without the clamp the avatar would stop at the edge, too
    // far from its target for the walk to end.
    if (pointing && !Interaction::TookLastPress() && Camera::Main())
        moveTarget = ClampToDistrict(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
}

void AvatarMotion::StepWalk(Vec2& position) {
    if (!moveTarget) return;
    position = ClampToDistrict(MoveTowards(position, *moveTarget, moveSpeed * Time::Delta()));
    if (Distance(position, *moveTarget) <= pointerStopDistance) EndWalk();
}

void AvatarMotion::StepKeys(Vec2& position) {
    const Vec2 direction(Held(Key::D, Key::Right) - Held(Key::A, Key::Left),
                         Held(Key::W, Key::Up) - Held(Key::S, Key::Down));
    if (direction == Vec2()) return;
    // Normalizing keeps a diagonal, such as (1, 1), at the same speed as a straight move.
    position = ClampToDistrict(position + direction.Normalized() * moveSpeed * Time::Delta());
    EndWalk();
}

void UpdateCamera(Vec2 avatarPosition) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->Object().Position = Lerp(camera->Object().Position, avatarPosition, Time::Delta() * CameraFollowRate);
    camera->OrthographicSize = CameraSize;
}

} // namespace Tavelorin::DadaradAdid::Clusters
