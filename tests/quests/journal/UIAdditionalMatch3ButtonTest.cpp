/*
 * Checks the button that leads into an extra line of match levels. The line is chosen by type and
 * key, and its level is read for the number whenever the button is enabled. A click tells the
 * listeners and asks for the level, which shows in the static fields of LevelLoadController and in
 * the open task window.
 */
#include "quests/journal/UIAdditionalMatch3Button.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "match3/level/LevelLoadController.h"
#include "player/AdditionalMatch3Data.h"
#include "support/TownTest.h"

namespace {

/// A button of the training line of the lion's roar, at its second level, with a number.
class UIAdditionalMatch3ButtonTest : public TownTest {
protected:
    UIAdditionalMatch3ButtonTest()
    {
        Progress().FindMatch3Data("lion_roar", Match3Type::Training)->level = 2;
        const auto object = SceneObject::Create("LineButton", UIMainController::Instance()->windowsRoot);
        // Kept inactive while the fields are filled in, so each test decides when the button is
        // enabled and reads them.
        object->SetActive(false);
        clickable = object->AddComponent<engine::Button>();
        number = SceneObject::Create("Number", object)->AddComponent<engine::Text>();
        line = object->AddComponent<UIAdditionalMatch3Button>();
        line->type = Match3Type::Training;
        line->key = "lion_roar";
        line->button = clickable;
        line->numberText = number;
        line->OnClick.Add([this] { ++clicks; });
    }

    bool TaskWindowOpen() const { return OpenWindows().find(UIConstants::WINDOW_MATCH3TASK) != std::string::npos; }

    Ref<engine::Button> clickable;
    Ref<engine::Text> number;
    Ref<UIAdditionalMatch3Button> line;
    int clicks = 0;
};

TEST_F(UIAdditionalMatch3ButtonTest, ShowsTheLinesLevelOrMinusOneForNoSuchLine)
{
    line->Owner()->SetActive(true);
    EXPECT_EQ(number->GetText(), "2");
    line->Owner()->SetActive(false);
    // The key is changed while the button is off; enabling it again is what brings the new number.
    line->key = "nowhere";
    line->Owner()->SetActive(true);
    EXPECT_EQ(number->GetText(), "-1");
}

TEST_F(UIAdditionalMatch3ButtonTest, AClickAsksForTheLevelOnceAndThenTellsTheOwnersInOrder)
{
    std::string order;
    line->OnClick.Add([&] { order += "a"; });
    line->OnClick.Add([&] { order += "b"; });
    line->Owner()->SetActive(true);
    // The owner changes the line while it shows, and refreshes the button.
    line->OnEnable();
    // OnEnable has now run twice with no disabling in between. One click must still count once, so
    // the handler may not be attached a second time.
    clickable->Click();
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(TaskWindowOpen()) << OpenWindows();
    EXPECT_EQ(Match3Engine::LevelLoadController::Match3Type, Match3Type::Training);
    EXPECT_EQ(Match3Engine::LevelLoadController::LevelKey, "lion_roar");
}

TEST_F(UIAdditionalMatch3ButtonTest, WithoutOwnersTheClickStillAsksForTheLevelAndDisabledItDoesNothing)
{
    const auto quiet = SceneObject::Create("Quiet", UIMainController::Instance()->windowsRoot);
    const auto button = quiet->AddComponent<engine::Button>();
    const auto bare = quiet->AddComponent<UIAdditionalMatch3Button>();
    bare->type = Match3Type::Training;
    bare->key = "tiger_balance";
    bare->button = button;
    // The object was already active when the component was added, before its fields were set, so
    // enabling is repeated by hand. There is no number text and no listener here, and the button
    // has to work without them.
    bare->OnEnable();
    quiet->SetActive(false);
    button->Click();
    RunSeconds(1);
    EXPECT_FALSE(TaskWindowOpen());

    // Enabling attaches the click handler again, so the same button that did nothing a moment ago
    // now opens the task window.
    quiet->SetActive(true);
    button->Click();
    RunSeconds(1);
    EXPECT_TRUE(TaskWindowOpen()) << OpenWindows();
    EXPECT_EQ(Match3Engine::LevelLoadController::LevelKey, "tiger_balance");
}

} // namespace
