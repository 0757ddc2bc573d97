/*
 * Answers questions about the device, the install and the game's build, and opens web pages and
 * mails. Most answers come straight from the platform's Device or the settings, and several
 * methods give a fixed text where a value cannot be had, so callers get a printable string instead
 * of an error. The rest are small helpers: reading clan badges, setting the game speed and writing
 * numbers out in full. GetReportIssueMail draws many of the answers together into one support
 * mail.
 */
#include "game/app/AppUtils.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "core/app/AndroidUtils.h"
#include "core/app/SystemVersion.h"
#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "server/GameServer.h"
#include "shop/ads/AdvertisementManager.h"

#include <charconv>

using engine::Log;
using platform::Device;

namespace {

constexpr char FacebookPackage[] = "com.facebook.katana";
constexpr char NoAddress[] = "0.0.0.0";
constexpr int CampCount = 3;
constexpr int MissingBadgePart = 1;

// Reads one number from a badge whose parts are joined by '_'. For "2_5_7", place 1 gives 5. An
// empty badge gives 0, while a part that is missing, not a number or negative gives 1, so "2_x" at
// place 1 gives 1.
int BadgePart(const std::string& badge, size_t place)
{
    if (badge.empty())
        return 0;
    const std::vector<std::string> parts = engine::Split(badge, '_');
    const std::optional<int> index = place < parts.size() ? engine::TryParseInt(parts[place]) : std::nullopt;
    return index && *index >= 0 ? *index : MissingBadgePart;
}

} // namespace

std::string AppUtils::IPManager::GetLocalIPAddress()
{
    Device& device = Device::Current();
    if (!device.IsNetworkReachable()) {
        Log("IPManager = hostname = {}", NoAddress);
        return NoAddress;
    }
    const std::string host = device.HostName();
    if (engine::Contains(host, ".local") || engine::Contains(host, "bogon"))
        return "127.0.0.1";
    const std::vector<std::string> addresses = device.IPv4Addresses();
    if (!addresses.empty())
        return addresses.front();
    Log("No network adapters with an IPv4 address in the system!");
    return NoAddress;
}

// Asks the platform only until pkgChn holds a value; later calls answer from it.
std::string AppUtils::GetCHN()
{
    if (!pkgChn) {
        pkgChn = AndroidUtils::GetAndroidCHN();
        Log(" GetCHN = {}", pkgChn.value_or(""));
    }
    return pkgChn.value_or("");
}

std::string AppUtils::GetpkgName()
{
    return Device::Current().App().packageName;
}

bool AppUtils::UserMobileSystemCountryCodeIsChina()
{
    if (!ResourceManager::GetGeneralSettings()->EnableIAPInChina && engine::Contains(GetCHN(), "CN_NOIAP"))
        Log("AppUtils.GetCHN() = {}", GetCHN());
    return false;
}

// An empty id and a thrown std::exception both end in "none". GetAdvertisingId below differs in
// more than its spelling: it asks the advertisement manager and has another fallback.
std::string AppUtils::GetAdvertisingID()
{
    try {
        if (std::string id = Device::Current().AdvertisingId(); !id.empty()) {
            Log("AppUtils: GetAdvertisingID success: {}", id);
            return id;
        }
        Log("获取advertising id 失败，是空值:");
    } catch (const std::exception& error) {
        Log("AppUtils: GetAdvertisingID failed: {}", error.what());
    }
    return "none";
}

std::string AppUtils::GetAdvertisingId()
{
    const auto manager = AdvertisementManager::Instance();
    return manager ? manager->getAdvertiserId() : "not initialzed";
}

std::string AppUtils::GetInstallReferrer()
{
    Log("todo fix this later 123");
    return "not set";
}

std::string AppUtils::GetAttributionId()
{
    return platform::Attribution::Current().InstallId();
}

std::string AppUtils::GetUserTag(bool)
{
    return GameServer::Instance().GetUserTag();
}

std::string AppUtils::GetGameVersion()
{
    const auto settings = ResourceManager::GetGeneralSettings();
    return fmt::format("{} ({}) bv={}", Device::Current().App().version, settings->androidVersionCode,
                       settings->MajorBundleVersionInt());
}

std::string AppUtils::GetOperatingSystem()
{
    return Device::Current().Info().operatingSystem;
}

std::string AppUtils::GetDeviceModel()
{
    return Device::Current().Info().model;
}

