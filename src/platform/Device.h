#pragma once

#include "platform/Service.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The installed package of the game.
struct AppInfo {
    std::string productName;
    std::string packageName;
    std::string version;
    std::string buildIdentifier;
    /// The address that the game was opened with; empty when it was started directly.
    std::string launchAddress;
};

/// The machine that the game runs on.
struct DeviceInfo {
    std::string operatingSystem;
    std::string model;
    int memoryMegabytes = 0;
    /// In English, such as "German" or "ChineseSimplified".
    std::string language;
    /// Two letters, also for a language that has no such name; empty when none is set.
    std::string languageCode;
    std::string graphicsVendor;
    std::string graphicsName;
    /// A phone or tablet, played by touch.
    bool isMobile = false;
};

/// The phone itself: what it is, how the game got onto it, its network and its small conveniences.
class Device : public Service<Device> {
public:
    using AdvertisingIdCallback = std::function<void(const std::string& id, bool tracking, const std::string& error)>;

    static std::unique_ptr<Device> MakeDefault();

    virtual AppInfo App() const = 0;
    virtual DeviceInfo Info() const = 0;

    /// The store or partner that this package was made for.
    virtual std::optional<std::string> Channel() = 0;
    /// The campaign that led to the install.
    virtual std::optional<std::string> InstallReferrer() = 0;
    /// Empty when the player has withheld it. Throws when the service that knows it fails.
    virtual std::string AdvertisingId() = 0;
    virtual void RequestAdvertisingId(AdvertisingIdCallback done) = 0;
    virtual std::vector<std::string> InstalledPackages() = 0;

    /// Whether there is any network at all; nothing is sent to find out.
    virtual bool IsNetworkReachable() = 0;
    virtual std::string HostName() = 0;
    virtual std::vector<std::string> IPv4Addresses() = 0;

    virtual void Vibrate() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Opens a web page, a mail draft or another app's link.
    virtual void OpenAddress(const std::string& address) = 0;
    /// False leaves the screen to the system's own sleep setting.
    virtual void KeepScreenAwake(bool awake) = 0;
};

} // namespace platform
