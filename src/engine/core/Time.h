#pragma once

#include "engine/core/Math.h"

namespace Tavelorin {

/// The frame clock, in seconds. Scaled time stands still while the game is paused; unscaled time never does.
class Time {
public:
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    static float Now() { return static_cast<float>(now); }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }
    static std::int64_t Frame() { return frame; }

    static float Scale() { return scale; }
    /// 0 pauses. It takes effect with the next frame.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    /// Begins a frame. After a stall, scaled time moves on by a third of a second at most.
    static void Advance(float seconds) {
        unscaledDelta = seconds;
        delta = Clamp(seconds, 0, 1 / 3.f) * scale;
        unscaledNow += unscaledDelta;
        now += delta;
        ++frame;
    }

    static void Reset() {
        delta = unscaledDelta = now = unscaledNow = frame = 0;
        scale = 1;
    }

private:
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline float scale = 1;
    static inline std::int64_t frame = 0;
};

/// Counts the frames of an animation:
///
///     for (auto tween = Tween::Scaled(0.3f); tween.Advance(); co_await NextFrame()) group->Alpha = tween.Progress();
///
/// The last round has a progress of exactly 1. A duration of 0 or less gives no round at all.
class Tween {
public:
    static Tween Scaled(float duration) { return {duration, Time::Delta}; }
    static Tween Unscaled(float duration) { return {duration, Time::UnscaledDelta}; }

    bool Advance() {
        if (!(elapsed < duration)) return false;
        elapsed += frameTime();
        return true;
    }

    float Elapsed() const { return elapsed; }
    float Progress() const { return duration > 0 ? Clamp01(elapsed / duration) : 1; }
    float Smooth() const { return SmoothStep(Progress()); }

private:
    Tween(float duration, float (*frameTime)()) : duration(duration), frameTime(frameTime) {}

    float duration;
    float (*frameTime)();
    float elapsed = 0;
};

} // namespace Tavelorin
