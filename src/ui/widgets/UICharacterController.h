#pragma once

#include "core/Basics.h"

/// Holds the place of a character's animator on a screen: it plays nothing, and logs what its set-up lacks.
class UICharacterController : public Component {
public:
    static void Describe(TypeBuilder<UICharacterController>& type);

    void OnStart() override;
    void Update() override;

private:
    Routine CheckIdleAnimation();

    std::string startAnim;
    std::string idleAnim;
    Ref<SceneObject> tergetObj;
    float animDuration = 0;
    /// Kept for the animator that takes this place.
    std::vector<std::string> animationName;
    float scaleTime = 0;
    /// Still waits for its target to be shown.
    bool activObj = false;
};
