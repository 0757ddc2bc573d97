#pragma once

#include "core/MonoSingleton.h"
#include "social/OneShotCallback.h"
#include "social/records/SocialRecords.h"

#include <map>

enum class Match3Type;
class Robot;
struct LevelStarList;
using MapLevelStarResponse = GameServerResponse<LevelStarList>;

/// The record that the stars file holds.
struct LevelStarsProgressOffline {
    static void Describe(engine::TypeBuilder<LevelStarsProgressOffline>& type);

    /// A shorter form: "i", as a real number, and the items' short forms under "lvl".
    engine::Json ToCompactJson() const;
    static LevelStarsProgressOffline FromCompactJson(const engine::Json& json);

    /// Always 0.
    int i = 0;
    std::vector<LevelStatsItem> itemdata;
};

/// The results of one kind of levels.
struct LevelStatsData {
    static void Describe(engine::TypeBuilder<LevelStatsData>& type);

    Match3Type match3Type{};
    std::string match3Key;
    std::vector<LevelStatsItem> arryLevelStat;
};

/// One place of a level's friend ranking.
struct ScoreRankData {
    std::string facebookid;
    int score = 0;
    bool isRobot = false;
    Asset<Robot> robot;

    /// Highest score first.
    bool operator<(const ScoreRankData& other) const { return score > other.score; }
};

/// Keeps the player's best stars and score of each level in the stars file, takes the server's stars at start-up, and
/// ranks friends' and robots' scores on a level.
class LevelStatsController : public MonoSingleton<LevelStatsController> {
public:
    using LevelStatsMap = std::map<int, std::shared_ptr<LevelStatsItem>>;

    static constexpr char LEVEL_STAR_OFFLINE[] = "starsOffline.json";
    /// The stars file keeps the newest this many levels.
    static constexpr size_t MaxOfflineItems = 10000;

    /// Reads the stars file.
    void Init() override;

    /// Raises the level's best stars and score, and saves.
    void UpdateLevelStars(int level, int stars, int bscore);
    /// Made when missing, but not saved.
    std::shared_ptr<LevelStatsItem> GetlevelStatsItem(int level);
    /// As the stars file holds them; 0 for a level it lacks.
    int GetLevelStars(int level) const;
    /// Asks the server for the stars of the levels `from` to `to`, where a `to` of 0 is the highest level reached; not
    /// forced, it hands over the map at once.
    void TryGetMapLevelStar(bool forceUpdate, int from, int to);
    void MapLevelStarCallback(const MapLevelStarResponse& response);
    void InitDictLevelStats();
    void InvokeMapLevelStarListReady(const LevelStatsMap& levelstarList);
    void PrepareStarOfflineDataFromDictLevelStats();
    void UpdateStarOfflineDataItem(const std::shared_ptr<LevelStatsItem>& newItem);

    void ReadOfflineData();
    /// A failed write is logged; what it held is written with the next save.
    void SaveOfflineData();
    static std::string WriteOfflineDataSaves(const LevelStarsProgressOffline& offline);
    static void WriteLocalSaves(const std::string& bytes) { WriteLocalSaves(bytes, LEVEL_STAR_OFFLINE); }
    /// Throws when the file cannot be written.
    static void WriteLocalSaves(const std::string& bytes, const std::string& fileName);

    void SetFriendScore(const std::string& facebookid, Match3Type match3Type, const std::string& key, int level,
                        int score);
    int GetFriendMaxLevel(const std::string& facebookid) const;
    int GetAllLvelAveScore() const;
    std::vector<ScoreRankData> GetRank(Match3Type match3Type, const std::string& key, int level, bool showRobot) const;
    std::vector<ScoreRankData> GetRankEditor(Match3Type match3Type, const std::string& key, int level) const;
    static void AddRobot(std::vector<ScoreRankData>& listData, Match3Type match3Type, const std::string& key,
                         int level);

    /// "kind_key_level", such as "0_K_12".
    static std::string LevelKey(Match3Type match3Type, const std::string& key, int level);

    /// The stars file in memory, in file order.
    std::vector<std::shared_ptr<LevelStatsItem>> listOfflineStarInfo;
    bool MapLevelStarListReady = false;
    /// Nothing adds to it.
    std::map<std::string, int> myScoreData;
    /// By Facebook id.
    std::map<std::string, std::map<std::string, int>> friendScoreData;
    OneShotCallback<const LevelStatsMap&> OnMapLevelStarsListReady;
    LevelStatsMap DictLevelStats;

private:
    static std::shared_ptr<LevelStatsItem> NewItem(int level);
};
