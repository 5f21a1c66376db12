#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <functional>

namespace Tavelorin::DadaradAdid {

/// The curtain: two doors that meet over the screen, hide a change of scene or level, and part again. It runs on
/// unscaled time and never blocks a tap.
class DoorFx : public Component {
public:
    static inline Ref<DoorFx> I;

    /// The first canvas below, unless set.
    Ref<Canvas> doorCanvas;
    Ref<SceneObject> leftDoor;
    Ref<SceneObject> rightDoor;
    Ref<Image> fadeImage;
    float closeDuration = 0.6f;
    float openDuration = 0.6f;
    float closedPause = 0.1f;
    bool useFade = true;
    float fadeClosedAlpha = 0.15f;
    /// How far beyond the edge of the screen an open door rests.
    float hiddenPadding = 80;
    bool dontDestroyBetweenScenes = true;

    /// From the start of closing to the end of opening. Requests made meanwhile are dropped, not queued.
    bool IsBusy() const { return routine.IsRunning(); }
    /// `IsBusy` of the curtain, if there is one.
    static bool AreDoorsMoving() { return I && I->IsBusy(); }
    bool IsReady() const { return doorCanvas && leftDoor && rightDoor; }

    /// Loads directly when the curtain is not ready.
    void LoadScene(std::string_view sceneName);
    /// Runs `action` behind the closed doors, or not at all when the curtain is busy or not ready. The scene may be
    /// gone by then, so the action must hold `Ref`s.
    void RunBetweenLevels(std::function<void()> action);

private:
    void OnCreate() override;
    void OnLateUpdate() override { Layout(); }

    Routine LoadBehindDoors(std::string sceneName);
    Routine ActBehindDoors(std::function<void()> action);
    Routine Close();
    Routine Open();
    Routine Slide(float to, float duration);
    void Layout();

    /// 0 is open, 1 closed.
    float closure = 0;
    RoutineHandle routine;
};

/// Places the painted curtain in the scene being built.
DoorFx& BuildDoorCurtain();

} // namespace Tavelorin::DadaradAdid
