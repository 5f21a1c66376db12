#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid {

/// Makes an object peek out a little, then fully, and hide again, in game time.
class PeekFx : public Component {
public:
    /// Its own object, unless set.
    Ref<SceneObject> target;
    float hiddenY = -8;
    float firstPeekY = -3;
    float fullPeekY = 0;
    float firstMoveTime = 0.35f;
    float secondMoveTime = 0.35f;
    float hideMoveTime = 0.4f;
    float pauseAtFirst = 0.45f;
    float pauseAtFull = 1.1f;
    float delayBetweenCycles = 2;
    bool playOnEnable = true;
    bool loop = true;
    float (*curve)(float) = SmoothStep;

    /// Starts over from the hidden height.
    void Play();
    void Stop() { routine.Stop(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Routine Cycle();
    Routine MoveY(float from, float to, float seconds, float pause);
    void SetY(float y);

    RoutineHandle routine;
};

} // namespace Tavelorin::DadaradAdid
