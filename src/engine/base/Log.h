#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace engine {

/// What engine and game throw. It ends the hook, routine or callback it came from and is reported as an engine error.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}
    template <class... Args>
        requires(sizeof...(Args) > 0)
    explicit Error(fmt::format_string<Args...> pattern, Args&&... args)
        : runtime_error(fmt::vformat(pattern, fmt::make_format_args(args...)))
    {
    }
};

enum class LogLevel { Info, Warning, Error };

/// The log starts switched off.
bool IsLogEnabled();
void SetLogEnabled(bool enabled);
/// Whether log lines also go to the standard error stream (the default).
void SetLogEchoed(bool echoed);
/// The listener hears every line written while the log is on, and every engine error. Returns a key for removal.
int AddLogListener(std::function<void(LogLevel, const std::string&)> listener);
void RemoveLogListener(int key);

void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args args);

/// Log lines are diagnostics: none of them, `LogError` included, fails a test. Nothing is formatted while the log is
/// off.
template <class... Args>
void Log(fmt::format_string<Args...> pattern, Args&&... args)
{
    WriteLog(LogLevel::Info, pattern, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args)
{
    WriteLog(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args)
{
    WriteLog(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

/// Reports an engine error: printed even when the log is off, and fatal to tests and tool runs that don't expect it.
void ReportError(const std::string& message);
/// The engine errors reported since the last `TakeErrors`.
const std::vector<std::string>& Errors();
std::vector<std::string> TakeErrors();

/// Runs `action`; an exception is reported as an engine error and gives false.
template <class Action>
bool Guarded(Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ReportError(error.what());
        return false;
    }
}

} // namespace engine
