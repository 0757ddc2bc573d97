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
        bool logEnable = false;
    };
    struct SoomlaTraceBackSettings {
        static void Describe(engine::TypeBuilder<SoomlaTraceBackSettings>& type);
        std::string appKey;
    };

    static void Describe(engine::TypeBuilder<AnalyticsSettings>& type);

    /// Analytics switched off; never in a production build.
    bool Disable() const;
    /// The back-office system's log; never in a production build.
    bool CopNameBackofficeSettingsLogEnable() const;
    const SoomlaTraceBackSettings& GetSoomlaTraceBackSettings() const { return _soomlaTraceBackSettings; }

    bool disable = false;
    CopNameSettings copNameSettings;
    SoomlaTraceBackSettings _soomlaTraceBackSettings;
    engine::Asset<AppTracker::AppTrackerSettings> appTrackerSettings;
};
