#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SaveUserData;

/// Keeps the save in its enciphered file, and the account's small values in the key-value store.
class LocalStorage {
public:
    static std::string SavePath();

    /// The cached save, else the file's; without a file, a new one, which is written. Null if the file is unreadable.
    std::shared_ptr<SaveUserData> GetLocalSaves();
    /// The cached save, else a new one, which is not written.
    std::shared_ptr<SaveUserData> GetNewLocalSaves();
    /// Caches and writes it.
    void SaveUserProgress(std::shared_ptr<SaveUserData> userProgress);
    /// Throws when the file cannot be written, and then leaves the old one as it was.
    static void WriteLocalSaves(const SaveUserData& data);
    /// Forgets the cached save.
    void ClearSave() { CachedUserProgress.reset(); }
    /// Deletes all that is kept of the player on this device.
    void DeleteSave();
    /// Only iOS has a keychain.
    static void ClearKeyChain() {}
    static bool DontEncryptLocalSaves();

    static void SaveGameToken(const std::string& token);
    static std::optional<std::string> GetGameToken();
    static void SaveUserTag(const std::string& tag);
    static std::optional<std::string> GetUserTag();
    static void SetLastSaveDate(const std::string& date);
    /// Reaches the disk with the store's next change.
    static void SetLastSaveDate(int64_t date);
    /// -1 when there is none.
    static int64_t GetLastSaveDate();

    // The daily target of the live events.
    static void SaveDailyCount(int count);
    static void SaveDailyTime(int time);
    static void SaveDailyFinish(int finish);
    static int GetDailyCount();
    static int GetDailyTime();
    static int GetDailyFinish();

    std::shared_ptr<SaveUserData> CachedUserProgress;
    /// Whether `GetNewLocalSaves` had to make one.
    bool isInitialSave = false;

private:
    static std::shared_ptr<SaveUserData> ReadLocalSaves();
};

/// Holds the process's one local storage.
struct GlobalStorageController {
    static GlobalStorageController& Instance();

    ::LocalStorage LocalStorage;
};
