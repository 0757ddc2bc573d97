#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"
#include "ui/UiFwd.h"

namespace engine {
class StateMachine;
}

/// A plain booster tile, with its stock, a check mark or a lock.
class UIBoosterElement : public Component {
public:
    static void Describe(TypeBuilder<UIBoosterElement>& type);

    void UpdateElement();
    void ShowFlowLight();

    BoosterType boosterType{};
    float UnlockAnimationDuration = 1;

private:
    Ref<engine::Animator> animator;
    Asset<engine::StateMachine> animationController;
    Ref<engine::Text> countTextElement;
    Ref<SceneObject> goCounterBack, goPlus, goCounter, goMark, Lock;
};
