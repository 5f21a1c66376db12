#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"

#include <chrono>
#include <stdexcept>

namespace Tavelorin {

struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays a running engine as a person would, with real input events, and owns its time. A failure throws `DriveError`.
///
/// A target is an object's name or the end of its path, a label's whole text, or "x,y" in pixels from the top left.
class Player {
public:
    /// Simulated time runs at 60 frames a second, as fast as the machine goes, and stands still during a request.
    enum class Pace { Simulated, WallClock };

    static constexpr float FrameSeconds = 1 / 60.f;
    static constexpr float Patience = 120;

    Player(Engine& engine, Pace pace) : engine(engine), pace(pace) {}

    /// Throws `Stopped` before a frame once a stop signal has arrived.
    void Step(int frames = 1);
    void RunFor(float seconds);
    /// `what` completes "gave up waiting for". In real time, `patience` is stretched as the machine is busy.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, float patience = Patience);

    /// Fails when something else takes the hit.
    void Tap(std::string_view target) { TapAt(Aim(target)); }
    void Tap(SceneObject& target) { TapAt(Aim(target)); }
    void TapAt(Vec2 screenPoint);
    /// Waits `hold` seconds between the press and the first movement.
    void Drag(Vec2 from, Vec2 to, float hold = 0);
    void Type(std::string text);
    /// A press, or a hold of `seconds`.
    void Press(Key key, float seconds = 0);

    /// The target's centre on the screen.
    static Vec2 Locate(std::string_view target);
    /// The same, but only when a press there would reach the target.
    static Vec2 Aim(std::string_view target);
    static Vec2 Aim(SceneObject& target);
    /// Whether an active label contains `text`.
    static bool Shows(std::string_view text);

    Engine& GetEngine() const { return engine; }

private:
    Engine& engine;
    Pace pace;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

} // namespace Tavelorin
