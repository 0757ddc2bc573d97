#pragma once

#include "core/Pending.h"
#include "match3/level/records/LevelBalance.h"
#include "ui/windows/UIBaseWindow.h"

/// Shows what a won level has brought.
class UILevelCompleteWindow : public UIBaseWindow {
public:
    void SetData(const std::vector<Match3Engine::LevelReward>& /*rewardsData*/, bool /*share*/,
                 const std::string& /*levelKey*/, Match3Type /*levelType*/, int /*level*/, int /*score*/,
                 bool /*timerLevel*/)
    {
        Pending();
    }

    Ref<SceneObject> starContainer;
};
