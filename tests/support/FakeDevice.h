/*
 * Answers questions about the device from public fields and notes its effects in others. The
 * fields are read at each call, so a test can change an answer midway.
 */
#pragma once

#include "platform/DesktopDevice.h"

/// A device whose answers a test sets and whose effects it can read: `platform::Device::Use<FakeDevice>()`.
class FakeDevice : public platform::DesktopDevice {
public:
    platform::AppInfo App() const override { return app; }
    platform::DeviceInfo Info() const override { return info; }
    std::optional<std::string> Channel() override { return channel; }
    std::optional<std::string> InstallReferrer() override { return referrer; }
    // `value()` throws `std::bad_optional_access` once a test has reset the field.
    std::string AdvertisingId() override { return advertisingId.value(); }
    std::vector<std::string> InstalledPackages() override { return packages; }
    bool IsNetworkReachable() override { return online; }
    std::string HostName() override { return hostName; }
    std::vector<std::string> IPv4Addresses() override { return addresses; }
    void Vibrate() override { ++vibrations; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    // Nothing is really opened; the addresses are kept in the order of the calls.
    void OpenAddress(const std::string& address) override { opened.push_back(address); }

    // The qualified call matters: a plain `App()` would pick the override above, which returns
    // this very field before it is initialised.
    platform::AppInfo app = DesktopDevice::App();
    platform::DeviceInfo info = {"Android OS 10.1.2 / API-29", "Test Phone", 4096, "English"};
    std::optional<std::string> channel = "TEST";
    std::optional<std::string> referrer;
    /// Without a value, asking for it fails.
    std::optional<std::string> advertisingId = "";
    std::vector<std::string> packages;
    bool online = true;
    std::string hostName = "phone";
    std::vector<std::string> addresses = {"192.0.2.7"};

    int vibrations = 0;
    std::string clipboard;
    std::vector<std::string> opened;
};
