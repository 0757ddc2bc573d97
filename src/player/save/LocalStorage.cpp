#include "player/save/LocalStorage.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "player/save/StringCipher.h"

using namespace engine;

namespace {

constexpr char DailyCountKey[] = "daily";
constexpr char DailyTimeKey[] = "dailySaveTime";
constexpr char DailyFinishKey[] = "dailyFinish";
constexpr char DeviceSecretKey[] = "device_secret";
constexpr size_t DeviceSecretBytes = 24;

const std::string& PassPhrase()
{
    return KelpConstants::Deployment().PPCake;
}

void Store(const std::string& key, const std::string& text)
{
    KeyValueStore::SetString(key, text);
    KeyValueStore::Save();
}

void Store(const std::string& key, int number)
{
    KeyValueStore::SetInt(key, number);
    KeyValueStore::Save();
}

std::optional<std::string> StoredText(const std::string& key)
{
    return KeyValueStore::HasKey(key) ? std::optional(KeyValueStore::GetString(key)) : std::nullopt;
}

constexpr char LastGoodFilename[] = "data.lastgood.json";
constexpr char UnreadablePrefix[] = "data.unreadable.";

/// What this run knows of the save file: whether a write may replace it, or must move it aside first.
enum class FileState { Unknown, Replaceable, Unreadable };
FileState saveFile = FileState::Unknown;

/// The JSON text in a file's bytes; throws when they hold none.
std::string Decipher(const std::string& bytes)
{
    return LocalStorage::DontEncryptLocalSaves() ? bytes : StringCipher::Decrypt(bytes, PassPhrase());
}

/// The save in a file's bytes, with what had to be mended taken from `lastGood` where it can; throws when they hold
/// none.
std::shared_ptr<SaveUserData> Decode(const std::string& bytes, const Json* lastGood = nullptr)
{
    return SaveUserData::Parse(Decipher(bytes), lastGood);
}

/// The JSON of the last good copy, when it reads back whole. A key that it lacks is not damage: an earlier version of
/// the game, of the same build number, wrote it so.
std::optional<Json> LastGoodJson()
{
    const auto bytes = Files::Read(LocalStorage::LastGoodPath());
    try {
        if (bytes && !SaveUserData::Parse(Decipher(*bytes), nullptr, false)->progressData.MendedOnRead)
            return Json::Parse(Decipher(*bytes));
    } catch (const std::exception& failure) {
        LogError("The last good save cannot be read: {}", failure.what());
    }
    return std::nullopt;
}

bool IsWhole(const std::string& bytes)
{
    try {
        return !Decode(bytes)->progressData.MendedOnRead;
    } catch (const std::exception&) {
        return false;
    }
}

/// The file's own copy of the save is kept apart from it, so that damage to one leaves the other.
void KeepAsLastGood(const std::string& bytes)
{
    if (const FileResult kept = Files::Write(LocalStorage::LastGoodPath(), bytes); !kept)
        LogError("The last good save is not kept: {}", kept.error);
}

/// Keeps what cannot be read out of the way of the next write, which would end any hope of mending it.
void MoveAside()
{
    const int64_t now = DateTimeUtils::GetCurrentTime();
    int count = 0;
    while (Files::Exists(LocalStorage::UnreadablePath(now, count)))
        ++count;
    const std::string aside = LocalStorage::UnreadablePath(now, count);
    Files::Rename(LocalStorage::SavePath(), aside).OrThrow();
    LogError("The unreadable save is moved to {}", aside);
}

} // namespace

GlobalStorageController& GlobalStorageController::Instance()
{
    static GlobalStorageController instance;
    return instance;
}

std::string LocalStorage::SavePath()
{
    return DataFolder() + "/" + StorageController::SAVE_FILENAME;
}

std::string LocalStorage::LastGoodPath()
{
    return DataFolder() + "/" + LastGoodFilename;
}

