/*
 * Reduces exceptions to integer codes, so that a full disk can be recognised by two fixed values.
 */
#include "core/CoreExtensions.h"

#include <system_error>

namespace CoreExtensions {
namespace {

constexpr int DiskFull = static_cast<int>(0x80070070);
constexpr int QuotaFull = static_cast<int>(0x80070027);

} // namespace

int HRResult(const std::exception& failure)
{
    const auto* error = dynamic_cast<const std::system_error*>(&failure);
    const int code = error ? error->code().value() : 0;
    // Only these two codes are translated: EACCES comes back unchanged, and an exception that is
    // not a std::system_error gives 0.
    return code == ENOSPC ? DiskFull : code == EDQUOT ? QuotaFull : code;
}

bool IsDiskFull(const std::exception& failure)
{
    return HRResult(failure) == DiskFull || HRResult(failure) == QuotaFull;
}

} // namespace CoreExtensions
