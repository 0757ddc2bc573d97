/*
 * Stores each download as a file whose name is a hash of version and address, and uses the
 * modification time as the time of last use. Reading renews that time; storing first sweeps out
 * the expired files. The folder is worked out anew on each call, so it follows a change of the
 * data folder.
 */
#include "engine/bundles/DownloadCache.h"

#include <sys/stat.h>
#include <utime.h>

#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/Crypto.h"
#include "engine/data/Strings.h"

namespace engine {
namespace {

constexpr int DefaultExpirationDelay = 150 * 86400;
constexpr size_t DigitsInHalf = 16;

int expirationDelay = DefaultExpirationDelay;

std::string Folder()
{
    return DataFolder() + "/BundleCache";
}

std::string PathOf(const std::string& url, CacheVersion version)
{
    // The version is always 32 digits long, so no two pairs of version and address join into the
    // same text.
    return Folder() + "/" + ToHex(Sha256(version.ToString() + url));
}

// A file's modification time is the time of its last use, on the game's clock.
void MarkUsed(const std::string& path)
{
    const time_t now = Clock::UtcNow().UnixSeconds();
    const utimbuf times{now, now};
    utime(path.c_str(), &times);
}

bool IsFresh(const std::string& path)
{
    struct stat file{};
    // A missing file counts as not fresh. An age equal to the delay is still fresh.
    return stat(path.c_str(), &file) == 0 && Clock::UtcNow().UnixSeconds() - file.st_mtime <= expirationDelay;
}

} // namespace

CacheVersion CacheVersion::Parse(std::string_view hexDigits)
{
    // Checking length and digits first means that std::stoull below can't throw.
    if (hexDigits.size() > 2 * DigitsInHalf || hexDigits.find_first_not_of("0123456789abcdefABCDEF") != hexDigits.npos)
        return {};
    // Short input is padded on the left: "1F" gives the halves 0 and 31, and empty text gives
    // zero.
    const std::string digits = PadLeft(hexDigits, 2 * DigitsInHalf, '0');
    const auto half = [&](size_t start) { return std::stoull(digits.substr(start, DigitsInHalf), nullptr, 16); };
    return {{half(0), half(DigitsInHalf)}};
}

std::string CacheVersion::ToString() const
{
    return fmt::format("{:016x}{:016x}", halves[0], halves[1]);
}

void DownloadCache::SetExpirationDelay(int seconds)
{
    expirationDelay = seconds > 0 ? seconds : DefaultExpirationDelay;
}

bool DownloadCache::Contains(const std::string& url, CacheVersion version)
{
    return IsFresh(PathOf(url, version));
}

std::optional<std::string> DownloadCache::Read(const std::string& url, CacheVersion version)
{
    const std::string path = PathOf(url, version);
    if (!IsFresh(path))
        return std::nullopt;
    // Comes after the freshness check, which would otherwise always see a file just used.
    MarkUsed(path);
    return Files::Read(path);
}

FileResult DownloadCache::Store(const std::string& url, CacheVersion version, std::string_view bytes)
{
    // An expired copy of this same download may go too; it is written again below.
    for (const std::string& name : Files::List(Folder())) {
        if (const std::string other = Folder() + "/" + name; !IsFresh(other))
            Files::Delete(other);
    }
    const std::string path = PathOf(url, version);
    FileResult result = Files::Write(path, bytes);
    // The write leaves the system's time on the file, which may differ from the game's clock that
    // IsFresh compares with.
    MarkUsed(path);
    return result;
}

FileResult DownloadCache::Clear()
{
    return Files::DeleteFolder(Folder());
}

} // namespace engine
