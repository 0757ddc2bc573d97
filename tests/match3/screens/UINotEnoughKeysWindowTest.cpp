/*
 * Opens the window that tells a player which currency is short and checks where accepting leads
 * and what leaving it restores. Both tests go through one helper, which sets the currency, opens
 * the window and waits until the script sees it. Accepting is judged by the static track and key
 * of LevelLoadController, leaving by the list of open windows and the tab bar.
 */
#include "match3/screens/UINotEnoughKeysWindow.h"

#include "engine/ui/Image.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "support/TownTest.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"

using gametool::Play;
using Match3Engine::LevelLoadController;

namespace {

class NotEnoughKeysTest : public TownTest {
protected:
    static Ref<UINotEnoughKeysWindow> Open(SoftCurrencyType currency)
    {
        const auto window =
            UIMainController::Instance()->GetWindow<UINotEnoughKeysWindow>(UIConstants::WINDOW_NOT_ENOUGH_KEYS);
        window->currencyType = currency;
        window->OpenWindow();
        Play("wait-for window NotEnoughKeys");
        return window;
    }
};

TEST_F(NotEnoughKeysTest, ContinuingLeadsToTheTrackThatEarnsTheCurrency)
{
    struct Case {
        SoftCurrencyType currency;
        Match3Type track;
        std::string key;
        const char* title;
    };
    for (const Case& row : {Case{SoftCurrencyType::Stars, Match3Type::Default, "", "stars"},
                            {SoftCurrencyType::BarrelOfHoney, Match3Type::Additional, "BarrelOfHoney", "honey"},
                            {SoftCurrencyType::Materials, Match3Type::Additional, "Materials", "materials"},
                            {SoftCurrencyType::Coins, Match3Type::Event, "Coins", "coins"},
                            {SoftCurrencyType::Hallowen, Match3Type::Event, "Hallowen", "pumpkins"}}) {
        game->GameSettings()->AddMaxMatch3Level(row.track, row.key, 50);
        // No row expects TPL, so every row proves that the window itself set the track. Without
        // this reset the Materials row would pass on the Additional left by the honey row.
        LevelLoadController::SetMatch3Type(Match3Type::TPL);
        const auto window = Open(row.currency);
        Play(std::string("expect text \"Need more ") + row.title + "\" NotEnoughKeys\nexpect not raw-key");
        const auto bar = screen->currencyController->GetCurrencyItem(row.currency)->GetIcon();
        EXPECT_EQ(window->Owner()->FindDescendant("Icon")->GetComponent<engine::Image>()->GetSprite(),
                  bar->GetSprite());

        Play("tap NotEnoughKeys/Accept\nwait-for window UIMatch3TaskWindow");
        EXPECT_EQ(LevelLoadController::Match3Type, row.track) << row.title;
        EXPECT_EQ(LevelLoadController::LevelKey, row.key) << row.title;
        UIMainController::Instance()->GetWindow(UIConstants::WINDOW_MATCH3TASK)->CloseWindow();
        Play("wait-for closed UIMatch3TaskWindow");
    }
}

TEST_F(NotEnoughKeysTest, ClosingOrTheBackKeyReturnToTheTownsPanel)
{
    // "twice" is no script command: it stands for two direct close calls in a row, where the
    // second must change nothing.
    for (const std::string leave : {"tap NotEnoughKeys/Close", "back", "twice"}) {
        // Hide the HUD first, so that a visible tab bar afterwards shows that leaving brought it
        // back.
        screen->HideHUD(true);
        const auto window = Open(SoftCurrencyType::Coins);
        if (leave == "twice") {
            window->ButtonCloseAction();
            window->ButtonCloseAction();
        } else {
            Play(leave);
        }
        Play("wait-for closed NotEnoughKeys\nwait 1");
        EXPECT_EQ(OpenWindows(), "GameUI") << leave;
        EXPECT_TRUE(IsShown("TabBar")) << leave;
    }
}

} // namespace
