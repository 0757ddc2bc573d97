/*
 * Keeps packs of records until the service accepts them, either as files in one folder per session
 * or as a single text in the key-value store. Saving only writes to that place; ReadEvents then
 * brings what is stored into memory, and GetPostCoroutines builds its sends from that memory. A
 * pack saved now is therefore posted only if ReadEvents runs between the save and the building of
 * the sends. A good answer removes the stored pack, and any other answer leaves it for a later
 * attempt.
 */
#include "analytics/legacy/BackofficeStorage.h"

#include "analytics/legacy/BackofficeAnalytics.h"
#include "analytics/legacy/BackofficeConstants.h"
#include "analytics/legacy/SerializeHelper.h"
#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"

using engine::Files;
using engine::KeyValueStore;

namespace Backoffice {

namespace {

std::string StoredSessionId()
{
    return KeyValueStore::HasKey(BackofficeConstants::SESSION_KEY)
               ? KeyValueStore::GetString(BackofficeConstants::SESSION_KEY)
               : std::string();
}

/// The local time now as month_day_year_hours_minutes_seconds_ten-thousandths.
std::string PackName()
{
    // The clock text ends in three digits of milliseconds and the added "0" makes the fourth, so 7
    // ms past the second ends in "0070".
    return engine::Clock::LocalNow().ToString("MM_dd_yyyy_HH_mm_ss_fff") + "0";
}

} // namespace

std::string MobileBackofficeStorage::Folder()
{
    return engine::DataFolder() + "/" + BackofficeConstants::FOLDER;
}

MobileBackofficeStorage::MobileBackofficeStorage()
{
    // Picks up the packs that earlier runs left on disk.
    ReadEvents();
}

std::string MobileBackofficeStorage::LastSessionId() const
{
    return StoredSessionId();
}

void MobileBackofficeStorage::SaveLog(const std::string& log)
{
    const std::string path = Folder() + "/" + BackofficeConstants::LOG_FILE;
    const std::string old = Files::Read(path).value_or("");
    // The file is kept a complete JSON array after each write: the first record gives "[a]", and
    // for the second the closing bracket is cut off and ",b]" is added, giving "[a,b]". This
    // relies on the old text ending in "]".
    const std::string text = old.empty() ? "[" + log + "]" : old.substr(0, old.size() - 1) + "," + log + "]";
    if (const auto written = Files::Write(path, text); !written)
        engine::LogWarning("[MobileBackofficeStorage] the log could not be written: {}", written.error);
}

void MobileBackofficeStorage::SaveEvents(const BackofficeEventPack& events, const std::string& sessionId)
{
    if (events.events.empty() || sessionId.empty())
        return;
    // The id becomes a folder name. "." would put the pack in the common folder itself, where
    // ReadEvents takes files for the log and passes over them, and ".." would put it one level
    // higher.
    if (!Files::IsPlainName(sessionId) || sessionId == "." || sessionId == "..") {
        engine::LogWarning("[MobileBackofficeStorage] the session id \"{}\" is no folder name; nothing is kept",
                           sessionId);
        return;
    }
    const std::string folder = Folder() + "/" + sessionId;
    Files::CreateFolder(folder);
    const std::string extension =
        isEncrypt ? BackofficeConstants::SCRAMBLED_EXTENSION : BackofficeConstants::PLAIN_EXTENSION;
    // Two saves within the same tenth of a millisecond would share a name; the later one takes the next free one.
    std::string path = folder + "/" + PackName() + extension;
    // If "x.json" is taken, the tries go on with "_1", "_2" and so on before the extension. The
    // time is read anew on each try.
    for (int n = 1; Files::Exists(path); ++n)
        path = folder + "/" + PackName() + "_" + std::to_string(n) + extension;
    const std::string text = SerializeHelper::ToJson(events.events);
    if (const auto written = Files::Write(path, isEncrypt ? SerializeHelper::Encrypt(text) : text); !written) {
        engine::LogWarning("[MobileBackofficeStorage] a pack could not be written: {}", written.error);
        return;
    }
    // Reached only after the pack is written, so a failed write leaves the previous session as the
    // last one.
    KeyValueStore::SetString(BackofficeConstants::SESSION_KEY, sessionId);
    KeyValueStore::Save();
}

void MobileBackofficeStorage::ReadEvents()
{
    Files::CreateFolder(Folder());
    // The listing goes into the session folders, and its paths are relative to the common folder:
    // "abc/p.json" gives the session "abc" and the file "p.json" inside it.
    for (const std::string& file : Files::List(Folder(), true)) {
        const size_t slash = file.find('/');
        if (slash == std::string::npos)
            continue; // the log lies beside the session folders
        const SBackofficeOfflineEventPack pack{file.substr(0, slash), Folder() + "/" + file};
        // Makes repeated calls harmless: a pack that is already known is not added again, so it is
        // not posted twice in one round.
        if (std::ranges::find(eventPacks, pack) == eventPacks.end())
            eventPacks.push_back(pack);
    }
}

std::string MobileBackofficeStorage::GetEventPack(const std::string& jsonPath) const
{
    const std::optional<std::string> bytes = Files::Read(jsonPath);
    if (!bytes)
        return {};
    // The file's extension decides, not the present isEncrypt, so packs written before the setting
    // was changed can still be read.
    return Files::ExtensionOf(jsonPath) == BackofficeConstants::SCRAMBLED_EXTENSION ? SerializeHelper::Decrypt(*bytes)
                                                                                    : *bytes;
}

void MobileBackofficeStorage::RemoveEvent(const SBackofficeOfflineEventPack& pack)
{
    Files::Delete(pack.jsonPath);
    const std::string folder = Files::FolderOf(pack.jsonPath);
    if (Files::FolderExists(folder) && Files::List(folder).empty()) {
        Files::DeleteFolder(folder);
        std::erase(eventPacks, pack);
    }
}

std::vector<Routine> MobileBackofficeStorage::GetPostCoroutines(const BackofficeSender& sender,
                                                                PostCallback onPostCallback)
{
    std::vector<Routine> sends;
    for (const SBackofficeOfflineEventPack& pack : eventPacks) {
        const std::string text = GetEventPack(pack.jsonPath);
        // A pack whose file cannot be read, or is empty, gets no send, so the result can be
        // shorter than the list of packs.
        if (text.empty())
            continue;
        // The pack is copied into the callback because RemoveEvent may change eventPacks before
        // the answer arrives, which would leave a reference dangling. The callback also holds
        // this, so the storage must outlive the sends.
        sends.push_back(sender.PostCoroutine(text, [this, pack, onPostCallback](const Responce& answer) {
            if (answer.status == Status::OK)
                RemoveEvent(pack);
            // Called for bad answers as well, and after the removal, so the receiver finds an
            // accepted pack's file already dealt with.
            if (onPostCallback)
                onPostCallback(answer);
        }));
    }
    return sends;
}

std::string WebGLBackofficeStorage::LastSessionId() const
{
    return StoredSessionId();
}

void WebGLBackofficeStorage::SaveLog(const std::string& log)
{
    if (!log.empty())
        engine::Log("{}", log);
}

void WebGLBackofficeStorage::SaveEvents(const BackofficeEventPack& events, const std::string& /*sessionId*/)
{
    if (events.events.empty())
        return;
    // The session id is not needed here, as each record carries its own session_id in the text.
    KeyValueStore::SetString(BackofficeConstants::FOLDER, SerializeHelper::ToJson(events.events));
    KeyValueStore::Save();
}

void WebGLBackofficeStorage::ReadEvents()
{
    // Nothing else fills eventPacks, and no constructor does it, so without this call
    // GetPostCoroutines returns no sends.
    eventPacks = KeyValueStore::GetString(BackofficeConstants::FOLDER);
}

std::vector<Routine> WebGLBackofficeStorage::GetPostCoroutines(const BackofficeSender& sender,
                                                               PostCallback onPostCallback)
{
    std::vector<Routine> sends;
    if (eventPacks.empty())
        return sends;
    // Unlike the mobile callback, this one does not hold the storage; it reaches the pack through
    // its key alone.
    sends.push_back(sender.PostCoroutine(eventPacks, [onPostCallback](const Responce& answer) {
        if (answer.status == Status::OK) {
            KeyValueStore::DeleteKey(BackofficeConstants::FOLDER);
            KeyValueStore::Save();
        }
        if (onPostCallback)
            onPostCallback(answer);
    }));
    return sends;
}

} // namespace Backoffice
