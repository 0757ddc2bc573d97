/*
 * Opens the quit popup over the town screen with the escape key and checks, while it opens, closes
 * and is closed, whether a button that quits can be reached.
 */
#include "gametool/soak/QuitGuard.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Targets.h"
#include "support/WindowTest.h"

namespace gametool {
namespace {

using namespace engine;

struct QuitGuardTest : WindowTest {
    Ref<Button> PopupButton(const std::string& name) const
    {
        // The window is looked up by name whether or not it is listed as open, so its buttons can
        // still be examined after closing.
        return manager->GetWindow("QuitGamePopup")->Owner()->Find("Panel/Buttons/" + name)->GetComponent<Button>();
    }
};

TEST_F(QuitGuardTest, TheQuitButtonIsInReachFromItsOpeningToTheEndOfItsClosing)
{
    StageTownScreen();
    EXPECT_FALSE(QuitWithinReach());
    Play("key escape");
    EXPECT_TRUE(QuitWithinReach()) << "opening";
    // Deny is the button that quits and Accept the one that does not, whatever their names
    // suggest.
    EXPECT_TRUE(QuitsTheGame(*PopupButton("Deny")));
    EXPECT_FALSE(QuitsTheGame(*PopupButton("Accept")));
    // Nothing waits after the second escape, so the checks below see the popup while it is still
    // closing.
    Play("wait-for window QuitGamePopup\nkey escape");

    // Closing, it is no longer among the open windows, and its button still quits.
    EXPECT_EQ(manager->GetAllActiveWindowNameId(), "GameUI");
    EXPECT_TRUE(QuitWithinReach()) << "closing";
    const Vec2 deny = MiddleOf(*PopupButton("Deny")->Owner());
    Tap(deny);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(QuitGuardTest, OnceClosedNothingQuits)
{
    StageTownScreen();
    Play("key escape\nwait-for window QuitGamePopup\nkey escape\nwait-for closed QuitGamePopup\nwait 0.5");
    EXPECT_FALSE(QuitWithinReach());
    EXPECT_FALSE(PopupButton("Deny")->Owner()->IsActive());
}

} // namespace
} // namespace gametool
