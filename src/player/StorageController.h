#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "player/ProgressData.h"

class BaseCharacter;
class IAPHistory;
class SaveUserData;
class SessionsData;

/// Owns the save of the running game, and the stored list of content bundles.
class StorageController : public MonoSingleton<StorageController> {
public:
    static constexpr char SAVE_FILENAME[] = "data.json";
    /// "{0}" is the major bundle version.
    static constexpr char BUNDLES_FILENAME[] = "bundles_{0}.json";

    void Init() override;

    /// Whether the save has been read. Until then the four accessors below throw.
    bool isReady() const { return ready; }
    bool HasProgress() const { return data != nullptr; }
    SaveUserData& Data() const;
    ProgressData& Progress() const;
    ::IAPHistory& IAPHistory() const;
    SessionsData& SessionsHistory() const;

    static bool SaveExists();
    void ReadAll();
    /// Collects, writes and uploads the save. It does nothing during a cutscene or while `WaitForReapply` is set, nor
    /// during a level unless `fromMatch3`. True when it wrote the save. A save that cannot be written is kept in
    /// memory and written by the next one that can; the player is told of it once, in the shared alert when no other
    /// holds it, until a save is written again.
    bool SaveAll(bool fromMatch3 = false);
    /// When the game was last saved; now, if never.
    int GetLastSessionTime() const;

    void AddCharactersInCache(Ref<BaseCharacter> chr);
    /// The dress that a recorded character wears now is the one it comes back in.
    void RecordCharacterSkin(Ref<BaseCharacter> chr);
    void RemoveCharacterFromCache(Ref<BaseCharacter> chr);

    /// Stores a bundle list from the server and hands it to the loader. True when it names a bundle.
    static bool ProcessBundleList(const std::string& bytes);
    /// Hands the stored list, or else the built-in one, to the loader. True when it names a bundle.
    static bool ReadBundlesJson();
    static int GetFullBundleVersion(int version);

    /// Replaced by each `ReadAll`.
    std::shared_ptr<SaveUserData> data;
    /// Set while the game is being rebuilt from the save, when saving would store a half-built state.
    bool WaitForReapply = false;
    Event<> OnUserProgressLoaded;

private:
    static constexpr char TellUnwrittenName[] = "TellUnwritten";

    /// True when the player can be told.
    bool TellUnwritten();
    Routine TellUnwrittenRoutine();

    bool ready = false;
    bool toldUnwritten = false;
};
