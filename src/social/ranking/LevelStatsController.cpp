/*
 * Keeps level results in two collections that are merged but may differ: the map DictLevelStats,
 * which a server answer can overwrite, and the list listOfflineStarInfo, which mirrors the stars
 * file and is merged upwards. Start-up reads the file into the list, fills the map from it and
 * hands the map to the waiting callback. Every hand-over then merges the map back into the list
 * and saves. Both collections hold shared pointers, so one item can sit in both, and a change
 * through one shows in the other. Friend scores are kept apart in memory and feed the rankings,
 * which robots fill up when few entries are found.
 */
#include "social/ranking/LevelStatsController.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Describe.h"
#include "match3/level/Match3Type.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/FeatureRecords.h"
#include "social/ranking/RobotSettings.h"

using namespace engine;

ENGINE_TYPE(LevelStatsController, Component);

void LevelStarsProgressOffline::Describe(TypeBuilder<LevelStarsProgressOffline>& type)
{
    ENGINE_FIELDS(type, i, itemdata);
}

// Nests each item's own short form under "lvl"; FromCompactJson reads the same two keys, so both
// must change together.
Json LevelStarsProgressOffline::ToCompactJson() const
{
    Json levels = Json::Array();
    for (const LevelStatsItem& item : itemdata)
        levels.Add(item.ToCompactJson());
    return Json::Object({{"i", static_cast<double>(i)}, {"lvl", levels}});
}

LevelStarsProgressOffline LevelStarsProgressOffline::FromCompactJson(const Json& json)
{
    LevelStarsProgressOffline offline{.i = json["i"].AsInt()};
    for (const Json& item : json["lvl"].Items())
        offline.itemdata.push_back(LevelStatsItem::FromCompactJson(item));
    return offline;
}

void LevelStatsData::Describe(TypeBuilder<LevelStatsData>& type)
{
    ENGINE_FIELDS(type, match3Type, match3Key, arryLevelStat);
}

// Stamps the current time as the first time, so an item made by a mere lookup carries the time of
// that lookup.
std::shared_ptr<LevelStatsItem> LevelStatsController::NewItem(int level)
{
    return std::make_shared<LevelStatsItem>(
        LevelStatsItem{.levelid = level, .firsttime = DateTimeUtils::GetCurrentTime()});
}

// Joins the parts in a fixed order; GetFriendMaxLevel relies on the level coming last.
std::string LevelStatsController::LevelKey(Match3Type match3Type, const std::string& key, int level)
{
    return std::to_string(static_cast<int>(match3Type)) + "_" + key + "_" + std::to_string(level);
}

// The file must be read first, because the map is filled from the list that the reading leaves
// behind.
void LevelStatsController::Init()
{
    ReadOfflineData();
    InitDictLevelStats();
}

// Stars and score are raised independently: with 2 stars and 900 points stored, a result of 1 star
// and 1200 points leaves 2 stars and 1200 points.
void LevelStatsController::UpdateLevelStars(int level, int stars, int bscore)
{
    const std::shared_ptr<LevelStatsItem> item = GetlevelStatsItem(level);
    item->beststars = std::max(item->beststars, stars);
    item->bestscores = std::max(item->bestscores, bscore);
    // The list may hold a separate item for this level with better values, so the result is merged
    // into it rather than replacing it.
    UpdateStarOfflineDataItem(item);
    SaveOfflineData();
}

std::shared_ptr<LevelStatsItem> LevelStatsController::GetlevelStatsItem(int level)
{
    // The reference points into the map, so assigning to it below stores the new item there. The
    // lookup itself inserts an empty pointer for an unknown level.
    std::shared_ptr<LevelStatsItem>& item = DictLevelStats[level];
    if (!item)
        item = NewItem(level);
    return item;
}

// Reads the list, not the map, so a lower figure from the server does not show here.
int LevelStatsController::GetLevelStars(int level) const
{
    const auto found =
        std::ranges::find_if(listOfflineStarInfo, [level](const auto& item) { return item->levelid == level; });
    return found != listOfflineStarInfo.end() ? (*found)->beststars : 0;
}

void LevelStatsController::TryGetMapLevelStar(bool forceUpdate, int from, int to)
{
    // Without force no request is sent, yet the hand-over still merges the map into the list and
    // saves it.
    if (!forceUpdate)
        return InvokeMapLevelStarListReady(DictLevelStats);
    Log("TryGetMapLevelStar from {} to {}", from, to);
    // An end of 0 stays 0 when no progress is available yet.
    if (to == 0 && StorageController::HasInstance() && StorageController::Instance()->HasProgress())
        to = StorageController::Instance()->Progress().MaxMatch3Level;
    GameServer::Instance().RequestMapLevelStar(
        [self = Ref(this)](const MapLevelStarResponse& response) {
            // The answer can arrive after the controller has gone, so the reference is checked
            // before use.
            if (self)
                self->MapLevelStarCallback(response);
        },
        from, to);
}

