#pragma once

#include "player/ProgressData.h"
#include "player/save/sections/ABTestData.h"
#include "player/save/sections/AdjustData.h"
#include "player/save/sections/AdvertisementData.h"
#include "player/save/sections/AreaData.h"
#include "player/save/sections/BuildingData.h"
#include "player/save/sections/BusinessData.h"
#include "player/save/sections/CharacterData.h"
#include "player/save/sections/DailyBonusData.h"
#include "player/save/sections/DailyQuestData.h"
#include "player/save/sections/EventData.h"
#include "player/save/sections/FUEData.h"
#include "player/save/sections/IAPData.h"
#include "player/save/sections/JournalData.h"
#include "player/save/sections/MailData.h"
#include "player/save/sections/NPCData.h"
#include "player/save/sections/QuestData.h"
#include "player/save/sections/RequestData.h"
#include "player/save/sections/SessionsData.h"
#include "player/save/sections/ShopData.h"
#include "player/save/sections/TrainingData.h"
#include "player/save/sections/UserData.h"
#include "player/save/sections/ZephyPassDatas.h"

/// Everything that is kept of a player, on the device and on the server alike.
class SaveUserData {
public:
    static void Describe(engine::TypeBuilder<SaveUserData>& type);
    /// Throws for a text that is not a save, which always holds the progress section. A key that the text lacks is
    /// as in a new one, unless this version writes it there, or `lastGood` has it: then it was lost. A value that
    /// had to be mended (lost, null, of another kind, or out of its range), at any depth, is told of in the log and
    /// taken from `lastGood`, the JSON of an earlier good save of the player, at the same place; where that has
    /// none it keeps a default, which the section chooses so that it gives nothing that the rest of the save does
    /// not show was earned. Such a save is marked as mended. Without `thisBuildsKeys` a key is lost only where
    /// `lastGood` has it: the build number stays the same across versions, and an earlier one may not write it yet.
    static std::shared_ptr<SaveUserData> Parse(std::string_view text, const engine::Json* lastGood = nullptr,
                                               bool thisBuildsKeys = true);

    SaveUserData() = default;
    /// With `init`, the save of a new player.
    explicit SaveUserData(bool init);

    /// Collects the sections from the running game.
    void Update();
    /// Pushes them into it.
    void Apply();
    /// As JSON.
    std::string ToString() const;

    ProgressData progressData;
    QuestData questData;
    BuildingData buildingData;
    BusinessData businessData;
    CharacterData characterData;
    AreaData areaData;
    AdvertisementData adsData;
    RequestData requestData;
    UserData userData;
    IAPData iapData;
    AdjustData adjustData;
    MailData mailData;
    FUEData fueData;
    ABTestData abData;
    ShopData shopData;
    TrainingData trainingData;
    SessionsData SHBlock;
    EventData eventData;
    DailyBonusData dailyBonusData;
    NPCData npcData;
    DailyQuestData dailyQuestData;
    ZephyPassDatas zephyPassDatas;
    JournalData journalData;

private:
    std::vector<BaseData*> LiveSections();
};
