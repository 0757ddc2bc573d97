/*
 * Turns seconds into countdown text, dropping remainders rather than rounding.
 */
#include "events/special/EventTimerText.h"

#include "content/localization/Language.h"
#include "engine/data/Format.h"

std::optional<std::string> EventTimerText::Format(int secondsLeft)
{
    if (secondsLeft < 0)
        return std::nullopt;
    // 90000 seconds give 1 day and 1 hour, 3700 give 1 hour and 1 minute, and 59 give 0 and 0.
    const int days = secondsLeft / 86400;
    const int hours = secondsLeft / 3600 % 24;
    const int minutes = secondsLeft / 60 % 60;
    if (days != 0)
        return engine::Format(Language::Get("TimerFormat.Days", "Common"), days, hours);
    return engine::Format(Language::Get("TimerFormat.Hours", "Common"), hours, minutes);
}
