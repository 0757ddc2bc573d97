/*
 * Registers the robot records' fields with the engine's type descriptions and finds a robot by its
 * id. The settings hold a flat list of robots, while the level scores refer to robots directly.
 */
#include "social/ranking/RobotSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "match3/level/Match3Type.h"

ENGINE_TYPE(Robot, engine::Resource);
ENGINE_TYPE(RobotLevelScoreSettings, engine::Resource);
ENGINE_TYPE(RobotSettings, engine::Resource);

void Robot::Describe(TypeBuilder<Robot>& type)
{
    ENGINE_FIELDS(type, robotID, icon, name, country);
}

void RobotScore::Describe(TypeBuilder<RobotScore>& type)
{
    ENGINE_FIELDS(type, robot, score);
}

void RobotLevelScore::Describe(TypeBuilder<RobotLevelScore>& type)
{
    ENGINE_FIELDS(type, match3Type, key, level, listRobotScore);
}

void RobotLevelScoreSettings::Describe(TypeBuilder<RobotLevelScoreSettings>& type)
{
    ENGINE_FIELDS(type, listRobotLevelScore);
}

void RobotSettings::Describe(TypeBuilder<RobotSettings>& type)
{
    ENGINE_FIELDS(type, listRobot);
}

// Compares text, not numbers, so "7" finds robot 7 but "07" does not. Empty list entries are
// skipped.
Asset<Robot> RobotSettings::GetRobotByID(const std::string& robotID) const
{
    const auto found = std::ranges::find_if(
        listRobot, [&](const Asset<Robot>& robot) { return robot && std::to_string(robot->robotID) == robotID; });
    return found != listRobot.end() ? *found : Asset<Robot>();
}
