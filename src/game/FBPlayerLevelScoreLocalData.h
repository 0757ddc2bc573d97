#pragma once

#include <string>
#include <vector>

/// A player who appears in the rankings of levels.
struct FacebookPlayerSimpleData {
    std::string fbname;
    std::string fbpic;
};

/// One row of a level's ranking.
struct FBPlayerScoreData {
    int score = 0;
    /// An index into the cached players, or -1 for the player.
    int fbId = 0;
};

/// A level's ranking, best first.
struct FBPlayerLevelData {
    int level = 0;
    std::vector<FBPlayerScoreData> playerScoreDataList;
};

/// The cached players and the rankings made of them.
struct FBPlayerLevelScoreLocalData {
    std::vector<FacebookPlayerSimpleData> fbPlayerData;
    std::vector<FBPlayerLevelData> levelDataList;
};
