/*
 * Passes on what the device reports about the install. The referrer and the advertising id are
 * kept in static fields, while the channel and the system version are asked for at each call.
 */
#include "core/app/AndroidUtils.h"

#include "core/app/SystemVersion.h"
#include "engine/base/Log.h"
#include "platform/Attribution.h"
#include "platform/Device.h"

using platform::Device;

std::optional<std::string> AndroidUtils::GetAndroidCHN()
{
    std::optional<std::string> channel = Device::Current().Channel();
    engine::Log("android:: chn = {}", channel.value_or(""));
    return channel;
}

std::optional<std::string> AndroidUtils::GetInstallReferrer()
{
    // The flag is set before the read, so a missing referrer is remembered too and not asked for
    // again.
    if (!std::exchange(installReferrerReceived, true)) {
        installReferrer = Device::Current().InstallReferrer();
        platform::Attribution::Current().SetReferrer(installReferrer.value_or(""));
    }
    engine::Log("GET INSTALL REFERRER {}", installReferrer.value_or("null"));
    return installReferrer;
}

void AndroidUtils::RequestAdvertisingIdAsync()
{
    Device::Current().RequestAdvertisingId(OnGetAdvertisingId);
}

void AndroidUtils::OnGetAdvertisingId(const std::string& id, bool trackingEnabled, const std::string& errorMsg)
{
    // From here on `GetAdvertisingId` holds a value, even when the id came empty.
    advertisingId = id;
    engine::Log("ADVERTISING ID RECEIVED {}, {}, {}", id, trackingEnabled, errorMsg);
}

std::string AndroidUtils::GetAndroidOSVersion()
{
    return SystemVersionAfter("Android OS ");
}
