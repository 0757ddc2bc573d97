#pragma once

#include <optional>
#include <string>

/// What the phone knows about this install: its channel, referrer and advertising id.
class AndroidUtils {
public:
    static std::optional<std::string> GetAndroidCHN();
    /// Read once a run, and handed to the attribution service then.
    static std::optional<std::string> GetInstallReferrer();

    static void RequestAdvertisingIdAsync();
    static void OnGetAdvertisingId(const std::string& id, bool trackingEnabled, const std::string& errorMsg);
    /// Nothing until the request has been answered.
    static std::optional<std::string> GetAdvertisingId() { return advertisingId; }

    /// The numbers after "Android OS ", or the whole name of another system.
    static std::string GetAndroidOSVersion();

private:
    static inline bool installReferrerReceived = false;
    static inline std::optional<std::string> installReferrer;
    static inline std::optional<std::string> advertisingId;
};
