#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SaveUserData;

/// Keeps the save in its enciphered file, and the account's small values in the key-value store.
///
/// A save that was once read back whole is never lost to damage of the file: each save that reads back whole is also
/// kept as a second file, the last good save, and a file that cannot be read, or that had to be mended, is moved aside
/// instead of being written over. A value that had to be mended takes the last good save's value at its place, so that
/// one damaged field costs the player nothing else. A file that cannot be read at all, or a text without the progress,
/// gives way to the last good save whole.
class LocalStorage {
public:
    static std::string SavePath();
    static std::string LastGoodPath();
    /// Where an unreadable save file is moved, with its time in Unix seconds and a count within that second.
    static std::string UnreadablePath(int64_t time, int count);

    /// The cached save, else the file's, else its last good copy; without a file or the copy, a new one, which is
    /// written. Null when neither reads whole: the start then takes the server's save, or else `GetNewLocalSaves`.
    std::shared_ptr<SaveUserData> GetLocalSaves();
    /// The cached save, else the last good one, else a new one, which is not written.
    std::shared_ptr<SaveUserData> GetNewLocalSaves();
    /// The last good save, read anew; null when there is none that reads whole.
    static std::shared_ptr<SaveUserData> ReadLastGoodSave();
    /// Caches and writes it. False when it cannot be written: the cache holds it, and the file is as it was.
    bool SaveUserProgress(std::shared_ptr<SaveUserData> userProgress);
    /// Throws when the file cannot be written, and then leaves the old one as it was. An unreadable file is moved
    /// aside first; the save is then read back, and kept as the last good one when it is whole.
    static void WriteLocalSaves(const SaveUserData& data);
    /// Forgets the cached save, and what is known of the file.
    void ClearSave();
    /// Deletes all that is kept of the player on this device.
    void DeleteSave();
    /// Only iOS has a keychain.
    static void ClearKeyChain() {}
    static bool DontEncryptLocalSaves();

    static void SaveGameToken(const std::string& token);
    static std::optional<std::string> GetGameToken();
    /// The install's own secret, made once and kept enciphered beside the game token. The server keeps its digest
    /// for the account at each login, and lets an install whose token cannot be read back into its account only with
    /// it, since the device id is known to others. It goes nowhere but into a login, and is never logged.
    static std::string GetDeviceSecret();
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
