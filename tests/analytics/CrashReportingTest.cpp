/*
 * Runs CrashReportingInit against a desktop crash service with a preset outcome, then checks
 * whether the service started and whether a warning was logged.
 */
#include "platform/CrashReporting.h"
#include "analytics/CrashReportingInit.h"
#include "support/EngineTest.h"

namespace {

class CrashReportingTest : public EngineTest {};

TEST_F(CrashReportingTest, TheServiceStartsOnlyWhenSwitchedOnAndAvailable)
{
    struct Case {
        bool enabled;
        platform::Outcome outcome;
        bool started;
        bool warned;
    };
    for (const auto& [enabled, outcome, started, warned] : {
             // A warning needs both the switch and a Fail; Cancel leaves the service unstarted
             // without a word.
             Case{false, platform::Outcome::Succeed, false, false},
             Case{true, platform::Outcome::Succeed, true, false},
             Case{true, platform::Outcome::Fail, false, true},
             Case{true, platform::Outcome::Cancel, false, false},
         }) {
        SCOPED_TRACE(engine::EnumName(outcome));
        // Fetched anew for each case: the Fail case expects started to be false right after a case
        // that made it true.
        auto& service = platform::CrashReporting::Use<platform::DesktopCrashReporting>();
        service.outcome = outcome;
        const std::string log = Logged([&] {
            const auto init = engine::SceneObject::Create("Crash")->AddComponent<CrashReportingInit>();
            // Set before the frames run, so the component finds it there.
            init->isEnabled = enabled;
            RunFrames(3);
        });
        EXPECT_EQ(service.started, started);
        EXPECT_EQ(log.find("unavailable") != std::string::npos, warned);
    }
}

} // namespace
