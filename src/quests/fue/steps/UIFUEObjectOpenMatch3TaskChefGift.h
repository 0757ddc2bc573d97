#pragma once

#include "quests/fue/steps/UIFUEObjectTaskWindow.h"

/// Points at the chef's gift in the level's task window until the player closes it.
class UIFUEObjectOpenMatch3TaskChefGift : public UIFUEObjectTaskWindow {
public:
    static void Describe(TypeBuilder<UIFUEObjectOpenMatch3TaskChefGift>& type);

private:
    /// Kept with the template; this one waits for its button.
    float FueShowTime = 5;
};
