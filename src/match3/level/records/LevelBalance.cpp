#include "match3/level/records/LevelBalance.h"

#include "engine/data/XmlMapper.h"

namespace Match3Engine {
namespace {

/// At most 999 moves or seconds: far beyond what a designer gives, yet short enough that the bonus phase at the end,
/// which spends what is left, finishes. 0, like an absent limit, leaves the level without a limit of that kind.
constexpr engine::XmlMapper::Limits<int> LimitRange{0, 999};

} // namespace

void LevelReward::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("type", type);
    xml.Attribute("value", count, 0);
}

void LevelBalance::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("file", levelId, "");
    xml.Attribute("mvs", moves, LimitRange);
    xml.Attribute("time", time, LimitRange);
    xml.Attribute("cap", capacity, 0);
    xml.Attribute("diff", difficulty);

    // Unlike the other optional numbers it is always written, and text that is no number counts as 0.
    std::optional<std::string> levelPText;
    if (!xml.IsReading())
        levelPText = std::to_string(levelP.value_or(0));
    xml.Attribute("lvlp", levelPText);
    if (xml.IsReading() && levelPText)
        levelP = engine::TryParseInt(*levelPText).value_or(0);

    xml.Attribute("npcs", npcs, {});
    xml.Attribute("stars", stars, {});
    xml.Attribute("coins", coins, 0);
    xml.Attribute("share", share, false);
    xml.Attribute("ver", levelVersion, 0);
    xml.Attribute("withoutReward", withoutReward, false);
    xml.Attribute("bInStep", boosterInStep);
    xml.Attribute("bRate", bRate, {});
    if (xml.IsReading() || !levelRewards.empty())
        xml.List("levelRewards", "reward", levelRewards);
}

void LevelBalanceGroup::MapXml(engine::XmlMapper& xml)
{
    xml.Attribute("type", type);
    xml.Attribute("key", key);
    xml.List("LevelData", "level", levels);
}

LevelBalance* LevelBalanceGroup::Find(const std::string& levelId)
{
    const auto found = std::ranges::find(levels, levelId, &LevelBalance::levelId);
    return found == levels.end() ? nullptr : &*found;
}

void LevelsBalance::MapXml(engine::XmlMapper& xml)
{
    xml.List("LevelGroupData", "LevelGroup", groups);
}

} // namespace Match3Engine
