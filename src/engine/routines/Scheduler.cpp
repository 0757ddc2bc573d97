/*
 * Drives started routines as tasks and holds the delayed calls of components. Start runs the first
 * step at once; each co_await then comes back through the promise to its task, which either
 * records a wait or pushes a nested routine on its stack. Resume later walks the task list, asks
 * IsDue and lets Run continue the innermost routine. Ended tasks and calls are only marked while a
 * list is walked and are erased afterwards, since routines and actions may add or stop others at
 * any point.
 */
#include "engine/routines/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {

using Pause = Routine::promise_type::Pause;

/// A started routine with the stack of routines nested in it.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    Ref<Component> host;
    std::string name;
    std::vector<Routine> stack;
    // Weak, so that being awaited doesn't keep a task alive; Finish skips those that are gone.
    std::vector<std::weak_ptr<RoutineTask>> waiters;

    Wait wait;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    // Value of `currentPass` when the wait began. IsDue refuses a match, so a routine that awaits
    // FixedStep again within a pass isn't resumed twice by it.
    std::uint64_t waitPass = 0;

    bool waiting = false;
    bool running = false;
    bool stopped = false;
    bool done = false;

    void Push(Routine routine);
    Pause Begin(Wait next);
    Pause Join(const RoutineHandle& other);
    bool IsDue(Wait::Kind phase);
    void Run();
    void Stop();
    void Finish();
};

namespace {

struct DelayedCall {
    Ref<Component> host;
    std::string name;
    std::function<void()> action;
    double dueTime;
    double interval;
    std::int64_t frame;
    bool over = false;
};

// Never destroyed: a routine's locals may touch other statics when they go.
auto& tasks = *new std::vector<std::shared_ptr<RoutineTask>>;
// Shared pointers keep each entry at its address when an action adds calls and the vector grows.
auto& calls = *new std::vector<std::shared_ptr<DelayedCall>>;
std::uint64_t currentPass = 0;

bool Matches(const auto& entry, const Component& host, std::string_view name)
{
    return entry.host == &host && (name.empty() || entry.name == name);
}

} // namespace

void RoutineTask::Push(Routine routine)
{
    routine.coroutine.promise().task = this;
    stack.push_back(std::move(routine));
}

Pause RoutineTask::Begin(Wait next)
{
    // A stopped routine must suspend even if the condition holds, so that Run regains control and
    // finishes it. What the condition throws here surfaces at the `co_await` itself.
    if (!stopped && next.kind == Wait::Kind::Condition && next.condition())
        return {true};
    wait = std::move(next);
    // Seconds(2) begun at game time 10 is due at 12 less the tolerance, which absorbs rounding.
    // Waits of other kinds than the two timed ones don't read it.
    dueTime = wait.seconds + (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) - Time::Tolerance;
    waitFrame = Time::FrameCount();
    waitPass = currentPass;
    waiting = true;
    return {false};
}

Pause RoutineTask::Join(const RoutineHandle& other)
{
    // Registered waiters are resumed directly by Finish. The polled condition below covers a
    // routine that was stopped, whose waiters Finish leaves alone.
    if (other.IsRunning())
        other.task->waiters.push_back(weak_from_this());
    return Begin(Until([other] { return other.IsDone(); }));
}

bool RoutineTask::IsDue(Wait::Kind phase)
{
    if (done || running || waitPass == currentPass)
        return false;
    const bool polled = phase == Wait::Kind::Frame && waitFrame < Time::FrameCount();
    switch (wait.kind) {
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::FixedStep: return wait.kind == phase;
    case Wait::Kind::Frame: return polled;
    case Wait::Kind::Seconds: return polled && Time::Now() >= dueTime;
    case Wait::Kind::RealSeconds: return polled && Time::UnscaledNow() >= dueTime;
    case Wait::Kind::Condition: break;
    }
    if (!polled)
        return false;
    // Counts as running, so that a condition that stops its own routine doesn't free itself.
    bool holds = false;
    running = true;
    if (!Guarded([&] { holds = wait.condition(); })) {
        // Like an exception in a step, it ends the innermost routine only.
        stack.pop_back();
        // Makes Resume call Run, which continues the enclosing routine or, with an empty stack,
        // finishes the task.
        holds = true;
    }
    running = false;
    if (stopped)
        Finish();
    return holds && !done;
}

void RoutineTask::Run()
{
    // The step may drop the last other reference to this task, for instance through Clear.
    const auto keep = shared_from_this();
    running = true;
    waiting = false;
    // A nested routine is pushed without setting `waiting`, so the loop goes straight on with it.
    // When it ends it is popped, and the outer routine continues in the same call.
    while (!stack.empty() && !waiting && !stopped) {
        const Routine::Coroutine top = stack.back().coroutine;
        top.resume();
        if (top.done())
            stack.pop_back();
    }
    running = false;
    if (stack.empty() || stopped)
        Finish();
}

void RoutineTask::Stop()
{
    if (done)
        return;
    stopped = true;
    if (!running)
        Finish();
}

