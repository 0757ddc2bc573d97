#pragma once

#include "player/save/BaseData.h"

/// The save's record of the level test group that the server has put the player in.
class ABTestData : public BaseData {
public:
    static void Describe(engine::TypeBuilder<ABTestData>& type);

    std::string groupname;
    int variant = 0;
    int level = 0;
    std::string levelstart;
    std::string levelend;
    std::string groupaver;
    std::string groupbver;
    std::string ts;
    std::string te;
    std::string maxppl;
    std::string reg;
    std::string mbv;
};
