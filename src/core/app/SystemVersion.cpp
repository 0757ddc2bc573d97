/*
 * Searches the system's name with a pattern that begins with `prefix`, so special characters in it
 * act as regular expression syntax; group 1 leaves it out of the answer.
 */
#include "core/app/SystemVersion.h"

#include "platform/Device.h"

#include <regex>

std::string SystemVersionAfter(const std::string& prefix)
{
    const std::string system = platform::Device::Current().Info().operatingSystem;
    std::smatch match;
    return std::regex_search(system, match, std::regex(prefix + R"((\d+\.\d+(\.\d+)?))")) ? match.str(1) : system;
}
