#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Files.h"

namespace engine {

/// The 128-bit version under which a download is cached.
struct CacheVersion {
    std::array<std::uint64_t, 2> halves{};

    /// Reads up to 32 hexadecimal digits; any other text gives the zero version.
    static CacheVersion Parse(std::string_view hexDigits);
    /// 32 hexadecimal digits.
    std::string ToString() const;
    bool operator==(const CacheVersion&) const = default;
};

/// Downloaded bundles in the data folder, one copy for each address and version. Files are named by a hash, so no
/// address can lead out of the folder.
class DownloadCache {
public:
    /// The cache needs no preparation here.
    static bool IsReady() { return true; }
    /// A copy that has not been used for this long is dropped; 150 days until set, and for values below 1.
    static void SetExpirationDelay(int seconds);

    static bool Contains(const std::string& url, CacheVersion version);
    /// The bytes of a copy, which counts as a use of it.
    static std::optional<std::string> Read(const std::string& url, CacheVersion version);
    /// Also drops the copies that have expired.
    static FileResult Store(const std::string& url, CacheVersion version, std::string_view bytes);
    static FileResult Clear();
};

} // namespace engine