// A failed answer or one without data falls back on the file's stars, so a waiting callback is
// still served. Levels absent from a good answer keep their present map items.
void LevelStatsController::MapLevelStarCallback(const MapLevelStarResponse& response)
{
    Log("MapLevelStarCallback {}", EnumName(response.Status()));
    if (!response.IsOk())
        return InitDictLevelStats();
    if (!response.data) {
        InitDictLevelStats();
        return Log(" data = null");
    }
    for (const LevelStarItem& level : response.data->listLevelStarItem) {
        std::shared_ptr<LevelStatsItem>& item = DictLevelStats[level.level];
        if (!item)
            item = NewItem(level.level);
        // A level won in this run shares its item with the stars file. An answer that left the win out must not
        // lower the file: the map takes its own copy, and the merge keeps the file's better stars.
        else if (std::ranges::find(listOfflineStarInfo, item) != listOfflineStarInfo.end())
            item = std::make_shared<LevelStatsItem>(*item);
        // Assigned, not raised: with 3 stars in the file and 2 from the server, the map shows 2
        // while the merge leaves 3 in the file.
        item->beststars = level.stars;
    }
    InvokeMapLevelStarListReady(DictLevelStats);
}

void LevelStatsController::InitDictLevelStats()
{
    // Only the stars are copied into the map's item. Scores and counts may stay lower there, which
    // does no harm to the file because merging takes the better value.
    for (const std::shared_ptr<LevelStatsItem>& stored : listOfflineStarInfo)
        GetlevelStatsItem(stored->levelid)->beststars = stored->beststars;
    InvokeMapLevelStarListReady(DictLevelStats);
}

void LevelStatsController::InvokeMapLevelStarListReady(const LevelStatsMap& levelstarList)
{
    // The flag is set only when the delivery reports success; the merge and save below run either
    // way.
    if (OnMapLevelStarsListReady.Deliver(levelstarList))
        MapLevelStarListReady = true;
    PrepareStarOfflineDataFromDictLevelStats();
}

void LevelStatsController::PrepareStarOfflineDataFromDictLevelStats()
{
    for (const auto& [level, item] : DictLevelStats) {
        if (item)
            UpdateStarOfflineDataItem(item);
    }
    // Entries are dropped from the front, where the oldest additions stand: 10003 entries lose the
    // first 3.
    if (listOfflineStarInfo.size() > MaxOfflineItems) {
        Log("offline > this.maxlength ");
        listOfflineStarInfo.erase(listOfflineStarInfo.begin(),
                                  listOfflineStarInfo.end() - static_cast<std::ptrdiff_t>(MaxOfflineItems));
    }
    SaveOfflineData();
}

// Merges by level, with the first entry found as the one that survives. A level not yet listed
// shares the caller's item from then on, instead of getting a copy.
void LevelStatsController::UpdateStarOfflineDataItem(const std::shared_ptr<LevelStatsItem>& newItem)
{
    const int level = newItem->levelid;
    const auto same = [level](const auto& item) { return item->levelid == level; };
    const auto found = std::ranges::find_if(listOfflineStarInfo, same);
    if (found == listOfflineStarInfo.end())
        return listOfflineStarInfo.push_back(newItem);
    const std::shared_ptr<LevelStatsItem> kept = *found;
    // When the list already holds this very item, its values are up to date and there is nothing
    // to merge.
    if (kept != newItem) {
        kept->beststars = std::max(kept->beststars, newItem->beststars);
        kept->attempts = std::max(kept->attempts, newItem->attempts);
        kept->bestscores = std::max(kept->bestscores, newItem->bestscores);
        kept->wins = std::max(kept->wins, newItem->wins);
        kept->fails = std::max(kept->fails, newItem->fails);
        // No moves counted yet is 0, which must not pass for the fewest.
        if (newItem->leastmoves != 0)
            kept->leastmoves =
                kept->leastmoves == 0 ? newItem->leastmoves : std::min(kept->leastmoves, newItem->leastmoves);
    }
    // Should a level be listed more than once, each of its entries ends up pointing at the merged
    // item.
    for (std::shared_ptr<LevelStatsItem>& item : listOfflineStarInfo) {
        if (item->levelid == level)
            item = kept;
    }
}

// The list is cleared only after a successful parse, so a missing or unreadable file leaves it as
// it was.
void LevelStatsController::ReadOfflineData()
{
    const std::optional<std::string> bytes = Files::Read(DataFolder() + "/" + LEVEL_STAR_OFFLINE);
    if (!bytes)
        return;
    const std::optional<LevelStarsProgressOffline> offline = TryParseJson<LevelStarsProgressOffline>(*bytes);
    if (!offline)
        return Log("Cant decrypt saves!");
    listOfflineStarInfo.clear();
    for (const LevelStatsItem& item : offline->itemdata)
        listOfflineStarInfo.push_back(std::make_shared<LevelStatsItem>(item));
}

void LevelStatsController::SaveOfflineData()
{
    LevelStarsProgressOffline offline;
    for (const std::shared_ptr<LevelStatsItem>& item : listOfflineStarInfo)
        offline.itemdata.push_back(*item);
    // A file that cannot be written must not end the win window's opening, nor the controller's start: the results
    // stay in memory, and the next save writes them all.
    try {
        WriteLocalSaves(WriteOfflineDataSaves(offline));
    } catch (const std::exception& failure) {
        LogError("The stars file cannot be written: {}", failure.what());
    }
}

