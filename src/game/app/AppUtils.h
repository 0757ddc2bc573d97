#pragma once

#include "match3/level/Match3Type.h"

#include <cstdint>
#include <optional>
#include <string>

/// The game's front to the device and the build: ids, version texts, links and mail, and the game speed.
class AppUtils {
public:
    /// Finds the device's own address.
    struct IPManager {
        /// "0.0.0.0" when the device has none.
        static std::string GetLocalIPAddress();
    };

    /// The distribution channel; empty while the device does not name one.
    static std::string GetCHN();
    static std::string GetpkgName();
    static bool UserMobileSystemCountryCodeIsChina();
    /// The device's advertising id, or "none".
    static std::string GetAdvertisingID();
    /// The id by which the advertisement source knows the player.
    static std::string GetAdvertisingId();
    static std::string GetInstallReferrer();
    static std::string GetAttributionId();
    static std::string GetDeviceId() { return GetAttributionId(); }
    /// The install-attribution service's id of the device.
    static std::string GetAdjustAFAdid() { return GetAttributionId(); }
    static std::string GetUserTag(bool forAuth = false);

    static std::string GetPlatformType() { return "android"; }
    static std::string GetGameVersion();
    static std::string GetOperatingSystem();
    static std::string GetDeviceModel();
    static std::string GetMobileOSVersion();
    static std::string GetRam();
    static std::string GetScreenResolutionString();
    static int64_t GetCurrentUnixTimestampMillis();
    static bool CheckPackageAppIsPresent(const std::string& package);

    /// With `isfbLink`, the game's page opens in the Facebook app instead when that is installed.
    static void OpenLinkInNewTab(const std::string& url, bool isfbLink = false);
    /// One of the makers' pages, told its target and which package of which channel asks.
    static std::string LinkFor(const std::string& page, const std::string& target, const std::string& channel);
    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    static std::string EscapeURL(const std::string& url);
    static std::string GetQueryString();
    static std::string GetReportIssueMail(int coins, Match3Type match3Type, const std::string& match3Key, int level);

    // A clan's badge is written "camp_background_icon". No badge gives 0; a missing or unreadable part gives 1.
    static int GetClanBadgeCamp(const std::string& badge);
    static int GetClanBadgeBG(const std::string& badge);
    static int GetClanBadgeIcon(const std::string& badge);

    /// Also becomes the player's stored game speed once the game is running.
    static void SetTimeScale(float value);
    static void SetDefaultTimeScale();
    /// Writes out a number with an exponent: "1.5E-05" gives "0.000015". Throws when it is no number.
    static std::string ChangeNumToDecimal(const std::string& str);

private:
    static inline std::optional<std::string> pkgChn;
};
