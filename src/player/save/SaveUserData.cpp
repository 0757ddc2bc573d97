#include "player/save/SaveUserData.h"

#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "shop/ads/AdvertisementManager.h"
#include "social/inbox/RequestsManager.h"

using namespace engine;

namespace {

/// An update may bring new placements and gifts, so the lists that hold them are built afresh.
void NoticeNewVersion()
{
    constexpr char Key[] = "gameversion";
    if (KeyValueStore::GetString(Key, "0") == AppUtils::GetGameVersion())
        return;
    KeyValueStore::SetString(Key, AppUtils::GetGameVersion());
    KeyValueStore::Save();
    if (AdvertisementManager::HasInstance())
        AdvertisementManager::Instance()->isFilled = false;
    if (RequestsManager::HasInstance())
        RequestsManager::Instance()->isFilled = false;
}

/// Tells the log of a whole number too big or too small for its field, which is read as the nearest that it holds,
/// and counts them.
class SaveReading : public ReadContext {
public:
    SaveReading() : ReadContext("the save") {}
    void OutOfRange(std::string_view problem) override
    {
        LogWarning("{}", Describe(problem));
        ++outOfRange;
    }

    int outOfRange = 0;
};

/// Reads on past a value of the wrong kind, which keeps its default, and tells of it in the log.
class PastDamage : public SaveReading {
public:
    void Fail(std::string_view problem) override { LogWarning("{}", Describe(problem)); }
};

} // namespace

void SaveUserData::Describe(engine::TypeBuilder<SaveUserData>& type)
{
    ENGINE_FIELDS(type, progressData, questData, buildingData, businessData, characterData, areaData, adsData,
                  requestData, userData, iapData, adjustData, mailData, fueData, abData, shopData, trainingData,
                  SHBlock);
    type.Property(
        "eventData", [](const SaveUserData& save) { return EventData::Stored(save.eventData); },
        [](SaveUserData& save, const Json& section) { EventData::Restore(save.eventData, section); });
    ENGINE_FIELDS(type, dailyBonusData, npcData, dailyQuestData, zephyPassDatas, journalData);
}

std::shared_ptr<SaveUserData> SaveUserData::Parse(std::string_view text, bool pastDamage)
{
    const Json json = Json::Parse(text, "the save");
    if (!json.IsObject())
        throw Error("the save is not a JSON object");
    // Every save holds the player's progress: a text without it is damage, not a new player, who would replace it.
    if (const Json& progress = json["progressData"]; !progress.IsObject() || progress.Size() == 0)
        throw Error("the save holds no progress");
    const auto save = std::make_shared<SaveUserData>();
    std::unique_ptr<SaveReading> context =
        pastDamage ? std::make_unique<PastDamage>() : std::make_unique<SaveReading>();
    Codec<SaveUserData>::Read(*save, json, *context);
    // Any number that its field could not hold was damage, whatever section it lay in.
    save->progressData.MendedOnRead |= context->outOfRange > 0;
    return save;
}

SaveUserData::SaveUserData(bool init)
{
    if (!init)
        return;
    progressData.InitCurrency();
    userData.InitOrUpdateUserData();
}

std::vector<BaseData*> SaveUserData::LiveSections()
{
    return {&progressData, &questData,  &buildingData,   &areaData, &requestData,    &userData,       &iapData,
            &adsData,      &adjustData, &mailData,       &fueData,  &abData,         &shopData,       &trainingData,
            &SHBlock,      &eventData,  &dailyBonusData, &npcData,  &dailyQuestData, &zephyPassDatas, &journalData};
}

void SaveUserData::Update()
{
    for (BaseData* section : LiveSections())
        section->Update();
}

void SaveUserData::Apply()
{
    NoticeNewVersion();
    for (BaseData* section : LiveSections())
        section->Apply();
}

std::string SaveUserData::ToString() const
{
    return ToJson(*this).Dump();
}
