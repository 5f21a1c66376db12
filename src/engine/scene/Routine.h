#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Tavelorin {

class Component;
struct RoutineState;

/// What a routine can `co_await`, besides another routine and anything that has `IsDone()`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };

    Kind For = Kind::NextFrame;
    float Duration = 0;
};

constexpr Wait NextFrame() { return {Wait::Kind::NextFrame}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Scaled time: the wait stands still while the game is paused.
constexpr Wait Seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
constexpr Wait RealSeconds(float duration) { return {Wait::Kind::RealSeconds, duration}; }

/// A started routine. It may have ended inside the call that started it, so ask `IsRunning`; never assume.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

template <class Result>
class RoutineOf;

/// What every routine's coroutine shares. A chain of nested routines has one state, which names the innermost.
class RoutinePromise {
public:
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept;
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) const;

    template <class Result>
    auto await_transform(RoutineOf<Result>&& nested) {
        struct Awaiter : std::suspend_always {
            typename RoutineOf<Result>::promise_type* Promise;
            Result await_resume() const { return Promise->TakeResult(); }
        };
        Enter(nested.coroutine.promise());
        return Awaiter{{}, &nested.coroutine.promise()};
    }

    /// A request, a scene load or another component's routine. It must outlive the wait.
    template <class Operation>
    requires requires(const Operation& operation) { operation.IsDone(); }
    auto await_transform(const Operation& operation) const {
        struct Awaiter : std::suspend_always {
            bool Done;
            bool await_ready() const { return Done; }
        };
        const bool done = operation.IsDone();
        if (!done) WaitUntil([&operation] { return operation.IsDone(); });
        return Awaiter{{}, done};
    }

protected:
    void RethrowFailure() const {
        if (failure) std::rethrow_exception(failure);
    }

    std::coroutine_handle<> coroutine;

private:
    friend struct RoutineState;

    void Enter(RoutinePromise& nested);
    void WaitUntil(std::function<bool()> isDone) const;

    RoutineState* state = nullptr;
    RoutinePromise* caller = nullptr;
    std::exception_ptr failure;
};

template <class Result>
class RoutineResult : public RoutinePromise {
public:
    void return_value(Result value) { result = std::move(value); }
    Result TakeResult() {
        RethrowFailure();
        return std::move(*result);
    }

private:
    std::optional<Result> result;
};

template <>
class RoutineResult<void> : public RoutinePromise {
public:
    void return_void() const {}
    void TakeResult() const { RethrowFailure(); }
};

/// A coroutine that resumes with the frames. It does nothing until it is started (`Component::StartRoutine`) or awaited
/// by another routine, which loses no frame and gives the nested routine's `co_return` value.
///
/// Take arguments by value, and never make a capturing lambda a routine. g++ 12 miscompiles an aggregate or lambda
/// temporary inside a `co_await` expression: give it a name first.
template <class Result>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : RoutineResult<Result> {
        RoutineOf get_return_object() {
            const auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->coroutine = handle;
            return RoutineOf(handle);
        }
    };

    RoutineOf(RoutineOf&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    RoutineOf& operator=(RoutineOf other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~RoutineOf() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class RoutinePromise;
    friend struct RoutineState;

    explicit RoutineOf(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

using Routine = RoutineOf<void>;

} // namespace Tavelorin
