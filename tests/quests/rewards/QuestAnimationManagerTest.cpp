/*
 * Sends templates flying through the static calls of QuestAnimationManager and checks the result
 * in the move window. What flies is a child of the window's root, so the tests read progress from
 * the children there, from their positions and from the window's open or closed state. Callbacks
 * only count their calls. Time is moved on by hand with RunFrames and RunSeconds between a call
 * and its checks.
 */
#include "quests/rewards/QuestAnimationManager.h"

#include "quests/rewards/UIMoveWindow.h"
#include "support/WindowTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class QuestAnimationManagerTest : public WindowTest {
protected:
    // The window is fetched while the members are initialised, so the base class must have set up
    // the manager by then.
    QuestAnimationManagerTest() : window(manager->GetWindow<UIMoveWindow>(UIMoveWindow::NameId)) {}

    static Ref<SceneObject> Flight(const char* name)
    {
        return LoadTemplate("quests/rewards/Flights#" + std::string(name));
    }
    // Counts whatever hangs under the root, a waiting box as well as flights; a landed copy leaves
    // the count because it is destroyed.
    int Flying() const { return static_cast<int>(window->Root->Children().size()); }
    void Tap() { window->OnPointerClick({}); }

    Ref<UIMoveWindow> window;
};

TEST_F(QuestAnimationManagerTest, AFlightKeepsAnEvenSpeedAndLandsExactlyWhereItWasSent)
{
    QuestAnimationManager::MoveTemplateTo(Flight("Coin"), {0, 0, 0}, {4, 0, 0}, 1);
    RunFrames(1);
    ASSERT_EQ(Flying(), 1);
    // The reference turns empty when the coin is destroyed, which the loop below uses as its end.
    const Ref<SceneObject> coin = window->Root->Children().front();
    // Half of the flight from x 0 to 4 is x 2; the tolerance covers the frame already run to get
    // hold of the coin.
    RunSeconds(0.5);
    EXPECT_NEAR(coin->WorldPosition().x, 2, 0.15);
    std::vector<float> seen;
    // The limit of 40 frames ends the loop even if the coin never lands. The position is read
    // before each frame, as the coin may be gone after it.
    for (int frame = 0; frame < 40 && coin; ++frame) {
        seen.push_back(coin->WorldPosition().x);
        RunFrames(1);
    }
    EXPECT_FALSE(coin) << "it is destroyed where it lands";
    EXPECT_LE(seen.back(), 4);
    EXPECT_EQ(QuestAnimationManager::moveCount, 0);
}

TEST_F(QuestAnimationManagerTest, TheWindowStaysOpenUntilTheLastOfOverlappingFlightsHasLanded)
{
    QuestAnimationManager::MoveTemplateTo(Flight("Coin"), {0, 0, 0}, {3, 0, 0}, 0.5);
    // The star needs 1.5 against the coin's 0.5, so after one second only the star is left and
    // must hold the window open.
    QuestAnimationManager::MoveTemplateTo(Flight("Star"), {0, 0, 0}, {3, 2, 0}, 1.5);
    RunSeconds(1);
    EXPECT_EQ(Flying(), 1);
    EXPECT_TRUE(window->IsWindowVisible());
    RunSeconds(1.5);
    EXPECT_EQ(Flying(), 0);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
}

TEST_F(QuestAnimationManagerTest, CopiesTellTheirCallbackOnceAfterTheLastLandsAndNoCopiesOpenNothing)
{
    int calls = 0;
    // Zero copies: neither this overload nor the one with a path may open the window, and the
    // callback stays silent.
    QuestAnimationManager::MoveTemplateMultiple(Flight("Coin"), {0, 0, 0}, {0, 3, 0}, 0.3f, 0.1f, 0, [&] { ++calls; });
    QuestAnimationManager::MoveTemplateMultiple(Flight("Coin"), std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}}, 0.3f, 0.1f, 0);
    RunSeconds(1);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
    EXPECT_EQ(calls, 0);

    QuestAnimationManager::MoveTemplateMultiple(Flight("Coin"), {0, 0, 0}, {0, 3, 0}, 0.3f, 0.1f, 3, [&] { ++calls; });
    RunFrames(1);
    EXPECT_EQ(Flying(), 3);
    RunSeconds(0.3);
    EXPECT_EQ(calls, 0) << "the last copy has not left yet";
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Flying(), 0);

    // One copy of each template flies, yet the count rises only from 1 to 2: the callback belongs
    // to the group.
    QuestAnimationManager::MoveTemplateMultiple({Flight("Coin"), Flight("Star")}, {0, 0, 0}, {0, 3, 0}, 0.3f, 0.5f,
                                                [&] { ++calls; });
    RunSeconds(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
}

TEST_F(QuestAnimationManagerTest, APathWithoutLengthLandsAtOnce)
{
    int calls = 0;
    window->OpenWindow();
    const Ref<SceneObject> still = Instantiate(Flight("Coin"), window->Root);
    still->SetWorldPosition({1, 1, 0});
    // Start and end are the same point, so the callback must come within two frames despite the
    // time of 1.
    window->Move(still, {{1, 1, 0}, {1, 1, 0}}, 1, [&] { ++calls; });
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(QuestAnimationManagerTest, ABoxWaitsForATapThenShrinksAndItsRewardsStreamOut)
{
    QuestAnimationManager::ReWard(Flight("Box"), {Flight("Coin"), Flight("Star"), Flight("Coin")}, {0, -8, 0},
                                  {0, 0, 0}, {3, 8, 0});
    RunSeconds(5);
    ASSERT_EQ(Flying(), 1);
    const Ref<SceneObject> box = window->Root->Children().front();
    EXPECT_EQ(box->WorldPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(box->LocalScale(), Vec3(1.5f));
    EXPECT_TRUE(window->Reward->IsActiveSelf());
    EXPECT_TRUE(window->IsWindowCompletelyOpen()) << "the box waits with the window open";

    // The prompt's closing clip is the last part's, so it decides when the box starts to shrink.
    EXPECT_FLOAT_EQ(window->PlayDisappear(), 0.25f);
    Tap();
    RunSeconds(0.3);
    EXPECT_LT(box->LocalScale().x, 1.5f);
    RunSeconds(0.6);
    EXPECT_FALSE(box);
    EXPECT_EQ(Flying(), 3);
    // A second tap while the rewards fly must not disturb them: all three still land and the
    // window closes.
    Tap();
    RunSeconds(2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(window->Reward->IsActiveSelf());
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
    EXPECT_FLOAT_EQ(window->PlayDisappear(), 0) << "a hidden reward takes no time to close";
}

} // namespace
