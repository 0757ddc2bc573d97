#pragma once

#include "engine/assets/Assets.h"

namespace AppTracker {
class AppTrackerSettings;
}

/// The settings of analytics: whether it is on, the back office's log, the ad-revenue trace-back key and the
/// milestone tracker's events. A production build ignores the switches meant for testing.
class AnalyticsSettings : public engine::Resource {
public:
    struct CopNameSettings {
        static void Describe(engine::TypeBuilder<CopNameSettings>& type);
        bool LogEnable() const { return logEnable; }
        bool logEnable = false;
    };
    struct SoomlaTraceBackSettings {
        static void Describe(engine::TypeBuilder<SoomlaTraceBackSettings>& type);
        std::string appKey;
    };

    static void Describe(engine::TypeBuilder<AnalyticsSettings>& type);

    /// Analytics switched off; never in a production build.
    bool Disable() const;
    /// The back-office group as the build sees it: its log is never on in a production build.
    CopNameSettings CopNameBackofficeSettings() const;
    const SoomlaTraceBackSettings& GetSoomlaTraceBackSettings() const { return _soomlaTraceBackSettings; }

    bool disable = false;
    CopNameSettings copNameSettings;
    SoomlaTraceBackSettings _soomlaTraceBackSettings;
    engine::Asset<AppTracker::AppTrackerSettings> appTrackerSettings;
    /// The web analytics service's base address; empty for none.
    std::string webAnalyticsUrl;
};
