#pragma once

#include "match3/elements/ChipElement.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

/// A coloured creature that climbs a row after each move, and is caught like a chip of its colour.
class Lizard : public ChipElement {
public:
    /// The types of `PlayAnim`.
    enum Anim : int { Idle, Jump, Collect, Escape };

    static void Describe(TypeBuilder<Lizard>& type);

    void SetupLizard(int colorid);
    void PlayAnim(int type);
    void StopAnim() { PlayAnim(Idle); }

    /// It jumps off the board and walks away, fading.
    Routine FlyAway();
    void DebugFlyAway() { StartRoutine(FlyAway()); }
    Routine DestroyChipFunction();

    void OnCreate() override;
    /// By now it has its colour.
    void OnStart() override { StopAnim(); }
    void Update() override;

    Ref<engine::Skeleton> ChipSkeleton;
    bool isDestroying = false;

private:
    bool StartDoFade = false;
    /// Of the fade: its share in a second, and how far it has come.
    float doFadeTime = 0.5f;
    float shift = 0;
};

} // namespace Match3Engine
