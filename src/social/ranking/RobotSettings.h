#pragma once

// The robot opponents that fill a level's friend ranking when the player has few friends.

#include "core/Basics.h"
#include "engine/base/Enum.h"

enum class Match3Type;

namespace engine {
class Sprite;
}

ENGINE_ENUM(EM_country, CN, English);

/// A robot opponent.
class Robot : public engine::Resource {
public:
    static void Describe(TypeBuilder<Robot>& type);

    int robotID = 0;
    Asset<engine::Sprite> icon;
    std::string name;
    EM_country country = EM_country::CN;
};

struct RobotScore {
    static void Describe(TypeBuilder<RobotScore>& type);

    Asset<Robot> robot;
    int score = 0;
};

/// The robots' scores on one level.
struct RobotLevelScore {
    static void Describe(TypeBuilder<RobotLevelScore>& type);

    Match3Type match3Type{};
    std::string key;
    int level = 0;
    std::vector<RobotScore> listRobotScore;
};

class RobotLevelScoreSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<RobotLevelScoreSettings>& type);

    std::vector<RobotLevelScore> listRobotLevelScore;
};

class RobotSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<RobotSettings>& type);

    /// The first robot whose id, written in decimal, is that text; empty for none.
    Asset<Robot> GetRobotByID(const std::string& robotID) const;
    Asset<Robot> GetRobotByID(int robotID) const { return GetRobotByID(std::to_string(robotID)); }

    std::vector<Asset<Robot>> listRobot;
};