std::string LevelStatsController::WriteOfflineDataSaves(const LevelStarsProgressOffline& offline)
{
    // ReadOfflineData parses this full form, not the compact one, so a change of format here must
    // be matched there.
    return ToJson(offline).Dump();
}

void LevelStatsController::WriteLocalSaves(const std::string& bytes, const std::string& fileName)
{
    // Empty content is skipped without an error, which leaves an existing file untouched.
    if (bytes.empty())
        return;
    if (const FileResult written = Files::Write(DataFolder() + "/" + fileName, bytes); !written)
        throw Error("{}", written.error);
}

void LevelStatsController::SetFriendScore(const std::string& facebookid, Match3Type match3Type, const std::string& key,
                                          int level, int score)
{
    const std::string levelKey = LevelKey(match3Type, key, level);
    // The latest score replaces the earlier one, even when it is lower.
    friendScoreData[facebookid][levelKey] = score;
    Log("SetFriendScore {} {} {}", facebookid, levelKey, score);
}

int LevelStatsController::GetFriendMaxLevel(const std::string& facebookid) const
{
    const auto found = friendScoreData.find(facebookid);
    if (found == friendScoreData.end())
        return 0;
    int highest = 0;
    for (const auto& [levelKey, score] : found->second) {
        // The level is the last part, so a key text with "_" of its own does not shift it.
        const size_t cut = levelKey.rfind('_');
        // For "0_K_12" the text after the last "_" gives 12; a part that is not a number counts as
        // 0. Levels of all kinds and keys compete for the highest.
        highest = std::max(highest, TryParseInt(levelKey.substr(cut + 1)).value_or(0));
    }
    return highest;
}

// Takes one score per friend, plus one of the player's if there is any: the first in text order of
// the level keys, where "0_K_10" comes before "0_K_2".
int LevelStatsController::GetAllLvelAveScore() const
{
    // The sum is 64 bits wide, so adding many int scores does not overflow.
    std::int64_t sum = 0, count = 0;
    for (const auto& [facebookid, scores] : friendScoreData) {
        if (!scores.empty()) {
            sum += scores.begin()->second;
            ++count;
        }
    }
    if (!myScoreData.empty()) {
        sum += myScoreData.begin()->second;
        ++count;
    }
    if (count == 0) {
        Log("GetAllLvelAveScore: no scores");
        return 0;
    }
    // Integer division drops the fraction: 10 and 15 give 12.
    return static_cast<int>(sum / count);
}

// Gathers the stored scores for exactly this level key, unsorted and without checking the Facebook
// login; GetRank does both.
std::vector<ScoreRankData> LevelStatsController::GetRankEditor(Match3Type match3Type, const std::string& key,
                                                               int level) const
{
    const std::string levelKey = LevelKey(match3Type, key, level);
    std::vector<ScoreRankData> list;
    for (const auto& [facebookid, scores] : friendScoreData) {
        if (const auto found = scores.find(levelKey); found != scores.end())
            list.push_back({.facebookid = facebookid, .score = found->second});
    }
    if (const auto found = myScoreData.find(levelKey); found != myScoreData.end())
        list.push_back({.facebookid = FacebookActions::GetUserId(), .score = found->second});
    return list;
}

std::vector<ScoreRankData> LevelStatsController::GetRank(Match3Type match3Type, const std::string& key, int level,
                                                         bool showRobot) const
{
    std::vector<ScoreRankData> list;
    if (FacebookActions::IsFacebookLoggedIn())
        list = GetRankEditor(match3Type, key, level);
    // Robots join while there are at most 3 entries, and all the robots set for the level are
    // added, not just enough to fill up. Without a Facebook login the list is empty here, so they
    // can make up the whole ranking.
    if (list.size() <= 3 && showRobot)
        AddRobot(list, match3Type, key, level);
    // The entries' own comparison is reversed, so this ascending sort puts the highest score
    // first. Equal scores come in no guaranteed order.
    std::ranges::sort(list, std::less());
    return list;
}

void LevelStatsController::AddRobot(std::vector<ScoreRankData>& listData, Match3Type match3Type, const std::string& key,
                                    int level)
{
    const Asset<RobotLevelScoreSettings> settings = ResourceManager::GetRobotLevelScoreSettings();
    if (!settings)
        return;
    for (const RobotLevelScore& entry : settings->listRobotLevelScore) {
        if (entry.match3Type != match3Type || entry.key != key || entry.level != level)
            continue;
        for (const RobotScore& robot : entry.listRobotScore) {
            if (!robot.robot)
                continue;
            const std::string id = std::to_string(robot.robot->robotID);
            // The icon is registered under the same id text that the entry carries as its Facebook
            // id, so a robot's picture can be looked up like a friend's.
            FacebookActions::AddUserImageIntoCatche(id, robot.robot->icon, false);
            listData.push_back({.facebookid = id, .score = robot.score, .isRobot = true, .robot = robot.robot});
        }
    }
}
