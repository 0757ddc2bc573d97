/*
 * Looks up a goal's texts, icon and near-win value by its id. After reading, the rows of further
 * tables are appended to this table's own, and the getters search that joined list through `Find`,
 * each with its own answer for an id that has no row.
 */
#include "match3/session/rules/TaskDataBase.h"

#include "content/localization/LocalizationUtils.h"
#include "engine/data/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(TaskDataBase, Resource);

void TaskDataBase::TaskData::Describe(TypeBuilder<TaskData>& type)
{
    ENGINE_FIELDS(type, name, id, localizationKey, nearWinValue, taskDesc);
    ENGINE_REQUIRED(type, icon);
}

void TaskDataBase::Describe(TypeBuilder<TaskDataBase>& type)
{
    ENGINE_FIELDS(type, generalNearWinValue, taskDatas, folder);
}

void TaskDataBase::OnAfterRead()
{
    if (folder.empty())
        return;
    for (const auto& table : Assets::BuiltIn().LoadAll<TaskDataBase>(folder))
        taskDatas.insert(taskDatas.end(), table->taskDatas.begin(), table->taskDatas.end());
}

// The first match wins, so with a duplicate id a table's own row hides one appended from `folder`.
// The pointer goes stale once `taskDatas` changes.
const TaskDataBase::TaskData* TaskDataBase::Find(int id) const
{
    const auto found = std::ranges::find(taskDatas, id, &TaskData::id);
    if (found != taskDatas.end())
        return &*found;
    Log("td: tId is null,  id={}", id);
    return nullptr;
}

std::string TaskDataBase::GetNameByID(int id) const
{
    const TaskData* row = Find(id);
    return row ? row->name : "";
}

std::string TaskDataBase::GetLocalizationKeyByID(int id) const
{
    const TaskData* row = Find(id);
    return row ? row->localizationKey : "";
}

Asset<Sprite> TaskDataBase::GetIconByID(int id) const
{
    const TaskData* row = Find(id);
    return row ? row->icon : nullptr;
}

// `count` is used twice, to choose the plural form and to fill in the chosen text.
std::string TaskDataBase::GetDescByID(int id, int count) const
{
    const TaskData* row = Find(id);
    return row ? Format(LocalizationUtils::GetPluralized(row->localizationKey, "Match3", count), count) : "";
}

// The general value replaces a missing row, not an unset field: with the default of 3, an unknown
// id gives 3, but a row that left `nearWinValue` at 0 gives 0.
float TaskDataBase::GetNearWinValueByID(int id) const
{
    const TaskData* row = Find(id);
    return row ? row->nearWinValue : generalNearWinValue;
}

} // namespace Match3Engine
