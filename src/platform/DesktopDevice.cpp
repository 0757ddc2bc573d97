/*
 * Answers the game's questions about its device from a Linux desktop. App facts are fixed, while
 * system facts are read afresh on each call through uname, sysconf, getifaddrs and the LANG
 * variable, so the class keeps no state of its own. Clipboard, screen and address requests go on
 * to the engine's desktop layer, and addresses pass a scheme check first.
 */
#include "platform/DesktopDevice.h"

#include "engine/system/Desktop.h"
#include "platform/StandInNotice.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

// A locale is matched by its start, so regional forms come before their language.
constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {{"zh_TW", "ChineseTraditional"},
                                                                           {"zh_HK", "ChineseTraditional"},
                                                                           {"zh_", "ChineseSimplified"},
                                                                           {"ar_", "Arabic"},
                                                                           {"cs_", "Czech"},
                                                                           {"da_", "Danish"},
                                                                           {"de_", "German"},
                                                                           {"el_", "Greek"},
                                                                           {"es_", "Spanish"},
                                                                           {"fi_", "Finnish"},
                                                                           {"fr_", "French"},
                                                                           {"he_", "Hebrew"},
                                                                           {"hu_", "Hungarian"},
                                                                           {"id_", "Indonesian"},
                                                                           {"it_", "Italian"},
                                                                           {"ja_", "Japanese"},
                                                                           {"ko_", "Korean"},
                                                                           {"nb_", "Norwegian"},
                                                                           {"nl_", "Dutch"},
                                                                           {"pl_", "Polish"},
                                                                           {"pt_", "Portuguese"},
                                                                           {"ro_", "Romanian"},
                                                                           {"ru_", "Russian"},
                                                                           {"sv_", "Swedish"},
                                                                           {"th_", "Thai"},
                                                                           {"tr_", "Turkish"},
                                                                           {"uk_", "Ukrainian"},
                                                                           {"vi_", "Vietnamese"}};

// Takes the first table entry that the LANG value starts with. "zh_TW.UTF-8" stops at "zh_TW" and
// gives ChineseTraditional, while "zh_CN.UTF-8" falls through to "zh_" and gives
// ChineseSimplified; with "zh_" moved up, both would be simplified. An unset variable, "C",
// "en_US.UTF-8" or a bare "de" without its underscore matches nothing and gives English.
std::string SystemLanguage()
{
    const char* variable = std::getenv("LANG");
    const std::string_view locale = variable ? variable : "";
    for (const auto& [start, name] : LanguageNames) {
        if (locale.starts_with(start))
            return std::string(name);
    }
    return "English";
}

utsname SystemNames()
{
    // Zeroed first, so that the fields are empty strings rather than garbage if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::unique_ptr<Device> Device::MakeDefault()
{
    return std::make_unique<DesktopDevice>();
}

// InstalledPackages reports the same package name, and `DesktopStore` writes the current device's
// name into receipts unless it has its own. After a change, earlier receipts no longer validate
// against the new name.
AppInfo DesktopDevice::App() const
{
    return {.productName = "Orvandel Match",
            .packageName = "com.example.orvandel",
            .version = "1.0.0",
            .buildIdentifier = "desktop"};
}

// Memory is pages times page size, shifted down to megabytes; the multiplication binds tighter
// than the shift. With 4194304 pages of 4096 bytes that is 2^34 bytes, or 16384.
DeviceInfo DesktopDevice::Info() const
{
    const utsname names = SystemNames();
    return {.operatingSystem = fmt::format("{} {}", names.sysname, names.release),
            .model = fmt::format("Desktop {}", names.machine),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .language = SystemLanguage(),
            .graphicsVendor = "Desktop",
            .graphicsName = "Renderer"};
}

// Calls `done` before returning, so a caller must be ready for the answer during its own call.
void DesktopDevice::RequestAdvertisingId(AdvertisingIdCallback done)
{
    done("", false, "A desktop has no advertising id");
}

std::string DesktopDevice::HostName()
{
    return SystemNames().nodename;
}

std::vector<std::string> DesktopDevice::IPv4Addresses()
{
    // getifaddrs allocates the list and this method has to free it; when the call fails there is
    // nothing to free.
    ifaddrs* adapters = nullptr;
    if (getifaddrs(&adapters) != 0)
        return {};
    std::vector<std::string> addresses;
    for (const ifaddrs* adapter = adapters; adapter; adapter = adapter->ifa_next) {
        // An interface without an address has a null `ifa_addr`, so that test must come first.
        // inet_ntoa returns a static buffer that its next call overwrites, so the text is copied
        // into the vector at once.
        if (adapter->ifa_addr && adapter->ifa_addr->sa_family == AF_INET && !(adapter->ifa_flags & IFF_LOOPBACK))
            addresses.emplace_back(inet_ntoa(reinterpret_cast<const sockaddr_in*>(adapter->ifa_addr)->sin_addr));
    }
    freeifaddrs(adapters);
    return addresses;
}

void DesktopDevice::SetClipboard(const std::string& text)
{
    engine::Desktop::SetClipboard(text);
}

void DesktopDevice::OpenAddress(const std::string& address)
{
    // Addresses may come from the server; a desktop would just as readily start a local file.
    const bool isMail = address.starts_with("mailto:");
    // The comparison is case-sensitive, and an address with any other start is dropped silently,
    // without a notice.
    const bool isPage = address.starts_with("https://") || address.starts_with("http://");
    if (!isMail && !isPage)
        return;
    // The desktop gets the address with its query; only the notice below is shortened.
    engine::Desktop::OpenAddress(address);
    // A desktop may have no browser or mail app, and the game's own addresses lead nowhere from it; the notice names
    // where the phone would go, without the query that it carries.
    const std::string shown = address.substr(0, address.find('?'));
    StandInNotice::Show(isMail ? "Mail" : "Page", isMail ? shown.substr(7) : shown.substr(shown.find("//") + 2));
}

void DesktopDevice::KeepScreenAwake(bool awake)
{
    engine::Desktop::KeepScreenAwake(awake);
}

} // namespace platform
