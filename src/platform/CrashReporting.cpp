/*
 * The check reads `outcome` at the call: Cancel leaves `done` uncalled, Succeed later answers
 * "available", and every other value later answers "unavailable".
 */
#include "platform/CrashReporting.h"

namespace platform {

std::unique_ptr<CrashReporting> CrashReporting::MakeDefault()
{
    return std::make_unique<DesktopCrashReporting>();
}

void DesktopCrashReporting::CheckAndFixDependencies(std::function<void(const std::string& status)> done)
{
    if (outcome == Outcome::Cancel)
        return;
    const std::string status = outcome == Outcome::Succeed ? "available" : "unavailable";
    AnswerLater([done = std::move(done), status] { done(status); });
}

} // namespace platform
