#pragma once

#include "engine/scene/Object.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

/// What a routine can `co_await`; made by the functions below. It is a value, so it can be stored and used again.
struct Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
/// Game seconds. Even 0 resumes in a later frame.
Wait Seconds(double seconds);
/// Seconds that ignore the time scale.
Wait RealSeconds(double seconds);
/// Polled once a frame. A condition that holds already doesn't wait at all.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A routine that has been started. It may be kept, stopped and awaited; an empty handle is done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task(std::move(task)) {}

    /// True once it has ended for any reason. Who awaits a routine that gets stopped resumes too: see `WasStopped`.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    bool WasStopped() const;
    /// Stops it and the routines nested in it. From inside, the running step finishes first.
    void Stop() const;

private:
    friend struct RoutineTask;

    std::shared_ptr<RoutineTask> task;
};

/// Work that spans frames: a coroutine that is a member or free function with by-value parameters, never a capturing
/// lambda. It does nothing until given to `Component::StartRoutine` or awaited by another routine.
///
/// It can await a `Wait`, a `Routine` (which then runs nested in it), a `RoutineHandle`, and any value or smart
/// pointer with `bool IsDone()`. Its locals are destroyed however it ends, so guards can release what it holds.
/// A member routine keeps its `Object`'s tombstone, or its `enable_shared_from_this` object, alive.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(coroutine); }

private:
    friend struct RoutineTask;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

class Routine::promise_type {
public:
    /// Hands control back to the scheduler unless there is nothing to wait for.
    struct Pause {
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    promise_type() = default;
    template <class First>
    explicit promise_type(First& first, auto&...)
    {
        if constexpr (std::is_convertible_v<First*, const Object*>)
            pin = Pin(ObjectRef(&first));
        else if constexpr (requires { first.weak_from_this(); })
            sharedOwner = first.weak_from_this().lock();
    }

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    Pause initial_suspend() const noexcept { return {false}; }
    Pause final_suspend() const noexcept { return {false}; }
    void return_void() const {}
    void unhandled_exception() const;

    Pause await_transform(Wait wait);
    Pause await_transform(Routine nested);
    Pause await_transform(const RoutineHandle& other);

    template <class Work>
        requires requires(Work work) { work.IsDone(); } && (!std::is_same_v<Work, RoutineHandle>)
    Pause await_transform(Work work)
    {
        return await_transform(Until([work]() mutable { return work.IsDone(); }));
    }

    template <class Work>
    Pause await_transform(std::shared_ptr<Work> work)
    {
        return await_transform(Until([work] { return !work || work->IsDone(); }));
    }

private:
    friend struct RoutineTask;

    RoutineTask* task = nullptr;
    Pin pin;
    std::shared_ptr<const void> sharedOwner;
};

} // namespace engine