std::string AppUtils::GetMobileOSVersion()
{
    return SystemVersionAfter("");
}

std::string AppUtils::GetRam()
{
    return fmt::format("{}MB", Device::Current().Info().memoryMegabytes);
}

std::string AppUtils::GetScreenResolutionString()
{
    return fmt::format("{} x {}", engine::Screen::Width(), engine::Screen::Height());
}

int64_t AppUtils::GetCurrentUnixTimestampMillis()
{
    return DateTimeUtils::GetCurrentTimeInMs();
}

bool AppUtils::CheckPackageAppIsPresent(const std::string& package)
{
    return std::ranges::count(Device::Current().InstalledPackages(), package) > 0;
}

void AppUtils::OpenLinkInNewTab(const std::string& url, bool isfbLink)
{
    // With the Facebook app installed, `url` is ignored and the page from the deployment settings
    // opens in the app.
    const bool inApp = isfbLink && CheckPackageAppIsPresent(FacebookPackage);
    Device::Current().OpenAddress(inApp ? "fb://page/" + KelpConstants::Deployment().FACEBOOK_PAGE_ID : url);
}

// The page goes in unescaped and must not have a query of its own, since the '?' is added here.
std::string AppUtils::LinkFor(const std::string& page, const std::string& target, const std::string& channel)
{
    return fmt::format("{}?app={}&pkg={}&chn={}", page, EscapeURL(target), EscapeURL(GetpkgName()), EscapeURL(channel));
}

void AppUtils::SendEmail(const std::string& email, const std::string& subject, const std::string& body)
{
    // Subject and body are escaped because a plain '&' in them would start a new mail field.
    Device::Current().OpenAddress(
        fmt::format("mailto:{}?subject={}&body={}", email, EscapeURL(subject), EscapeURL(body)));
}

std::string AppUtils::EscapeURL(const std::string& url)
{
    return engine::EscapeUrl(url);
}

// For "app?a=1&b=2" gives "a=1&b=2"; without a '?' the result is empty.
std::string AppUtils::GetQueryString()
{
    const std::vector<std::string> parts = engine::Split(Device::Current().App().launchAddress, '?');
    return parts.size() > 1 ? parts[1] : "";
}

std::string AppUtils::GetReportIssueMail(int coins, Match3Type match3Type, const std::string& match3Key, int level)
{
    // The localized text refers to these values by position, so their order must match it. The
    // last one packs three together, as in "12,Type=...,Key=abc".
    return engine::Format(Language::Get("Mail.ReportIssue.Text", KelpConstants::LOCALIZATION_SHEET_COMMON),
                          GetUserTag(), GetOperatingSystem(), GetDeviceModel(), GetGameVersion(), GetRam(),
                          GetDeviceId(), coins,
                          fmt::format("{},Type={},Key={}", level, engine::EnumName(match3Type), match3Key));
}

int AppUtils::GetClanBadgeCamp(const std::string& badge)
{
    const int camp = BadgePart(badge, 0);
    // Camps run from 0 to 2, so "3_0_0" gives 1. Background and icon below have no upper limit.
    return camp < CampCount ? camp : MissingBadgePart;
}

int AppUtils::GetClanBadgeBG(const std::string& badge)
{
    return BadgePart(badge, 1);
}

int AppUtils::GetClanBadgeIcon(const std::string& badge)
{
    return BadgePart(badge, 2);
}

void AppUtils::SetTimeScale(float value)
{
    engine::Time::SetScale(value);
    if (const auto game = GameController::Instance()) {
        game->GameSpeed = value;
        engine::KeyValueStore::SetFloat("gamespeed", value);
        engine::KeyValueStore::Save();
    }
}

// Leaves GameSpeed and the stored "gamespeed" alone: after SetTimeScale(2) the engine returns to 1
// while both still hold 2.
void AppUtils::SetDefaultTimeScale()
{
    engine::Time::SetScale(1);
}

// Turns "1.5E-3" into "0.0015" and returns "1200" untouched. Text containing an 'e' is taken for a
// number, so only numbers should be passed.
std::string AppUtils::ChangeNumToDecimal(const std::string& str)
{
    if (str.find_first_of("Ee") == std::string::npos)
        return str;
    // Long enough for the smallest real.
    std::array<char, 400> digits{};
    // to_chars writes no terminating zero, so its end pointer sets the length.
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), engine::ParseDouble(str), std::chars_format::fixed).ptr};
}
