#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

/// A player who appears in the rankings of levels.
struct FacebookPlayerSimpleData {
    static void Describe(engine::TypeBuilder<FacebookPlayerSimpleData>& type);

    std::string fbname;
    std::string fbpic;
};

/// One row of a level's ranking.
struct FBPlayerScoreData {
    static void Describe(engine::TypeBuilder<FBPlayerScoreData>& type);

    int score = 0;
    /// An index into the cached players, or -1 for the player.
    int fbId = 0;
};

/// A level's ranking, best first.
struct FBPlayerLevelData {
    static void Describe(engine::TypeBuilder<FBPlayerLevelData>& type);

    int level = 0;
    std::vector<FBPlayerScoreData> playerScoreDataList;
};

/// The cached players and the rankings made of them.
struct FBPlayerLevelScoreLocalData {
    static void Describe(engine::TypeBuilder<FBPlayerLevelScoreLocalData>& type);

    std::vector<FacebookPlayerSimpleData> fbPlayerData;
    std::vector<FBPlayerLevelData> levelDataList;
};
