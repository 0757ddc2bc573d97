#include "player/save/SaveUserData.h"

#include "content/ResourceManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/save/SavePath.h"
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

/// Reads past every value that had to be mended, and notes its place; the log tells of each, unless `quiet`.
class SaveReading : public ReadContext {
public:
    SaveReading(const Json* lastGood, bool everyKey, bool quiet)
        : ReadContext("the save"), lastGood(lastGood), everyKey(everyKey), quiet(quiet)
    {
    }

    void Fail(std::string_view problem) override { Damage(problem); }
    void OutOfRange(std::string_view problem) override { Damage(problem); }
    void Tolerated(std::string_view problem) override { Damage(problem); }
    bool NoticesMending() const override { return true; }
    void Missing(std::string_view key) override
    {
        // What an older version did not write keeps its default; what this one, or the one that wrote the last good
        // copy, writes there was lost. Every version has written the build that wrote it.
        const Scope scope(*this, key);
        if (everyKey || (lastGood && SavePath(Place()).In(*lastGood)) || PlaceText() == "progressData.BuildNumber")
            Damage("missing");
    }
    bool Reported(std::string_view below) const override
    {
        std::string asked = PlaceText();
        asked.append(asked.empty() || below.starts_with('[') ? "" : ".").append(below);
        return std::ranges::any_of(damaged, [&](const SavePath& place) {
            const std::string text = place.Text();
            return asked.starts_with(text) &&
                   (asked.size() == text.size() || asked[text.size()] == '.' || asked[text.size()] == '[');
        });
    }

    std::vector<SavePath> damaged;

private:
    void Damage(std::string_view problem)
    {
        const SavePath& place = damaged.emplace_back(Place());
        if (!quiet)
            LogWarning("the save: {}: {}", place.Text(), problem);
    }

    const Json* lastGood;
    bool everyKey;
    bool quiet;
};

} // namespace

void SaveUserData::Describe(engine::TypeBuilder<SaveUserData>& type)
{
    ENGINE_FIELDS(type, progressData, questData, buildingData, businessData, characterData, areaData, adsData,
                  requestData, userData, iapData, adjustData, mailData, fueData, abData, shopData, trainingData,
                  SHBlock);
    ENGINE_FIELDS(type, eventData, dailyBonusData, npcData, dailyQuestData, zephyPassDatas, journalData);
}

std::shared_ptr<SaveUserData> SaveUserData::Parse(std::string_view text, const Json* lastGood, bool thisBuildsKeys)
{
    Json json = Json::Parse(text, "the save");
    if (!json.IsObject())
        throw Error("the save is not a JSON object");
    // Every save holds the player's progress: a text without it is damage, not a new player, who would replace it.
    const Json& progress = json["progressData"];
    if (!progress.IsObject() || progress.Size() == 0)
        throw Error("the save: progressData: the save holds no progress");
    // This version writes every key that it knows.
    const Json& build = progress["BuildNumber"];
    const bool everyKey = thisBuildsKeys && build.IsInteger() &&
                          build.AsInt64() == ResourceManager::GetGeneralSettings()->GetBuildNumber();

    auto save = std::make_shared<SaveUserData>();
    SaveReading reading(lastGood, everyKey, false);
    Codec<SaveUserData>::Read(*save, json, reading);
    if (reading.damaged.empty())
        return save;
    // Each value that had to be mended is taken from the last good copy, at its place, and the save is read again:
    // the sections then choose their defaults only for what the copy does not hold.
    if (lastGood) {
        for (const SavePath& place : reading.damaged) {
            if (const auto kept = place.In(*lastGood)) {
                Log("the save: {} is taken from its last good copy: {}", place.Text(), kept->Dump());
                json = place.Put(json, *kept);
            }
        }
        save = std::make_shared<SaveUserData>();
        SaveReading again(lastGood, everyKey, true);
        Codec<SaveUserData>::Read(*save, json, again);
    }
    save->progressData.MendedOnRead = true;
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
