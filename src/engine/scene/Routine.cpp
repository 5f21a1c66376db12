/*
 * Runs started routines from one list, resuming those whose wait is over. A coroutine that
 * suspends has recorded a wait, made a nested coroutine the innermost or, at its end, handed back
 * to its caller. The loop in `Resume` goes on until there is a wait or the outermost has returned.
 * Ended routines stay listed until `ResumeAtEndOfFrame` next drops them.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

#include <vector>

namespace Tavelorin {

/// A started routine, with all that it has nested.
struct RoutineState {
    std::optional<Routine> Outermost;
    /// The coroutine to resume; null once the outermost has returned.
    RoutinePromise* Innermost;
    Wait Pending;
    std::function<bool()> Until;
    std::int64_t SuspendedInFrame = 0;
    bool Waiting = false;
    bool Executing = false;
    bool Ended = false;

    explicit RoutineState(Routine routine) : Outermost(std::move(routine)), Innermost(&Outermost->coroutine.promise()) {
        Innermost->state = this;
    }

    void Suspend(Wait wait, std::function<bool()> until) {
        Pending = wait;
        Until = std::move(until);
        SuspendedInFrame = Time::Frame();
        Waiting = true;
    }

    /// Counts this frame against the wait.
    bool IsDue() {
        // The frame in which a wait begins does not count. With frames of 0.02, `Seconds(0.05)`
        // leaves 0.03, 0.01, then -0.01, and is due in the third frame after.
        if (Ended || SuspendedInFrame == Time::Frame()) return false;
        // Repeated subtraction can leave a tiny remainder, which would otherwise cost one more
        // frame.
        constexpr float rounding = 1e-5f;
        switch (Pending.For) {
            case Wait::Kind::NextFrame: return !Until || Until();
            case Wait::Kind::EndOfFrame: return false;
            case Wait::Kind::Seconds: return !((Pending.Duration -= Time::Delta()) > rounding);
            case Wait::Kind::RealSeconds: return !((Pending.Duration -= Time::UnscaledDelta()) > rounding);
        }
        return false;
    }

    void Resume() {
        if (Ended) return;
        // Entering or leaving a nested routine only changes `Innermost`, so the stack stays flat however deep they go.
        Executing = true;
        for (Waiting = false; Innermost && !Waiting;) Innermost->coroutine.resume();
        Executing = false;

        // A nested failure is rethrown where the routine was awaited; the outermost has no caller,
        // so its failure surfaces here.
        if (!Innermost) Guarded([this] { Outermost->coroutine.promise().TakeResult(); });
        if (!Innermost || Ended) Stop();
    }

    void Stop() {
        Ended = true;
        // A coroutine must not be destroyed while it runs, so `Resume` calls this again once it
        // has suspended.
        if (Executing) return;
        Until = nullptr;
        std::exchange(Outermost, std::nullopt);
    }
};

namespace {

std::vector<std::shared_ptr<RoutineState>> running;

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->Ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

std::suspend_always RoutinePromise::final_suspend() const noexcept {
    state->Innermost = caller;
    return {};
}

std::suspend_always RoutinePromise::await_transform(Wait wait) const {
    state->Suspend(wait, nullptr);
    return {};
}

void RoutinePromise::Enter(RoutinePromise& nested) {
    nested.state = state;
    nested.caller = this;
    state->Innermost = &nested;
}

void RoutinePromise::WaitUntil(std::function<bool()> isDone) const { state->Suspend(NextFrame(), std::move(isDone)); }

void Scheduler::Start(Routine routine, const std::function<void(RoutineHandle)>& adopt) {
    const auto state = running.emplace_back(std::make_shared<RoutineState>(std::move(routine)));
    adopt(RoutineHandle(state));
    state->Resume();
}

void Scheduler::ResumeDue() {
    // Indexed because a resumed routine may start others, which can move the list's storage. Those
    // are visited too, but are not due in the frame they began.
    for (std::size_t index = 0; index < running.size(); ++index)
        if (RoutineState& state = *running[index]; state.IsDue()) state.Resume();
}

void Scheduler::ResumeAtEndOfFrame() {
    std::erase_if(running, [](const auto& state) { return state->Ended; });
    // The count is fixed first, so a routine started in this loop waits for the next frame's end.
    for (std::size_t index = 0, count = running.size(); index < count; ++index)
        if (RoutineState& state = *running[index]; state.Pending.For == Wait::Kind::EndOfFrame) state.Resume();
}

void Scheduler::Clear() {
    for (const auto& state : std::exchange(running, {})) state->Stop();
}

} // namespace Tavelorin
