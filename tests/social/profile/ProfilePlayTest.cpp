/*
 * Plays a scripted first session into the town, then opens the player's own profile popup and
 * compares it with what the server sends. The scripts drive taps, typing and waits, while the C++
 * between them reads the popup and the controllers directly. The parts must run in this order: the
 * town has to be reached before the popup opens, and the rename needs the popup still open.
 */
#include "content/localization/Language.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "gametool/script/Script.h"
#include "social/KelpSocialController.h"
#include "social/profile/UIUserProfilePopup.h"
#include "support/EngineTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// A new player leaves the first level early and comes to the town.
constexpr char IntoTown[] = R"(game
wait-for scene Match3Scene
wait-for window Match3FUE
swap 3,5 3,4
rest
wait 1.5
swap 4,2 3,2
rest
wait 1.5
tap 1000,1240
wait-for closed Match3FUE
tap Pause
wait 0.3
tap Menu/Exit
wait-for window QuitMatch3PopUp
tap QuitMatch3PopUp/Quit
wait 0.5
tap --anyway QuitMatch3PopUp/Quit
wait-for window TryLevelAgain
back
wait-for window GameUI
wait 1)";

// Ends in a slash so that a child name such as Nick can be appended. Script paths start at the
// window name, whereas Find on the popup's owner starts below it.
constexpr char Head[] = "UserProfilePopup/Panel/List/Viewport/Content/Head/";

using ProfilePlayTest = EngineTest;

TEST_F(ProfilePlayTest, TheOwnProfileComesFromTheServerAndANameTypedBadlyIsCleanedUpThere)
{
    gametool::Play(IntoTown);
    const auto popup = UIMainController::Instance()->GetWindow<UIUserProfilePopup>(UIUserProfilePopup::NameId);
    popup->SetData(AppUtils::GetUserTag(), false);
    popup->OpenPopup();
    // The country name is looked up, not written out, so the check follows the localization table.
    gametool::Play(std::string("wait-for not object UserProfilePopup/Panel/Wait\nwait 1\n") + "expect text \"" +
                   Language::GetCountryFullName(240) + "\"\n" +
                   "expect not overflow\n"
                   "expect not overlap UserProfilePopup/Panel/List/Viewport/Content/Clan/NoClan/Label "
                   "UserProfilePopup/Panel/List/Viewport/Content/Clan/MyClan\n");
    // The server's picture of the player, whole.
    const Asset<Sprite> picture = popup->Owner()
                                      ->Find("Panel/List/Viewport/Content/Head/Frame/Round/Picture")
                                      ->GetComponent<Image>()
                                      ->GetSprite();
    EXPECT_NE(picture, Assets::Load<Sprite>("windows/endings/art#friend"));
    EXPECT_GT(picture->Size().x, 100);

    // A leading space, two spaces in a row and apostrophes do not make it into the name.
    gametool::Play(std::string("tap ") + Head + "Rename\n" +
                   "wait-for window UserInput\n"
                   "tap UserInput/Panel/Entry/Clear\n"
                   "tap UserInput/Panel/Entry\n"
                   "type \" Mar''i  gold\"\n"
                   "tap UserInput/Panel/Submit\n"
                   "wait-for closed UserInput\n"
                   "wait 2\n" +
                   "expect text \"Mari gold\" " + Head + "Nick");
    // The typed " Mar''i  gold" loses its leading space and both apostrophes, and its two spaces
    // become one. The profile and the locally stored name must both end up with the cleaned form.
    EXPECT_EQ(KelpSocialController::Instance()->MyProfileInfo->nick, "Mari gold");
    EXPECT_EQ(GameController::Instance()->GetUserInput("name"), "Mari gold");
}

} // namespace
