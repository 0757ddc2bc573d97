#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "engine/data/OrderedMap.h"
#include "match3/level/records/DropRateBalanceGroup.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelsScheme.h"

#include <map>

namespace Match3Engine {

/// Finds and reads the level to play, seeds its draws and hands it to the builder and the session. Its static state
/// says which level is current, also outside the level scene.
class LevelLoadController : public MonoSingleton<LevelLoadController> {
public:
    struct ChipsetItem {
        int colorid = 0;
        int weight = 0;
    };
    /// The count of each goal id.
    using LevelTasks = engine::OrderedMap<int, int>;

    static void Describe(TypeBuilder<LevelLoadController>& type);

    void OnStart() override { SoftStart(); }
    /// Loads the player's level with its template, and draws the camera back.
    void SoftStart();

    /// A level that cannot be read builds no board; a notice then leads the player back to the town.
    static void LoadLevel(int levelNum);
    static void LoadLevel(std::shared_ptr<FieldData> fieldData);
    /// Builds the loaded level again in place and shows it anew, with its entry.
    static void LoadCurrLevel();
    static void LoadNextLevel();

    /// Null when there is no such level. One that is found becomes `currFieldData`, its balance `currLevelBalance`.
    static std::shared_ptr<FieldData> GetFieldData(int levelNum, bool cached = false);
    /// Empty when the level cannot be read or asks for nothing.
    static LevelTasks GetLevelTasks(int levelNum);
    static LevelTasks GetLevelTasks(const FieldData& level);
    static std::optional<ABTestVariant> GetABTestVariant(::Match3Type groupType, const std::string& groupKey,
                                                         const std::string& abTestGroupId, const std::string& levelKey);
    static void SetLevelsBalanceDataFromResourcesOrPersistent();
    static LevelBalanceGroup* CurrLevelBalanceGroup();

    static void SetMatch3Type(::Match3Type type);
    static void SetKey(const std::string& key);
    static void SetCurrentLevelNum(int level);
    /// From the player's progress on the current track.
    static void SetCurrentLevelNum();
    /// `CurrentLevel`, limited to the last main level.
    static int GetCurrentLevelNum();
    /// The player's level on the current track; `level` while there is no game controller.
    static int GetCurrentLevelNum(int level);
    static int Width();
    static int Height();
    static void AddChipToLevelDefaultList(int num, int weight);

    // For level editors: these work on the files that ship with the game.
    static void SaveFieldData(std::shared_ptr<FieldData> fieldData, int levelNumber);
    static void SaveLevelBalanceData(int levelNumber);
    static std::shared_ptr<FieldData> GetCreatorFieldData(int levelNum);

    bool AutoLoad = true;

    static inline int CurrentLevel = 0;
    static inline std::string CurrentABGroupId;
    static inline std::optional<ABTestVariant> CurrentABVariant;
    static inline ::Match3Type Match3Type = ::Match3Type::Default;
    /// Names the set of levels of a side track.
    static inline std::string LevelKey;
    static inline bool Completed = false;
    static inline int loadedLevelNum = 0;
    /// The level being played.
    static inline std::shared_ptr<FieldData> intialFieldDataFromLevelXML;
    /// The level read last, and its balance; either may be null.
    static inline std::shared_ptr<FieldData> currFieldData;
    static inline std::shared_ptr<LevelBalance> currLevelBalance;
    static inline std::shared_ptr<LevelsBalance> _levelsBalance;
    static inline std::shared_ptr<DropRateBalanceGroup> _dropRateBalance;
    static inline std::map<int, std::vector<RateOfChipsetItem>> DropRateListFromXML;
    static inline std::vector<ChipsetItem> LevelDefaultChipSetList;
    static inline Event<> OnMatch3TypeChanged;
    static inline Event<> OnMatch3KeyChenged;

private:
    static inline std::shared_ptr<LevelsScheme> _scheme;
};

} // namespace Match3Engine