void RoutineTask::Finish()
{
    // Set before any locals are destroyed, because their destructors may call Stop on this very
    // task.
    if (std::exchange(done, true))
        return;
    // Frees what the condition captured. The stack is then emptied from the back, so nested
    // routines go before those that await them.
    wait = {};
    while (!stack.empty())
        stack.pop_back();
    // Those waiting for a stopped routine find out when they are polled, not inside the call that stopped it.
    for (const auto& weak : std::exchange(waiters, {}))
        if (const auto waiter = weak.lock(); waiter && !stopped && !waiter->done && !waiter->running)
            waiter->Run();
}

Wait NextFrame()
{
    return {Wait::Kind::Frame};
}
Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}
Wait FixedStep()
{
    return {Wait::Kind::FixedStep};
}
Wait Seconds(double seconds)
{
    return {Wait::Kind::Seconds, seconds};
}
Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}
Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait While(std::function<bool()> condition)
{
    return Until(std::not_fn(std::move(condition)));
}

bool RoutineHandle::IsDone() const
{
    // A routine stopped from inside counts as done already, although its current step is still
    // running.
    return !task || task->done || task->stopped;
}
bool RoutineHandle::WasStopped() const
{
    return task && task->stopped;
}

void RoutineHandle::Stop() const
{
    // Stopping can destroy the routine's locals, and this handle may be one of them.
    if (const auto keep = task)
        keep->Stop();
}

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(coroutine, other.coroutine);
    return *this;
}

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

void Routine::promise_type::unhandled_exception() const
{
    try {
        throw;
    } catch (const std::exception& error) {
        const Object* host = task->host.Remains();
        // After this the coroutine rests at its final suspend, so Run pops it and an outer routine
        // goes on as if it had ended normally.
        ReportError(fmt::format("{} (in a routine of {})", error.what(), host ? host->Type().Name() : "nothing"));
    }
}

Pause Routine::promise_type::await_transform(Wait wait)
{
    return task->Begin(std::move(wait));
}
Pause Routine::promise_type::await_transform(const RoutineHandle& other)
{
    return task->Join(other);
}

Pause Routine::promise_type::await_transform(Routine nested)
{
    if (nested)
        task->Push(std::move(nested));
    // An empty routine pushes nothing and sets no wait, so Run resumes the same routine at once.
    return {false};
}

RoutineHandle Scheduler::Start(Component& host, Routine routine, std::string_view name)
{
    if (!routine)
        return {};
    const auto task = std::make_shared<RoutineTask>();
    task->host = &host;
    task->name = name;
    task->Push(std::move(routine));
    // Listed before the first step, so that the step can already stop it by host or name.
    tasks.push_back(task);
    task->Run();
    return RoutineHandle(task);
}

void Scheduler::Stop(const Component& host, std::string_view name)
{
    // The count is taken first: routines started by destructors during the stopping are left
    // alone.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        if (Matches(*tasks[i], host, name))
            tasks[i]->Stop();
}

void Scheduler::Resume(Wait::Kind phase)
{
    ++currentPass;
    for (size_t i = 0; i < tasks.size(); ++i)
        if (RoutineTask& task = *tasks[i]; task.IsDue(phase))
            task.Run();
    std::erase_if(tasks, [](const auto& task) { return task->done; });
    // Passes thus have odd numbers and the time between them even ones. A wait begun in pass 5 is
    // skipped there and looked at in pass 7, as is one begun after it with 6.
    ++currentPass;
}

void Scheduler::AddCall(Component& host, double delay, double interval, std::function<void()> action,
                        std::string_view name)
{
    calls.push_back(std::make_shared<DelayedCall>(&host, std::string(name), std::move(action), Time::Now() + delay,
                                                  interval, Time::FrameCount()));
}

void Scheduler::CancelCalls(const Component& host, std::string_view name)
{
    for (const auto& call : calls)
        call->over |= Matches(*call, host, name);
}

bool Scheduler::HasCall(const Component& host, std::string_view name)
{
    return std::ranges::any_of(calls, [&](const auto& call) { return !call->over && Matches(*call, host, name); });
}

void Scheduler::RunDelayedCalls()
{
    for (size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = *calls[i];
        // A repeating call can be due several times in a frame at a high time scale.
        while (call.host && !call.over && call.frame < Time::FrameCount() &&
               Time::Now() >= call.dueTime - Time::Tolerance) {
            // Marked before the action runs, so inside a single call HasCall no longer finds it.
            call.over = call.interval <= 0;
            // Counts from the due time, not from now, so repeats don't drift: 1.0 with interval
            // 0.5 gives 1.5. The minimum of one frame bounds the loop for tiny intervals.
            call.dueTime += std::max(call.interval, Time::FrameSeconds);
            Guarded(call.action);
        }
        call.over |= !call.host;
    }
    std::erase_if(calls, [](const auto& call) { return call->over; });
}

void Scheduler::Clear()
{
    // The list is emptied first, so destructors that start or stop routines don't disturb this
    // loop.
    for (const auto& task : std::exchange(tasks, {}))
        task->Stop();
    calls.clear();
}

} // namespace engine
