#pragma once

#include "engine/ui/RectTransform.h"
#include "gametool/script/Driver.h"
#include "quests/fue/UIFUEObject.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "support/TownTest.h"

#include <gtest/gtest.h>

/// A town in which a test shows a tutorial by name and taps the parts of its step as a player does.
class TutorialStepTest : public TownTest {
protected:
    Ref<UIGameFUEWindow> Tutorial() const
    {
        return UIMainController::Instance()->GetWindow<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    }
    /// The step object shown last; none unless there is exactly one.
    Ref<SceneObject> Step() const
    {
        const auto& steps = Tutorial()->FUEObjects();
        return steps.size() == 1 ? steps.begin()->second->Owner() : nullptr;
    }
    void Show(const std::string& name)
    {
        Tutorial()->OpenWindow();
        Tutorial()->LoadFUE(name);
        RunSeconds(1);
    }
    /// Taps the middle of a part of the step, which must be showing.
    void TapPart(const std::string& path)
    {
        const Ref<SceneObject> part = Step()->Find(path);
        ASSERT_TRUE(part && part->IsActive()) << path;
        gametool::Tap(engine::RectTransform::Of(part).ScreenCenter());
        RunSeconds(1);
    }
};
