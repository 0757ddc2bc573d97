/*
 * Ties one task to the level's collecting logic on behalf of an element. The logic is looked up
 * afresh on each call, so opening and removing both do nothing where there is none.
 */
#include "match3/blockers/shared/HiddenGoal.h"

#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/TargetHiddenTask.h"

using namespace engine;

namespace Match3Engine {

std::shared_ptr<TargetHiddenTask> HiddenGoal::Open(int chipId, int need, Ref<SceneObject> target, int targetType)
{
    const Ref<CollectLevelLogic> logic = CollectLevelLogic::Current();
    if (!logic)
        return nullptr;
    task = std::make_shared<TargetHiddenTask>(chipId, need);
    // The destination is filled in before the level gets the task.
    task->target = target;
    task->taskTargetType = targetType;
    logic->AddTask(task);
    return task;
}

void HiddenGoal::Remove() const
{
    if (const Ref<CollectLevelLogic> logic = CollectLevelLogic::Current())
        logic->RemoveTask(task);
}

void HiddenGoal::Dispose()
{
    if (!task)
        return;
    // Left in the level, it would go on swallowing chips with nowhere to send them.
    Remove();
    // The member is emptied before the task is disposed of, so a second call stops at the test
    // above.
    std::exchange(task, nullptr)->Dispose();
}

} // namespace Match3Engine
