// How far from the town a player finds a video to watch: each offer is counted in taps, as the player makes them.

#include "gametool/LocalServer.h"
#include "gametool/script/Script.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "platform/DesktopAdvertising.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/iap/IapController.h"
#include "support/TownTest.h"

using gametool::Play;

namespace {

class VideosInReachTest : public TownTest {
protected:
    VideosInReachTest()
    {
        platform::Advertising::Use<platform::DesktopAdvertising>().mode = platform::AdvertisingMode::Ready;
        AdvertisementManager::CreateInstance(true)->ChooseSource();
        ReachLevel(12);
        EXPECT_TRUE(
            RunUntil([] { return IapController::HasInstance() && IapController::Instance()->IsInitialized(); }));
    }

    gametool::LocalServer server;
};

TEST_F(VideosInReachTest, TheBanksVideoIsTwoTapsAway)
{
    Play("tap GameUI/Hud/Wallet/Coins\n"
         "wait-for window BankShopPopup\n"
         "wait 2\n"
         "tap Video/Watch\n"
         "wait 1\n"
         "expect object VideoScreen/Skip");
}

TEST_F(VideosInReachTest, TheFreeBoosterVideoIsTwoTapsAway)
{
    Play("tap GameUI/Hud/PlayArea/LevelButton\n"
         "wait-for window UIMatch3TaskWindow\n"
         "wait 1\n"
         "expect text \"5 Left\" UIMatch3TaskWindow/TimesLeft\n"
         "tap UIMatch3TaskWindow/PlayWithBooster\n"
         "wait 1\n"
         "expect object VideoScreen/Skip");
    // Watched to the end, it gives the booster it showed, and the claim starts the level.
    Play("wait 5\n"
         "tap VideoScreen/Close\n"
         "wait-for window WatchAdBoosterPopup\n"
         "wait 1");
    const auto task = UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    EXPECT_TRUE(game->IsBoosterSelected(task->currentChosenBoosterType));
    Play("expect text \"4 Left\" UIMatch3TaskWindow/TimesLeft");
    Play("tap WatchAdBoosterPopup/Claim\n"
         "wait-for scene Match3Scene");
}

} // namespace
