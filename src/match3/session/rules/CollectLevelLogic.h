#pragma once

#include "match3/session/rules/CollectingTask.h"
#include "match3/session/rules/LevelLogic.h"

namespace Match3Engine {

/// The rules of a level with goals: it builds their tasks, hands collected items to them, and ends the level when
/// they are met or opens a window when the limit runs out first.
class CollectLevelLogic : public LevelLogic {
public:
    /// The session's level logic, if it is one of these.
    static Ref<CollectLevelLogic> Current();

    bool IsPlaying() const override { return true; }
    bool IsComplete() const override;
    void Initialize(const FieldData& fd) override;
    bool Collect(const CollectItemData& data) override;
    bool CollectionItem(int id) const override;
    bool CanReplaceItem(int id) const override;
    Routine CountdownBombNoMovesRoutine(Ref<Chip> chip) override;
    Routine NoMovesRoutine() override;
    Routine NoTimeRoutine() override;
    void FinishLevel() override;

    void AddTask(const TaskPtr& task);
    void RemoveTask(TaskPtr task);
    /// The first with that target, or null.
    TaskPtr GetTask(int targetId) const;
    std::vector<TaskPtr> GetMainTaskList() const;
    void UpdateCollectingDataInHUD() const;

    // Flying copies of a collected item: a bare sprite, and one with a `CollectingItemTool`.
    static Ref<SceneObject> GetCopyChip(Ref<SceneObject> item);
    static Ref<SceneObject> GetCopyChipAsPrefab(const CollectItemData& data);
    /// The item's own flying template if it names one, else a bare sprite.
    static Ref<SceneObject> GetFlyingCopy(const CollectItemData& data);

    void OnDestroy() override;

    /// The level's own goals by id, then what elements have added.
    std::vector<TaskPtr> TaskList;

private:
    void AddCarriedDropsTask(const FieldData& fd);
    void AddGoalTasks(const FieldData& fd);
    void AddMiniLogicTasks();
    void FillGoalPanel() const;
    int GoalCoins() const override;
    Routine BonusMovesCollect(CollectItemData data);
    void StopListeningTo(CollectingTask& task);
    void OnTaskUpdate(CollectingTask& task);
    void OnTaskComplete(CollectingTask& task);
};

} // namespace Match3Engine
