/*
 * Sends log lines and engine errors to the standard error stream and to listeners. Log lines pass
 * the enabled and echo switches; errors bypass both and are also kept until taken. Both end in
 * TellListeners, which shields the caller from a listener's exceptions.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

/// A fault that repeats every frame must not eat the player's memory.
constexpr size_t MaxKeptErrors = 1000;

bool logEnabled = false;
bool logEchoed = true;

struct LogState {
    std::map<int, std::function<void(LogLevel, const std::string&)>> listeners;
    int lastKey = 0;
    std::vector<std::string> errors;
};

LogState& State()
{
    // Never deleted, so destructors of static objects can still log while the program exits.
    static auto& state = *new LogState;
    return state;
}

void TellListeners(LogLevel level, const std::string& line)
{
    // A listener that logs must not hear itself.
    static bool telling = false;
    // A nested call finds true and leaves. If a listener throws, Guarded reports the error, which
    // is printed and kept but not passed to listeners.
    if (std::exchange(telling, true))
        return;
    // The loop walks a copy, so a listener may remove itself or add others.
    for (const auto& [key, listener] : std::map(State().listeners))
        Guarded([&] { listener(level, line); });
    telling = false;
}

} // namespace

bool IsLogEnabled()
{
    return logEnabled;
}
void SetLogEnabled(bool enabled)
{
    logEnabled = enabled;
}
void SetLogEchoed(bool echoed)
{
    logEchoed = echoed;
}

int AddLogListener(std::function<void(LogLevel, const std::string&)> listener)
{
    // Keys count up from 1 and aren't reused, so an old key can't remove a newer listener.
    State().listeners[++State().lastKey] = std::move(listener);
    return State().lastKey;
}

void RemoveLogListener(int key)
{
    State().listeners.erase(key);
}

void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args args)
{
    if (!logEnabled)
        return;
    const std::string line = fmt::vformat(pattern, args);
    if (logEchoed)
        std::fprintf(stderr, "%s\n", line.c_str());
    TellListeners(level, line);
}

void ReportError(const std::string& message)
{
    std::fprintf(stderr, "engine error: %s\n", message.c_str());
    // Past the limit the earliest errors stay; later ones are still printed and told to listeners.
    if (State().errors.size() < MaxKeptErrors)
        State().errors.push_back(message);
    TellListeners(LogLevel::Error, message);
}

const std::vector<std::string>& Errors()
{
    return State().errors;
}
std::vector<std::string> TakeErrors()
{
    return std::exchange(State().errors, {});
}

} // namespace engine
