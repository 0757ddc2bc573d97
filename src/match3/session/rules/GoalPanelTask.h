#pragma once

#include "match3/session/rules/CollectingTask.h"

class UICollectTaskInfo;

namespace Match3Engine {

/// What the goals of the goal panel share: their items fly to the goal's slot, and the level needs them all.
class GoalPanelTask : public CollectingTask {
public:
    using CollectingTask::CollectingTask;

    bool IsNeedToComplete() const override { return true; }
    bool Main() const override { return true; }

protected:
    using PanelSlot = Ref<UICollectTaskInfo>;

    /// Without a slot on the panel the item is neither flown nor counted.
    Routine DoCollectAction(CollectItemData data) final;
    virtual Routine CollectInto(PanelSlot slot, CollectItemData data) = 0;

    /// Waits out a flight, then shows the hit on the slot and removes what flew.
    static Routine Land(Ref<SceneObject> flying, PanelSlot slot, float flight);
    /// The item's flying template, where the item was.
    static Ref<SceneObject> MakeCopy(const CollectItemData& data);
    static void DrawOverPanel(Ref<SceneObject> copy);
    /// Lifts something off the board while it grows; returns the seconds that takes.
    static float Rise(Ref<SceneObject> copy, float scale);
    /// Plays a clip of the object to its end.
    static Routine PlayClip(Ref<SceneObject> object, std::string clip);
    /// Works something loose from the board with one of its clips.
    static Routine Unearth(Ref<SceneObject> object, std::string clip);
    /// The high, slow flight of a letter or a nugget.
    static Routine FlyAsKeepsake(Ref<SceneObject> copy, PanelSlot slot, float riseScale, float endScale);
};

} // namespace Match3Engine
