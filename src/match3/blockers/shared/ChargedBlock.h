#pragma once

#include "match3/blockers/Block.h"
#include "match3/blockers/shared/HiddenGoal.h"

namespace Match3Engine {

/// A block that takes no hits, but swallows the collected chips of one colour and goes off when it has enough.
class ChargedBlock : public Block {
public:
    static void Describe(TypeBuilder<ChargedBlock>& type);

    int BottleCount() const { return _bottleCount; }
    /// Ignores a negative count.
    void SetBottleCount(int value);
    /// Goes off, once, if it is fully charged.
    void Activate();
    void TryCrush() override {}
    void OnDestroy() override;

    int targetColor = 0;
    int activateCount = 0;

protected:
    /// For `Initialize`: from the start of the session, chips fly to `target`. `targetType` picks their flight, and
    /// the block goes off `delay` seconds after the last has arrived, or at once for 0.
    void ChargeFromSessionStart(Ref<SceneObject> target, int targetType, float delay);
    void RemoveTask() const { _activateTask.Remove(); }

    virtual void OnTaskCreated() {}
    /// The count has changed.
    virtual void UpdateBottle() = 0;
    virtual Routine GoOff() = 0;

    int _bottleCount = 0;
    bool _activated = false;

private:
    void CreateTask();
    void OnTaskComplete();
    Routine ActivateLater();

    HiddenGoal _activateTask;
    Ref<SceneObject> chargeTarget;
    int chargeTargetType = 0;
    float activationDelay = 0;
    bool isTaskComplete = false;
};

} // namespace Match3Engine
