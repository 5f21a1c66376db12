#include "shooter/player/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Interaction.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

/// The share of the remaining turn made in a second.
constexpr float TurnRate = 12;

} // namespace

void PlayerController::OnEnable() {
    targetPosition = Object().Position;
    velocity = {};
}

void PlayerController::OnUpdate() {
    // While the game is paused the pointer belongs to the settings window.
    if (Time::Delta() <= 0) return;
    ReadPointer();

    Vec2& position = Object().Position;
    const Vec2 withinReach = MoveTowards(position, targetPosition, followSpeed * smoothing);
    position = SmoothDamp(position, withinReach, velocity, smoothing, Time::Delta());
    if (rotateTowardPointer) TurnTowardTarget();
}

void PlayerController::ReadPointer() {
    const Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    if (!camera || (requirePressToFollow && !Input::IsPointerHeld())) return;
    // A finger held on the gear, a button or a window is meant for them, not for the ship.
    if (Input::IsPointerHeld() && Interaction::TookLastPress()) return;
    const Box field = camera->View().Inset(Edges::All(screenPadding));
    const Vec2 pointer = camera->ScreenToWorld(Input::PointerPosition());
    targetPosition = {Clamp(pointer.X, field.Min.X, field.Max.X), Clamp(pointer.Y, field.Min.Y, field.Max.Y)};
}

void PlayerController::TurnTowardTarget() {
    const Vec2 heading = targetPosition - Object().Position;
    if (heading.LengthSquared() < 0.001f) return;
    const float shortestTurn = std::remainder(heading.Angle() - 90 - Object().Rotation, 360.f);
    Object().Rotation += shortestTurn * Clamp01(TurnRate * Time::Delta());
}

} // namespace Tavelorin::ZadoVadadadi
