// Buttons and moments that open a window which the catalogue cannot make, as a window of a bundle that has not come.

#include "content/ResourceManager.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "player/ProgressData.h"
#include "support/WindowTest.h"
#include "ui/windows/PopupsPrefabSettings.h"

using gametool::Play;

namespace {

class MissingWindowsTest : public WindowTest {
protected:
    /// From now on only the windows made before are found.
    static void LoseTheCatalogue()
    {
        // The settings object is shared and is changed in place. Both the list and the folder are
        // spoiled, so that neither can lead to a window.
        PopupsPrefabSettings& catalogue = *ResourceManager::GetPopupPrefabIndexSettings();
        catalogue.PefablistWithLevelIn.clear();
        catalogue.folder = "nowhere";
    }
};

TEST_F(MissingWindowsTest, ButtonsWhoseWindowCannotBeMadeDoNothing)
{
    // These two must be opened while the catalogue is whole, because the taps below start from
    // them.
    Play("window Settings\nwindow AboutPopup");
    LoseTheCatalogue();
    Play(R"(tap AboutPopup/Panel/Terms
            tap AboutPopup/Panel/Delete
            wait 1
            expect not window AcceptTermsPopup
            expect not window DataRemovePopup
            back
            wait-for closed AboutPopup
            tap Settings/Panel/Actions/CopyId
            wait 1
            expect not window CopyIDPopup)");
    // A window made earlier is still found after it has closed, so the lost catalogue affects new
    // windows only.
    ASSERT_TRUE(manager->GetWindow("AboutPopup"));
}

TEST_F(MissingWindowsTest, TheTownsPopupsThatCannotBeMadeCostNothing)
{
    const auto town = gametool::StageTownScreen();
    const auto game = GameController::Instance();
    LoseTheCatalogue();
    const int coins = game->GetCoins();
    GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = 60;
    game->OnFbLogin(true);
    // The reward is read from the settings, so the test holds for whatever amount is configured
    // there.
    EXPECT_EQ(game->GetCoins(), coins + game->GameSettings()->facebook_login_reward_coins)
        << "the Facebook login's coins come all the same";
    town->OnCurrencyButtonClick(SoftCurrencyType::Coins);
    town->OnBackGroundDownloadClick();
    game->FinishStarTournament();
    RunFrames(3);
    // A failed opening must not leave an entry in the queue. After all the attempts it holds one
    // window, and the names are printed if it does not.
    EXPECT_EQ(manager->WindowCountInQueue(), 1) << manager->GetAllActiveWindowNameId();
}

} // namespace
