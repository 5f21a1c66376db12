/*
 * Runs one coroutine that moves the target's height through hidden, first peek, full peek and
 * back, with a pause after each move. Play stops the running cycle before it starts another, so
 * two never write the height at once. With the default times a cycle lasts 4.65 s.
 */
#include "shell/effects/PeekFx.h"

#include "engine/core/Time.h"

namespace Tavelorin::DadaradAdid {

void PeekFx::OnCreate() {
    if (!target) target = Object();
    SetY(hiddenY);
}

void PeekFx::OnEnable() {
    if (playOnEnable) Play();
}

void PeekFx::Play() {
    Stop();
    if (Object().IsActiveInScene()) routine = StartRoutine(Cycle());
}

Routine PeekFx::Cycle() {
    do {
        const std::int64_t firstFrame = Time::Frame();
        co_await MoveY(hiddenY, firstPeekY, firstMoveTime, pauseAtFirst);
        co_await MoveY(firstPeekY, fullPeekY, secondMoveTime, pauseAtFull);
        co_await MoveY(fullPeekY, hiddenY, hideMoveTime, delayBetweenCycles);
        // With every time at zero the loop would never give the frame back.
        if (Time::Frame() == firstFrame) co_await NextFrame();
    } while (loop);
}

Routine PeekFx::MoveY(float from, float to, float seconds, float pause) {
    for (auto tween = Tween::Scaled(seconds); tween.Advance(); co_await NextFrame())
        SetY(LerpUnclamped(from, to, curve(tween.Progress())));
    // Lands exactly on the end height, even if the curve does not end at 1.
    SetY(to);
    if (pause > 0) co_await Seconds(pause);
}

void PeekFx::SetY(float y) {
    if (target) target->SetLocalPosition({target->LocalPosition().X, y});
}

} // namespace Tavelorin::DadaradAdid
