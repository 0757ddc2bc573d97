#pragma once

#include <optional>
#include <string>

/// The countdown of an event: whole days and hours while a day or more is left, else hours and minutes.
struct EventTimerText {
    /// Nothing once the time is over.
    static std::optional<std::string> Format(int secondsLeft);
    /// Whether a timer started now should be written once a minute rather than once a second.
    static bool HasWholeDay(int secondsLeft) { return secondsLeft >= 86400; }
};