std::string LocalStorage::UnreadablePath(int64_t time, int count)
{
    return fmt::format("{}/{}{}{}.json", DataFolder(), UnreadablePrefix, time, count ? fmt::format("-{}", count) : "");
}

bool LocalStorage::DontEncryptLocalSaves()
{
    return ResourceManager::GetGeneralSettings()->DontEncryptLocalSaves;
}

std::shared_ptr<SaveUserData> LocalStorage::GetLocalSaves()
{
    if (!CachedUserProgress)
        CachedUserProgress = ReadLocalSaves();
    return CachedUserProgress;
}

std::shared_ptr<SaveUserData> LocalStorage::ReadLocalSaves()
{
    std::shared_ptr<SaveUserData> save;
    // Without the file but with its copy, the file was lost or moved aside: this is no new player.
    if (!Files::Exists(SavePath()) && !Files::Exists(LastGoodPath())) {
        save = std::make_shared<SaveUserData>(true);
        WriteLocalSaves(*save);
        UISceneLoadingScreen::ShowTerms = true;
    }
    if (const auto bytes = Files::Read(SavePath())) {
        try {
            const auto copy = Files::Read(LastGoodPath());
            const std::optional<Json> lastGood = copy != *bytes ? LastGoodJson() : std::nullopt;
            save = Decode(*bytes, lastGood ? &*lastGood : nullptr);
            saveFile = FileState::Replaceable;
            if (copy == *bytes) {
                // Nothing to keep: this game wrote it so.
            } else if (save->progressData.MendedOnRead) {
                // What else the file holds may be newer than its last good copy: it is read, mended from the copy
                // where the copy can, and kept aside rather than written over or taken as the copy.
                saveFile = FileState::Unreadable;
            } else {
                KeepAsLastGood(*bytes);
            }
        } catch (const std::exception& failure) {
            LogError("Cant decrypt saves!");
            LogWarning("{}: {}", SavePath(), failure.what());
            saveFile = FileState::Unreadable;
        }
    }
    // The copy holds the player's latest progress, which the server's save must be weighed against, not replace.
    if (!save && (save = ReadLastGoodSave()))
        Log("The save is taken from its last good copy");
    if (save)
        save->progressData.LastSaveDate = GetLastSaveDate();
    return save;
}

std::shared_ptr<SaveUserData> LocalStorage::GetNewLocalSaves()
{
    if (CachedUserProgress)
        return CachedUserProgress;
    if ((CachedUserProgress = ReadLastGoodSave())) {
        Log("The save is taken from its last good copy");
        return CachedUserProgress;
    }
    CachedUserProgress = std::make_shared<SaveUserData>(true);
    CachedUserProgress->adjustData.adjustStats.firstEntryTime = DateTimeUtils::GetCurrentTime();
    isInitialSave = true;
    return CachedUserProgress;
}

std::shared_ptr<SaveUserData> LocalStorage::ReadLastGoodSave()
{
    const auto bytes = Files::Read(LastGoodPath());
    if (!bytes)
        return nullptr;
    try {
        const auto save = Decode(*bytes);
        save->progressData.LastSaveDate = GetLastSaveDate();
        return save;
    } catch (const std::exception& failure) {
        LogError("The last good save cannot be read either: {}", failure.what());
        return nullptr;
    }
}

bool LocalStorage::SaveUserProgress(std::shared_ptr<SaveUserData> userProgress)
{
    CachedUserProgress = std::move(userProgress);
    CachedUserProgress->progressData.TryInitCurrency();
    try {
        WriteLocalSaves(*CachedUserProgress);
        return true;
    } catch (const std::exception& failure) {
        LogError("The save cannot be written, and stays in memory until a save can be: {}", failure.what());
        return false;
    }
}

