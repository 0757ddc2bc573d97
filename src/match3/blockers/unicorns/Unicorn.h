#pragma once

#include "match3/blockers/shared/HiddenGoal.h"
#include "match3/board/chips/ChipBehaviour.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

class Slot;

/// A creature in a magician's hat, which hops along the rails: one cell for each clover that it is fed.
class Unicorn : public Collectible {
public:
    /// The types of `PlayAnim`.
    enum Anim : int { Idle = 1, Watch1, Watch2, TakeOff, JumpOut, Flight, Landing, Glow, EmptyHat };

    static void Describe(TypeBuilder<Unicorn>& type);

    /// For one on the board; a copy that flies to the goal goes without.
    void Initialize();
    Ref<Chip> GetChip() const override { return chip; }

    /// From now on it draws clovers to itself.
    void CreateTask();
    void RemoveTask() { _activateTask.Dispose(); }

    void PlayAnim(int aniType);
    /// Idles, or looks around first.
    void StopAnim();
    void StartBodyGlow();

    /// Collects it.
    void TryCrush();
    /// Nothing on the board destroys it.
    Routine DestroyChipFunction();

    void OnCreate() override;
    void OnStart() override { PlayAnim(Idle); }
    void OnDestroy() override;

    Ref<Chip> chip;
    /// The cell from which it walks on.
    Ref<Slot> slot;
    /// The hops that it holds.
    int _cloverCount = 0;
    int level = 3;
    Ref<engine::Skeleton> ChipSkeleton;

private:
    Routine CollectChipFunction();

    HiddenGoal _activateTask;
    int eventCountBorn = 0;
    Ref<SceneObject> _hatGlow, _rabbitGlow;
};

} // namespace Match3Engine
