#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "engine/data/OrderedMap.h"

#include <array>

/// The statistics of the bot's runs, by level. Saving hands them to analytics.
class LevelStat : public MonoSingleton<LevelStat> {
public:
    // In the JSON forms every value is a text.

    struct CollectProgress {
        static engine::Json SerializeToJson(const CollectProgress& ci);
        static CollectProgress DeserializeFromJson(const engine::Json& json);

        int id = 0;
        int need = 0;
        int collected = 0;
    };

    /// One run of the bot.
    struct LevelProgress {
        static engine::Json SerializeToJson(const LevelProgress& data);
        static LevelProgress DeserializeFromJson(const engine::Json& json);

        float currentp = 0;
        int levelver = 0;
        int leveldiff = 0;
        /// The player's winning and losing streak.
        int cwin = 0;
        int clost = 0;
        std::string botstarttime;
        /// The runs asked for, and which of them this is.
        int loops = 0;
        int elapsed = 0;
        float avgsteps = 0;
        /// 1 when it was won without extra moves.
        int passed = 0;
        std::string timeStart;
        std::string timeEnd;
        int moves = 0;
        int movesLimit = 0;
        int score = 0;
        int levelseed = 0;
        int isbotrun = 0;
        std::string botmoves;
        int dda = 0;
        int create_bomb_H = 0;
        int create_bomb_V = 0;
        int create_bomb_FishFly = 0;
        int create_bomb_Square = 0;
        int create_bomb_X = 0;
        int create_bomb_Rainbow = 0;
        int create_bomb_Rn = 0;
        /// Entry i counts the cascades of length i + 3, the last one all longer ones too.
        std::array<int, 21> chain{};
        int movesHammer = 0;
        std::vector<CollectProgress> collectData;
    };

    struct LevelData {
        static engine::Json SerializeToJson(const LevelData& data);
        static LevelData DeserializeFromJson(const engine::Json& json);

        int level = 0;
        std::vector<LevelProgress> progress;
    };

    using Table = engine::OrderedMap<int, std::vector<LevelProgress>>;

    /// Leaves this record alone in the table.
    void SetDataForLevel(int levelNum, const LevelProgress& progress);
    void AddDataForLevel(int levelNum, const LevelProgress& progress);
    void RemoveDataForLevel(int levelNum) { currData.erase(levelNum); }
    const std::vector<LevelProgress>* GetDataForLevel(int levelNum) const;

    /// Nothing is kept between runs of the game, so this empties the table.
    void LoadCurrent() { currData = ReadData(filepath()); }
    void SaveCurrent();
    /// Returns each level's document.
    std::vector<engine::Json> WriteData(const Table& data);
    /// Writes a document to the statistics file of the level set last. Throws when that fails.
    void WriteLocalSaves(const engine::Json& _curLeveData) const { WriteLocalSaves(_curLeveData.Dump()); }
    void WriteLocalSaves(const std::string& bytes) const;
    /// The statistics file of the level set last, named after the bot's start.
    std::string filepath() const;

private:
    static Table ReadData(const std::string& /*filepath*/) { return {}; }

    static constexpr char _fileName[] = "_Bot.json";

    std::string _botStartTime = "0";
    int _levelnum = 0;
    Table currData;
};
