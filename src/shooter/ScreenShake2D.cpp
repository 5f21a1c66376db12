#include "shooter/ScreenShake2D.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tavelorin::ZadoVadadadi {

void ScreenShake2D::OnCreate() {
    if (!target) target = Object();
    basePosition = target->Position;
}

void ScreenShake2D::Shake(float duration, float strength) {
    routine.Stop();
    if (target) routine = StartRoutine(Jiggle(duration, strength));
}

Routine ScreenShake2D::Jiggle(float duration, float strength) {
    // A shake that a pause interrupts holds still, instead of trembling until the pause ends.
    for (auto tween = Tween::Scaled(duration); tween.Advance(); co_await NextFrame())
        if (Time::Delta() > 0) target->Position = basePosition + Random::InsideUnitCircle() * strength;
    target->Position = basePosition;
}

} // namespace Tavelorin::ZadoVadadadi