void LocalStorage::WriteLocalSaves(const SaveUserData& data)
{
    const std::string text = data.ToString();
    const std::string bytes = DontEncryptLocalSaves() ? text : StringCipher::Encrypt(text, PassPhrase());
    if (bytes.empty())
        return;
    if (saveFile == FileState::Unknown) {
        const auto old = Files::Read(SavePath());
        saveFile = !old || IsWhole(*old) ? FileState::Replaceable : FileState::Unreadable;
    }
    if (saveFile == FileState::Unreadable)
        MoveAside();
    saveFile = FileState::Unknown;
    Files::Write(SavePath(), bytes).OrThrow();
    saveFile = FileState::Replaceable;
    if (Files::Read(SavePath()) == bytes)
        KeepAsLastGood(bytes);
    else
        LogError("The save does not read back as it was written");
}

void LocalStorage::ClearSave()
{
    CachedUserProgress.reset();
    saveFile = FileState::Unknown;
}

void LocalStorage::DeleteSave()
{
    ClearSave();
    // A write still under way would bring its file back.
    FileWriter::Flush();
    for (const char* name : {StorageController::SAVE_FILENAME, LastGoodFilename, "analyticsOffline.json",
                             "starsOffline.json", "playerInfo.json"})
        Files::Delete(DataFolder() + "/" + name);
    for (const std::string& name : Files::List(DataFolder()))
        if (name.starts_with(UnreadablePrefix))
            Files::Delete(DataFolder() + "/" + name);
    Files::DeleteFolder(DataFolder() + "/Images");
    KeyValueStore::DeleteAll();
    KeyValueStore::Save();
}

void LocalStorage::SaveGameToken(const std::string& token)
{
    Store(KelpConstants::GetKeyGameToken(), StringCipher::Encrypt(token, PassPhrase()));
}

std::optional<std::string> LocalStorage::GetGameToken()
{
    try {
        if (const auto stored = StoredText(KelpConstants::GetKeyGameToken()))
            return StringCipher::Decrypt(*stored, PassPhrase());
    } catch (const Error& failure) {
        LogError("The game token cannot be read: {}", failure.what());
    }
    return {};
}

std::string LocalStorage::GetDeviceSecret()
{
    try {
        if (const auto stored = StoredText(DeviceSecretKey))
            if (std::string secret = StringCipher::Decrypt(*stored, PassPhrase()); !secret.empty())
                return secret;
    } catch (const Error&) {
        // What cannot be read proves nothing: a new secret takes its place, and the server knows it from this login on.
        LogError("The device secret cannot be read");
    }
    const std::string secret = ToHex(SecureRandomBytes(DeviceSecretBytes));
    Store(DeviceSecretKey, StringCipher::Encrypt(secret, PassPhrase()));
    return secret;
}

void LocalStorage::SaveUserTag(const std::string& tag)
{
    Store(KelpConstants::GetKeyUserTag(), tag);
}

std::optional<std::string> LocalStorage::GetUserTag()
{
    return StoredText(KelpConstants::GetKeyUserTag());
}

void LocalStorage::SetLastSaveDate(const std::string& date)
{
    Store(KelpConstants::USERSET_LAST_SAVE_DATE, date);
}

void LocalStorage::SetLastSaveDate(int64_t date)
{
    KeyValueStore::SetString(KelpConstants::USERSET_LAST_SAVE_DATE, std::to_string(date));
}

int64_t LocalStorage::GetLastSaveDate()
{
    return TryParseInt64(KeyValueStore::GetString(KelpConstants::USERSET_LAST_SAVE_DATE)).value_or(-1);
}

void LocalStorage::SaveDailyCount(int count)
{
    Store(DailyCountKey, count);
}

int LocalStorage::GetDailyCount()
{
    return KeyValueStore::GetInt(DailyCountKey);
}

void LocalStorage::SaveDailyTime(int time)
{
    Store(DailyTimeKey, time);
}

int LocalStorage::GetDailyTime()
{
    return KeyValueStore::GetInt(DailyTimeKey);
}

void LocalStorage::SaveDailyFinish(int finish)
{
    Store(DailyFinishKey, finish);
}

int LocalStorage::GetDailyFinish()
{
    return KeyValueStore::GetInt(DailyFinishKey);
}
