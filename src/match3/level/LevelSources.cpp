/*
 * Finds the data and balance values of a level for play, and reads and writes the shipped copies
 * for the level editor. `GetFieldData` picks one source by the settings and by which files exist,
 * and a newly read level passes through `MakeCurrent`, which sets the static current level,
 * balance and key. The balance table `_levelsBalance` is shared by play and editing: the helpers
 * that load it on demand do so only while it is empty, so whichever copy came first stays in use.
 */
#include "match3/level/LevelLoadController.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "content/TextFiles.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Random.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/records/LevelLoaderXML.h"

namespace Match3Engine {
namespace {

using namespace engine;
using Loader = LevelLoadController;
using Level = std::shared_ptr<FieldData>;

constexpr char BalanceTableResource[] = "leveldesign/Match3Levels";
constexpr char BalanceTableFile[] = "/Match3Levels.xml";

std::string MainLevelFile(const std::string& folder, int levelNum)
{
    return fmt::format("{}/MainLevels/{}.xml", folder, LevelPlace::LevelName(levelNum));
}

/// Where editors find the files that ship with the game.
std::string ShippedFolder()
{
    return ProjectFolder() + "/assets/leveldesign";
}

// A null level changes nothing: the level, balance and key set before stay current, so callers
// must look at the result. The file name written to `LevelId` is what `FromBundles` compares for
// its cached answer.
Level MakeCurrent(Level level, const LevelPlace& place)
{
    if (level) {
        level->LevelId = place.fileName;
        Loader::currFieldData = level;
        Loader::currLevelBalance = level->levelBalance;
        Loader::LevelKey = place.key;
    }
    return level;
}

// Overwrites an entry that exists and never adds one. Without an entry or a current balance the
// group stays as it is.
void ReplaceBalance(LevelBalanceGroup& group, const std::string& fileName)
{
    if (LevelBalance* entry = group.Find(fileName); entry && Loader::currLevelBalance) {
        *entry = *Loader::currLevelBalance;
        // The copy above brought the id of the current balance along, so the entry gets its own
        // name back.
        entry->levelId = fileName;
    }
}

Level FromDownload(int levelNum)
{
    const LevelPlace place{.number = levelNum, .fileName = LevelPlace::LevelName(levelNum)};
    const Level level = LevelPlace::ReadDownloaded(MainLevelFile(DataFolder(), levelNum), LevelFileKind::Level);
    // Looked up before `MakeCurrent`, because that sets `LevelKey` to this place's empty key and
    // the lookup matches on `LevelKey`. Afterwards it could find another group.
    LevelBalanceGroup* group = Loader::CurrLevelBalanceGroup();
    if (MakeCurrent(level, place) && group)
        ReplaceBalance(*group, place.fileName);
    return level;
}

bool ReadBundledBalanceTable()
{
    if (Loader::_levelsBalance)
        return true;
    // When the bundles don't have the table yet, the download is requested and this call reports
    // false. A later call tries again, since `_levelsBalance` is still empty.
    if (const auto table = AssetBundlesLoader::Instance()->GetMatch3TextData("", BalanceTableResource))
        Loader::_levelsBalance =
            LevelLoaderXML::TryParse<LevelsBalance>(table->text, TextFileName(*table, "xml", BalanceTableResource));
    else if (const Ref<GameController> game = GameController::Instance())
        game->TryDownloadUnloadedBundles("settings_levels");
    return Loader::_levelsBalance != nullptr;
}

Level FromBundles(const LevelPlace& place, bool cached)
{
    // No level is given from the bundles until the balance table has been read.
    if (!ReadBundledBalanceTable() || !place.IsSafe())
        return nullptr;
    // A hit skips `MakeCurrent`, so the current balance and key remain as they were.
    if (cached && Loader::currFieldData && Loader::currFieldData->LevelId == place.fileName)
        return Loader::currFieldData;

    std::shared_ptr<LevelDataXML> document;
    if (Loader::Match3Type == Match3Type::Default) {
        Log("xml 20181003.01 【Match3Type.Default】关卡生产模式，返回AB包 [{}] 中的 levelData 数据. -- 非缓存",
            place.fileName);
        document = AssetBundlesLoader::Instance()->GetMatch3LevelData(place.number, place.fileName);
    } else {
        // The bundles keep no folder for the additional levels.
        const std::string assetName =
            (Loader::Match3Type == Match3Type::Additional ? "" : place.folder) + place.fileName;
        Log("尚未测试xml 20181003.01 【Match3Type.Event  等】关卡生产模式，返回AB包 [{}.xml] 中的 levelData 数据. -- "
            "非缓存",
            assetName);
        document = AssetBundlesLoader::Instance()->GetMatch3LevelDataForEvents(place.number, assetName);
    }
    return MakeCurrent(document ? document->fieldData : nullptr, place);
}

/// Calls `edit` for each group of the current track in the shipped balance table.
void ForShippedGroups(const std::function<void(LevelBalanceGroup&)>& edit)
{
    // A table that is already in memory is used as it stands, with its unsaved edits. After this
    // step `_levelsBalance` is set, which `SaveLevelBalanceData` counts on.
    if (!Loader::_levelsBalance)
        Loader::_levelsBalance =
            std::make_shared<LevelsBalance>(LevelLoaderXML(ShippedFolder() + BalanceTableFile).Load<LevelsBalance>());
    // Only the TPL track looks for a group with a key, that of the active area. For the other
    // tracks just the groups with an empty key match.
    const auto area = Loader::Match3Type == Match3Type::TPL ? LevelPlace::ActiveAreaLevel() : std::nullopt;
    for (LevelBalanceGroup& group : Loader::_levelsBalance->groups)
        if (group.type == Loader::Match3Type && group.key == (area ? area->key : ""))
            edit(group);
}

} // namespace

// The sources go in a fixed order: design mode, built-in levels, a downloaded file, then the
// bundles. The first that applies decides alone; if its file can't be parsed, the result is null
// and the next source isn't tried.
Level LevelLoadController::GetFieldData(int levelNum, bool cached)
{
    const Asset<GeneralSettings> settings = ResourceManager::GetGeneralSettings();
    const LevelPlace place = LevelPlace::OfLevel(levelNum);
    if (settings->EnableLevelDesignMode()) {
        Log("remotefile  EnableLevelDesignMode ");
        // Design mode doesn't go through `FromBundles`, which otherwise loads the balance table,
        // so it is loaded here.
        if (!_levelsBalance)
            SetLevelsBalanceDataFromResourcesOrPersistent();
        return MakeCurrent(place.ReadDesigned(), place);
    }
    if (settings->UseLocalResourcesLevels()) {
        Log("remotefile  UseLocalResourcesLevels ");
        return MakeCurrent(place.ReadBuiltIn(), place);
    }
    if (Files::Exists(MainLevelFile(DataFolder(), levelNum)))
        return FromDownload(levelNum);
    Log("remotefile  GetFieldDataFromAssetBundles ");
    return FromBundles(place, cached);
}

void LevelLoadController::SetLevelsBalanceDataFromResourcesOrPersistent()
{
    std::optional<std::string> text;
    std::string fileName = DataFolder() + BalanceTableFile;
    if (ResourceManager::GetGeneralSettings()->EnableLevelDesignMode())
        text = Files::Read(fileName);
    // The built-in table is fetched only if the data folder gave no text. If neither has one, the
    // table loaded earlier stays in place.
    if (const auto builtIn = text ? nullptr : ResourceManager::GetResource<TextAsset>(BalanceTableResource)) {
        text = builtIn->text;
        fileName = TextFileName(*builtIn, "xml", BalanceTableResource);
    }
    if (text) {
        Log("match3TextData is not null");
        _levelsBalance = LevelLoaderXML::TryParse<LevelsBalance>(*text, fileName);
    }
}

// The pointer leads into `_levelsBalance` and is good only until that table is replaced. The first
// group that matches both track and key wins; null means no table or no match.
LevelBalanceGroup* LevelLoadController::CurrLevelBalanceGroup()
{
    if (_levelsBalance)
        for (LevelBalanceGroup& group : _levelsBalance->groups)
            if (group.type == Match3Type && group.key == LevelKey)
                return &group;
    return nullptr;
}

std::optional<ABTestVariant> LevelLoadController::GetABTestVariant(::Match3Type groupType, const std::string& groupKey,
                                                                   const std::string& abTestGroupId,
                                                                   const std::string& levelKey)
{
    constexpr char SchemeResource[] = "LevelDesign/ABTestScheme";
    // The scheme is read once and kept. While it is missing, each call looks in the bundles again
    // and returns nothing.
    if (const auto text = _scheme ? nullptr : AssetBundlesLoader::Instance()->GetMatch3TextData("", SchemeResource))
        _scheme = LevelLoaderXML::TryParse<LevelsScheme>(text->text, TextFileName(*text, "xml", SchemeResource));
    if (!_scheme)
        return {};

    const auto track = std::ranges::find_if(_scheme->groups, [&](const LevelSchemeGroup& group) {
        return group.type == groupType && group.key == groupKey;
    });
    if (track == _scheme->groups.end())
        return {};
    const auto group = std::ranges::find(track->abGroups, abTestGroupId, &ABGroup::groupId);
    if (group == track->abGroups.end())
        return {};
    const auto level = std::ranges::find(group->levels, levelKey, &ABLevel::key);
    if (level == group->levels.end() || level->variants.empty())
        return {};
    // The index goes straight into `variants`, so it has to stay below the size: 0, 1 or 2 for
    // three variants. Each call draws anew, so a caller that needs a steady variant must keep the
    // result.
    const int index = Random::Range(0, static_cast<int>(level->variants.size()));
    return ABTestVariant{index, level->variants[index].filename};
}

void LevelLoadController::SaveFieldData(Level fieldData, int levelNumber)
{
    // The balance saved here is `currLevelBalance`, not the one inside `fieldData`, so the current
    // balance must belong to this level before the call.
    SaveLevelBalanceData(levelNumber);
    LevelLoaderXML::Save(LevelDataXML{std::move(fieldData)}, MainLevelFile(ShippedFolder(), levelNumber));
}

void LevelLoadController::SaveLevelBalanceData(int levelNumber)
{
    ForShippedGroups([&](LevelBalanceGroup& group) { ReplaceBalance(group, LevelPlace::LevelName(levelNumber)); });
    // The whole table is written, even if no group had an entry for the level.
    LevelLoaderXML::Save(*_levelsBalance, ShippedFolder() + BalanceTableFile);
}

Level LevelLoadController::GetCreatorFieldData(int levelNum)
{
    const std::string fileName = LevelPlace::LevelName(levelNum);
    ForShippedGroups([&](LevelBalanceGroup& group) {
        if (const LevelBalance* entry = group.Find(fileName)) {
            // A copy, so that changes to the current balance reach the table only through
            // `SaveLevelBalanceData`.
            currLevelBalance = std::make_shared<LevelBalance>(*entry);
            Log("currLevelBalance = {}", entry->levelId);
        }
    });
    // Unlike `MakeCurrent`, this clears the current level when the file is missing or malformed.
    currFieldData = LevelPlace::ReadFile(fmt::format("{}/{}.xml", ShippedFolder(), fileName), LevelFileKind::Level);
    // The id is the plain number, "7" and not "st007", so a cached request to `FromBundles`
    // doesn't take this level for its own.
    if (currFieldData)
        currFieldData->LevelId = std::to_string(levelNum);
    return currFieldData;
}

} // namespace Match3Engine
