/*
 * Answers questions about the town's areas by searching the settings' list from the front. The
 * getters for texts and the picture all go through Find, so an unknown id gives them an empty
 * result and a log line. The level getter searches by itself and throws instead, and rewards are
 * matched by their own level, not by an area id.
 */
#include "town/map/AreaSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "town/map/AreaRewards.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(AreaSettings, Resource);
ENGINE_TYPE(AreaRewards, Resource);

namespace {

void LogMissing(int id)
{
    Log("td: tId is null,  id={}", id);
}

} // namespace

void AreaRewards::Describe(TypeBuilder<AreaRewards>& type)
{
    ENGINE_FIELDS(type, index, level, giftBoxSize, singleGiftNodeList);
}

void AreaSettings::AreaData::Describe(TypeBuilder<AreaData>& type)
{
    ENGINE_FIELDS(type, name, id, icon, level, Dsc, number, bg, AreaReward);
}

void AreaSettings::Describe(TypeBuilder<AreaSettings>& type)
{
    ENGINE_FIELDS(type, AreaDatas, bg);
}

// The pointer leads into AreaDatas itself, so it must not be kept across a change to that vector.
const AreaSettings::AreaData* AreaSettings::Find(int id) const
{
    const auto area = std::ranges::find(AreaDatas, id, &AreaData::id);
    if (area != AreaDatas.end())
        return &*area;
    LogMissing(id);
    return nullptr;
}

std::optional<std::string> AreaSettings::GetNameByID(int id) const
{
    const AreaData* area = Find(id);
    return area ? std::optional(area->name) : std::nullopt;
}

Asset<Sprite> AreaSettings::GetImageByID(int id) const
{
    const AreaData* area = Find(id);
    return area ? area->icon : nullptr;
}

std::optional<std::string> AreaSettings::GetDscByID(int id) const
{
    const AreaData* area = Find(id);
    return area ? std::optional(area->Dsc) : std::nullopt;
}

std::optional<std::string> AreaSettings::GetNumberByID(int id) const
{
    const AreaData* area = Find(id);
    return area ? std::optional(area->number) : std::nullopt;
}

// Searches without Find, so an unknown id raises the error without a log line first.
int AreaSettings::GetLevelByID(int id) const
{
    const auto area = std::ranges::find(AreaDatas, id, &AreaData::id);
    if (area == AreaDatas.end())
        throw Error("no area has the id {}", id);
    return area->level;
}

Asset<AreaRewards> AreaSettings::GetGiftNodeByID(int level) const
{
    // Areas without a reward are passed over before the level is read. With rewards at levels 5
    // and 12, asking for 12 returns the second, while 7 returns null.
    const auto area = std::ranges::find_if(
        AreaDatas, [level](const AreaData& data) { return data.AreaReward && data.AreaReward->level == level; });
    if (area != AreaDatas.end())
        return area->AreaReward;
    LogMissing(level);
    return nullptr;
}
