#pragma once

#include "core/Basics.h"
#include "core/Pending.h"
#include "engine/tween/Tweens.h"

#include <span>

class FreeBoosterObj;

/// The covered dish that brings a winning streak's boosters to the board. Each motion returns its seconds.
class ChefGiftAnimation : public Component {
public:
    /// The lid's place among the parts of the dish; the boosters come before it.
    static constexpr int Lid = 8;

    static void SetData(std::span<const Ref<FreeBoosterObj>> /*boosterObjs*/, int /*Level*/) { Pending(); }
    static float DishCoverFlyin(int /*Level*/) { return Pause(); }
    static float DishCoverOpenClose(float /*y*/, float /*x*/, float /*rotate*/, int /*pos*/) { return Pause(); }
    static float DishCoverFlyOut(int /*Level*/) { return Pause(); }
    static float BombsInDishCoverFlyToSlot(Ref<SceneObject> chip, Ref<SceneObject> targetPos)
    {
        return engine::Tweens::Move(chip, targetPos->WorldPosition(), Pause()).Duration();
    }

private:
    static float Pause()
    {
        Pending();
        return 0.4f;
    }
};
