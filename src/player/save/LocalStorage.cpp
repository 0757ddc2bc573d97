#include "player/save/LocalStorage.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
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
    if (!Files::Exists(SavePath())) {
        save = std::make_shared<SaveUserData>(true);
        WriteLocalSaves(*save);
        UISceneLoadingScreen::ShowTerms = true;
    }
    try {
        const std::string text = Files::Read(SavePath()).value();
        save = SaveUserData::Parse(DontEncryptLocalSaves() ? text : StringCipher::Decrypt(text, PassPhrase()));
    } catch (const std::exception&) {
        LogError("Cant decrypt saves!");
    }
    if (save)
        save->progressData.LastSaveDate = GetLastSaveDate();
    return save;
}

std::shared_ptr<SaveUserData> LocalStorage::GetNewLocalSaves()
{
    if (!CachedUserProgress) {
        CachedUserProgress = std::make_shared<SaveUserData>(true);
        CachedUserProgress->adjustData.adjustStats.firstEntryTime = DateTimeUtils::GetCurrentTime();
        isInitialSave = true;
    }
    return CachedUserProgress;
}

void LocalStorage::SaveUserProgress(std::shared_ptr<SaveUserData> userProgress)
{
    CachedUserProgress = std::move(userProgress);
    CachedUserProgress->progressData.TryInitCurrency();
    WriteLocalSaves(*CachedUserProgress);
}

void LocalStorage::WriteLocalSaves(const SaveUserData& data)
{
    const std::string text = data.ToString();
    Files::Write(SavePath(), DontEncryptLocalSaves() ? text : StringCipher::Encrypt(text, PassPhrase())).OrThrow();
}

void LocalStorage::DeleteSave()
{
    ClearSave();
    for (const char* name :
         {StorageController::SAVE_FILENAME, "analyticsOffline.json", "starsOffline.json", "playerInfo.json"})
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
