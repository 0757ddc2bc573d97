#pragma once

#include "engine/net/Network.h"
#include "platform/Device.h"

namespace platform {

/// A Linux desktop in the place of a phone. It has no store, no advertising id and nothing that vibrates.
class DesktopDevice : public Device {
public:
    AppInfo App() const override;
    DeviceInfo Info() const override;

    std::optional<std::string> Channel() override { return "DESKTOP"; }
    std::optional<std::string> InstallReferrer() override { return std::nullopt; }
    std::string AdvertisingId() override { return {}; }
    void RequestAdvertisingId(AdvertisingIdCallback done) override;
    std::vector<std::string> InstalledPackages() override { return {App().packageName}; }

    /// The game's server runs on this machine, so loopback is network enough.
    bool IsNetworkReachable() override { return engine::Network::IsReachable(); }
    std::string HostName() override;
    std::vector<std::string> IPv4Addresses() override;

    void Vibrate() override {}
    void SetClipboard(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
    void KeepScreenAwake(bool awake) override;
};

} // namespace platform
