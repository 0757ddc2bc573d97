#pragma once

#include "match3/level/Match3Type.h"
#include "player/SoftCurrencyType.h"

namespace engine {
class XmlMapper;
}

namespace Match3Engine {

struct LevelReward {
    void MapXml(engine::XmlMapper& xml);

    SoftCurrencyType type{};
    int count = 0;
};

/// A level's limit, difficulty and rewards.
struct LevelBalance {
    void MapXml(engine::XmlMapper& xml);

    /// The level's file name.
    std::string levelId;
    std::optional<int> moves;
    /// In seconds.
    std::optional<int> time;
    int capacity = 0;
    std::optional<int> difficulty;
    std::optional<int> levelP;
    std::vector<int> npcs;
    std::vector<int> stars;
    int coins = 0;
    bool share = false;
    int levelVersion = 0;
    bool withoutReward = false;
    std::vector<LevelReward> levelRewards;
    std::optional<int> boosterInStep;
    /// The weights of the bomb shapes with which the refill helps.
    std::vector<int> bRate;
};

/// The balances of one track of levels.
struct LevelBalanceGroup {
    void MapXml(engine::XmlMapper& xml);

    /// The first entry of that file name, or null.
    LevelBalance* Find(const std::string& levelId);

    Match3Type type = Match3Type::Default;
    std::string key;
    std::vector<LevelBalance> levels;
};

/// The balance table of all levels.
struct LevelsBalance {
    void MapXml(engine::XmlMapper& xml);

    std::vector<LevelBalanceGroup> groups;
};

} // namespace Match3Engine
