#pragma once

#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "quests/Quest.h"
#include "support/TownTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointData.h"
#include "town/characters/waypoints/WaypointPathfinder.h"
#include "ui/windows/UIPopupWindow.h"

#include <fmt/format.h>

/// A popup that counts how often it opens; tests put it in the place of a real one.
class CountedPopup : public UIPopupWindow {
public:
    void OpenWindow() override
    {
        ++opened;
        UIPopupWindow::OpenWindow();
    }
    /// Closes it, reporting to its opener, when it is open.
    bool Answer(PopupCallbackType type = PopupCallbackType::Accepted)
    {
        if (!IsWindowVisible())
            return false;
        CloseWindow(PopupCallbackParameters{type, {}});
        return true;
    }

    int opened = 0;
};

/// Cutscenes played by the runner in the town, from stored stages as a story would store them.
class CutsceneTest : public TownTest {
protected:
    /// Reads `stages` (the JSON of a list of stage nodes) as a cutscene of `quest` and starts it.
    void Play(const std::string& stages, std::shared_ptr<Quest> quest = std::make_shared<Quest>())
    {
        const std::string name = fmt::format("TestScene{}", ++scenes);
        AddAsset("SettingsBundles/ActionsScriptableObjects/" + name + ".asset",
                 R"({"type": "QuestObject", "stage": )" + stages + "}");
        ASSERT_TRUE(ActionManager::ReadFromScriptableObject(name, std::move(quest), true));
        ASSERT_TRUE(ActionManager::Start());
    }

    /// Runs frames until the runner is done; false when it is still playing after `seconds`.
    static bool RunToEnd(double seconds = 30)
    {
        return RunUntil([] { return !ActionManager::IsRunning(); }, seconds);
    }

    /// A registered character with a walker on the test graph, standing at `position`.
    Ref<BaseCharacter> Walker(const std::string& name, Vec3 position = Vec3(0))
    {
        const Ref<SceneObject> object =
            Build(R"({"MovementController": {}, "MainCharacterAI": {"IgnoreChapter": true}})");
        object->SetName(name);
        object->SetWorldPosition(position);
        object->GetComponent<MovementController>()->pathfinder = Paths();
        const Ref<BaseCharacter> character = object->AddComponent<CharacterSystem::CatPerson>();
        character->characterName = name;
        character->CharacterAI->characterName = name;
        game->AddCharacter(character);
        return character;
    }

    /// A line of nodes one unit apart along x, from 0 to 8, named "P0" to "P8", walkable both ways.
    std::shared_ptr<WaypointPathfinder> Paths()
    {
        if (paths)
            return paths;
        paths = std::make_shared<WaypointPathfinder>();
        for (int i = 0; i <= 8; ++i) {
            auto node = std::make_shared<WaypointData>();
            node->position = Vec3(static_cast<float>(i), 0, 0);
            node->nodeName = fmt::format("P{}", i);
            if (i > 0)
                node->neighbors_id.push_back(i - 1);
            if (i < 8)
                node->neighbors_id.push_back(i + 1);
            paths->Map.push_back(node);
        }
        return paths;
    }

    /// A counting popup in the place of the window of that name.
    Ref<CountedPopup> Counted(const std::string& nameId) { return Blank<CountedPopup>(nameId); }

    int scenes = 0;
    std::shared_ptr<WaypointPathfinder> paths;
};
