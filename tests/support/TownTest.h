/*
 * Puts a test in the loaded town scene, with short ways to its progress, HUD and windows. The
 * managers are created before the scene loads, and the screen is taken only after 0.2 seconds of
 * running. The HUD lookups and blank windows go through that screen.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/script/Script.h"
#include "player/ProgressData.h"
#include "support/EngineTest.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIMainController.h"

/// A test in the town scene, with a new player's save.
class TownTest : public EngineTest {
protected:
    TownTest()
    {
        CreatePersistentManagers();
        engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
        RunSeconds(0.2);
        game = GameController::Instance();
        screen = game->GameUI;
    }

    static ProgressData& Progress() { return GameController::GetProgress(); }
    // Both levels are set, so the highest one also drops when `level` is lower than before.
    static void ReachLevel(int level) { Progress().Match3Level = Progress().MaxMatch3Level = level; }
    static std::string OpenWindows() { return UIMainController::Instance()->GetAllActiveWindowNameId(); }

    // A path of "A/B" is looked up as "Hud/A/B" from the screen's owner.
    Ref<SceneObject> Part(const std::string& path) const { return screen->Owner()->Find("Hud/" + path); }
    std::string TextOf(const std::string& path) const { return Part(path)->GetComponent<engine::Text>()->GetText(); }
    bool IsShown(const std::string& group) const
    {
        return Part(group)->GetComponent<UITweenMoveAnimation>()->isElementShown;
    }

    /// Puts a blank window of that class in the place of the real one.
    template <class T>
    Ref<T> Blank(const std::string& nameId)
    {
        const Ref<UIMainController> manager = UIMainController::Instance();
        const Ref<T> window = SceneObject::Create(nameId, screen->ContainerForPopups)->template AddComponent<T>();
        // The id is set before the manager gets the window, which thus arrives already named.
        window->nameId = nameId;
        manager->AddWindow(window);
        return window;
    }

    Ref<GameController> game;
    Ref<UIGameWindow> screen;
};
