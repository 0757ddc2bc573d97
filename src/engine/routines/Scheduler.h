#pragma once

#include "engine/routines/Routine.h"

#include <string>
#include <string_view>

namespace engine {

class Component;

/// Runs the routines and delayed calls of all components. Internal: game code goes through `Component`.
namespace Scheduler {

RoutineHandle Start(Component& host, Routine routine, std::string_view name);
/// An empty name means all of the host's.
void Stop(const Component& host, std::string_view name);

void AddCall(Component& host, double delay, double interval, std::function<void()> action, std::string_view name);
void CancelCalls(const Component& host, std::string_view name);
bool HasCall(const Component& host, std::string_view name);

void RunDelayedCalls();
/// Resumes the routines that are due: `Frame` covers timed and conditional waits as well.
void Resume(Wait::Kind phase);
void Clear();

} // namespace Scheduler
} // namespace engine
