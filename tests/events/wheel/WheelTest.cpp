/*
 * Runs the prize wheel from the draw of a sector to the payment of its prize, with the save
 * checked in between. The draw itself is tested from a table; the other wheel tests play a level
 * with one move, run out of moves and open the wheel from there, either by the video offer or
 * directly as the coin wheel. To know the prize beforehand they rig the chances in the shared
 * settings. A paid stop leaves a record of what is owed in the saved event data, and the tests
 * follow that record until the prize or the returned coins settle it.
 */
#include "events/wheel/UITurnplateWindow.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/data/Random.h"
#include "events/wheel/ChunkPoint.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "platform/DesktopAdvertising.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/AdvertisementSettings.h"
#include "support/BoardTest.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>
#include <cmath>

using gametool::Play;

namespace {

TEST(WheelDrawTest, TheDrawFallsInTheSectorOfItsShareOfTheRange)
{
    // The draw is out of 1000, so shares of 50, 30 and 20 percent end at 500, 800 and 1000. The
    // end belongs to the next sector: 499 still falls in sector 0, 500 in sector 1.
    struct Case {
        std::vector<float> percentages;
        int random;
        int sector;
    };
    // The result may equal the number of sectors, which is no valid index: 900 with three shares
    // of 30 gives 3, and an empty list gives 0. Code that uses the result has to allow for that.
    const Case cases[] = {
        {{50, 30, 20}, 0, 0},
        {{50, 30, 20}, 499, 0},
        {{50, 30, 20}, 500, 1},
        {{50, 30, 20}, 799, 1},
        {{50, 30, 20}, 800, 2},
        {{50, 30, 20}, 999, 2},
        // Chances short of 100 leave a gap at the end, which stops at the first sector's angle.
        {{30, 30, 30}, 899, 2},
        {{30, 30, 30}, 900, 3},
        {{30, 30, 30}, 999, 3},
        // A sector without chance is never drawn.
        {{0, 100, 0}, 0, 1},
        {{0, 100, 0}, 999, 1},
        {{}, 10, 0},
        // A share written with a decimal keeps its last draw: 0.7 % of 1000 is 7 draws, not 6.
        {{0.7f, 99.3f}, 6, 0},
        {{0.7f, 99.3f}, 7, 1},
        {{10.4f, 89.6f}, 103, 0},
        {{10.4f, 89.6f}, 104, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UITurnplateWindow::DrawSector(c.percentages, c.random, 1000), c.sector)
            << "draw " << c.random << " of " << c.percentages.size() << " sectors";
}

/// A level with one move at level 30, where the out-of-moves window offers the wheel and videos are ready.
class WheelTest : public BoardTest {
protected:
    // The desktop advertising is in place and ready before the advertisement manager is made anew
    // and chooses its source, so the choice is made with videos at hand.
    WheelTest()
    {
        Play("own 1000 coins\nown 3 lives\nlevel tests/levels/endings/one_move.xml");
        GameController::GetProgress().MaxMatch3Level = 30;
        platform::Advertising::Use<platform::DesktopAdvertising>().mode = platform::AdvertisingMode::Ready;
        AdvertisementManager::CreateInstance(true)->ChooseSource();
    }

    static Ref<UITurnplateWindow> Wheel()
    {
        return UIMainController::Instance()->GetWindow<UITurnplateWindow>(UITurnplateWindow::NameId);
    }

    /// Every draw of that wheel's step lands on `sector`.
    static void Rig(int wheel, int step, int sector)
    {
        // The settings are changed in place, so they have to be rigged before the wheel is
        // stopped. A wheel or step that is not found changes nothing, without a message.
        for (auto& entry : ResourceManager::GetTurnplateSettings()->AllTurnplateRewardsSettings)
            if (entry.turnplateId == wheel)
                for (auto& chances : entry.turnplateStepPropertyData)
                    if (chances.turnplateStepId == step) {
                        // All shares are cleared first, so that the sector's 100 percent covers
                        // the whole range and the random number no longer matters. A sector
                        // outside the list throws from at().
                        std::ranges::fill(chances.propertyList, 0.f);
                        chances.propertyList.at(sector) = 100;
                    }
    }

    // The swap uses up the level's only move, which brings the out-of-moves window, and its video
    // button opens the wheel as the video wheel. The level's move must therefore still be unspent
    // when this is called.
    static void OpenWheelFromOutOfMoves()
    {
        Play(R"(swap 3,1 2,1
                wait-for window OutOfMoves
                wait 1
                tap OutOfMoves/Video
                wait-for window Turnplate)");
    }

    // Gives a reference to the live event data, so a test can read the debt or put one in place.
    static EventData::WheelStop& Owed() { return StorageController::Instance()->Data().eventData.wheelStop; }

    /// The save as the next start reads it from the file.
    static std::shared_ptr<SaveUserData> Saved()
    {
        // The copy held in memory has to go first, so that the values compared are those that
        // reached the file.
        LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
        local.ClearSave();
        return local.GetLocalSaves();
    }

    static void OpenCoinWheel()
    {
        Play("swap 3,1 2,1\nwait-for window OutOfMoves");
        // The wheel's kind is set before the window opens. Going straight to the coin wheel spares
        // the video wheel that comes before it in play.
        Wheel()->SetData(UITurnplateWindow::CoinWheel, 0, {});
        Wheel()->OpenWindow();
        Play("wait-for window Turnplate");
    }

    static float RestingAngle()
    {
        // Adding a full turn before the remainder brings negative angles into the range: -90
        // becomes 270.
        const float angle = std::fmod(Wheel()->Owner()->Find("Panel/Wheel")->LocalAngle() + 360.f, 360.f);
        // An angle a hair short of a full turn is the same resting place as 0, so -0.2, which
        // became 359.8, is returned as 0 and can be compared with a small tolerance.
        return angle > 359.5f ? 0 : angle;
    }
};

TEST_F(WheelTest, AVideoStopsTheWheelAtTheDrawnMovesPrizeAndTheLevelGoesOnWithThem)
{
    // Sector 3 of the video wheel holds five moves, the prize that lets the level go on.
    Rig(UITurnplateWindow::VideoWheel, 0, 3);
    OpenWheelFromOutOfMoves();
    EXPECT_EQ(Wheel()->CurrentTurnplateId(), UITurnplateWindow::VideoWheel);
    // The buttons must stay hidden after the video is closed, while the wheel runs out, so that
    // nothing can stop or close it before the prize shows.
    Play(R"(sounds
            wait 2
            expect sound demo
            tap Turnplate/Panel/Buttons/Stop
            wait 6
            tap VideoScreen/Close
            wait 1
            expect not object Turnplate/Panel/Buttons
            expect not object Turnplate/Panel/Close
            wait-for window ShowWatchAdsRewardsPopup)");
    // The sector that the pointer touches is the one drawn, and the wheel rests at its angle.
    EXPECT_EQ(Wheel()->rewardIndex, 3);
    // Sectors lie 45 degrees apart, so sector 3 rests at 135 degrees.
    EXPECT_NEAR(RestingAngle(), 3 * 45, 0.5);
    // The video is counted on the out-of-moves window, and one stop counts once.
    EXPECT_EQ(UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>("OutOfMoves")->watchAdsTurnplateTimes, 1);
    // The level had no moves left, so the five it now has are the prize alone. The coins stay at
    // 1000 because the video paid for the stop.
    Play(R"(expect text +5 ShowWatchAdsRewardsPopup
            tap ShowWatchAdsRewardsPopup/Tap
            wait-for closed Turnplate
            wait-for playable
            expect moves 5
            expect owns 1000 coins)");
}

TEST_F(WheelTest, TheWheelAndItsPrizeLieOverAnOfferMadeBeforeTheTownScreen)
{
    // The game's start makes the out-of-moves offer before there is a town screen; the wheel is made later.
    UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>("OutOfMoves");
    // The town screen has to come after the offer and before the wheel, as this order of making is
    // what the test is about.
    gametool::StageTownScreen();
    Play("frames 2");
    Rig(UITurnplateWindow::VideoWheel, 0, 3);
    OpenWheelFromOutOfMoves();
    // The layering is not read directly: the taps have to reach the wheel and then the prize for
    // the level to end up with five moves.
    Play(R"(tap Turnplate/Panel/Buttons/Stop
            wait 6
            tap VideoScreen/Close
            wait-for window ShowWatchAdsRewardsPopup
            wait 1
            tap ShowWatchAdsRewardsPopup/Tap
            wait-for closed Turnplate
            wait-for playable
            expect moves 5)");
}

TEST_F(WheelTest, AVideoPrizeOtherThanMovesBringsTheWheelBackAsTheCoinWheel)
{
    // Sector 1 of the video wheel holds 50 coins, so the level has still no moves and the offer
    // must stay open.
    Rig(UITurnplateWindow::VideoWheel, 0, 1);
    OpenWheelFromOutOfMoves();
    // The 50 coins are there as soon as the prize shows, before it is tapped: 1000 + 50 = 1050.
    // The wheel then closes and opens again by itself, now asking for coins in place of a video.
    Play(R"(tap Turnplate/Panel/Buttons/Stop
            wait 6
            tap VideoScreen/Close
            wait-for window ShowWatchAdsRewardsPopup
            expect owns 1050 coins
            tap ShowWatchAdsRewardsPopup/Tap
            wait-for closed Turnplate
            wait-for window Turnplate
            expect object Turnplate/Panel/Buttons/Stop/Coins
            expect not object Turnplate/Panel/Buttons/Stop/Video
            expect window OutOfMoves)");
    EXPECT_EQ(Wheel()->CurrentTurnplateId(), UITurnplateWindow::CoinWheel);
}

TEST_F(WheelTest, ALevelGivenUpWhileTheWheelTurnsIntoTheCoinWheelGetsNoWheel)
{
    Rig(UITurnplateWindow::VideoWheel, 0, 1);
    OpenWheelFromOutOfMoves();
    // The two back keys fall between the closing of the video wheel and its return as the coin
    // wheel. The three seconds at the end give a late return time to show itself.
    Play(R"(tap Turnplate/Panel/Buttons/Stop
            wait 6
            tap VideoScreen/Close
            wait-for window ShowWatchAdsRewardsPopup
            tap ShowWatchAdsRewardsPopup/Tap
            wait-for closed Turnplate
            back
            back
            wait-for window TryLevelAgain
            wait 3
            expect not window Turnplate)");
}

TEST_F(WheelTest, MovesWonForALevelGivenUpAsTheWheelClosesGiveBackTheCoinsOfTheStop)
{
    // Sector 0 of the coin wheel holds moves, which are of no use once the level is given up.
    Rig(UITurnplateWindow::CoinWheel, 0, 0);
    OpenCoinWheel();
    // The stop takes 500 of the 1000 coins. The back keys come 1.2 seconds after the tap, while
    // the wheel is closing, and the 500 must be returned, which makes 1000 again.
    Play(R"(tap Turnplate/Panel/Buttons/Stop
            wait-for window ShowWatchAdsRewardsPopup
            wait 1
            tap ShowWatchAdsRewardsPopup/Tap
            wait 1.2
            back
            back
            wait-for window TryLevelAgain
            wait 2
            expect owns 1000 coins)");
    // The debt has to be cleared with the refund, or the next start would settle it a second time.
    EXPECT_FALSE(Owed().IsOwed());
}

TEST_F(WheelTest, FiveHundredCoinsStopTheCoinWheelAndTheBackKeyWaitsForThePrize)
{
    Rig(UITurnplateWindow::CoinWheel, 0, 1);
    Play("swap 3,1 2,1\nwait-for window OutOfMoves");
    Wheel()->SetData(UITurnplateWindow::CoinWheel, 0, {});
    Wheel()->OpenWindow();
    // The price leaves 500 coins and sector 1 adds 150, which makes 650. The back key is pressed
    // while the wheel turns and again after the prize is tapped, and neither may close the window.
    // The last count shows that the tap pays nothing more.
    Play(R"(wait-for window Turnplate
            tap Turnplate/Panel/Buttons/Stop
            expect not object Turnplate/Panel/Buttons
            expect owns 500 coins
            back
            wait 1
            back
            expect window Turnplate
            wait-for window ShowWatchAdsRewardsPopup
            expect owns 650 coins
            tap ShowWatchAdsRewardsPopup/Tap
            wait 0.5
            back
            expect window Turnplate
            wait-for closed Turnplate
            expect window OutOfMoves
            expect owns 650 coins)");
}

TEST_F(WheelTest, TheCoinsOfAStopAreSavedWithThePrizeTheyOweAndThePrizeSettlesIt)
{
    Rig(UITurnplateWindow::CoinWheel, 0, 1);
    OpenCoinWheel();
    // The script ends right at the tap, with the wheel still turning, so what is read next is the
    // save made by the stop itself.
    Play("tap Turnplate/Panel/Buttons/Stop");
    // A game ended now starts again with the price paid and the prize of sector 1 owed.
    auto saved = Saved();
    EXPECT_EQ(saved->progressData.Coins(), 500);
    EXPECT_EQ(saved->eventData.wheelStop.wheel, UITurnplateWindow::CoinWheel);
    EXPECT_EQ(saved->eventData.wheelStop.sector, 1);
    EXPECT_EQ(saved->eventData.wheelStop.price, 500);
    // When the prize shows, its 150 coins and the cleared debt must be in the save together. If
    // only one of them were, a restart would pay twice or not at all.
    Play("wait-for window ShowWatchAdsRewardsPopup");
    saved = Saved();
    EXPECT_EQ(saved->progressData.Coins(), 650);
    EXPECT_FALSE(saved->eventData.wheelStop.IsOwed());
}

TEST_F(WheelTest, TheNextStartPaysAnOwedPrizeOrGivesBackTheCoinsOfOwedMoves)
{
    // What the last run left owing, the coins expected afterwards, and the bombs expected on top
    // of those owned before.
    struct Case {
        EventData::WheelStop owed;
        int coins;
        int bombs;
    };
    const int bombs = GameController::Instance()->GetBoosterCount(BoosterType::Bomb_Square);
    // Each case starts from 1000 coins with the price already gone. A prize is paid without
    // returning the price, so sector 1 gives 1000 + 150 = 1150; moves return the price, so sector
    // 0 gives 1500. The video wheel's price is 0, so its moves return nothing, and the empty
    // record changes nothing.
    const Case cases[] = {
        {{UITurnplateWindow::CoinWheel, 1, 500}, 1150, 0},
        {{UITurnplateWindow::CoinWheel, 7, 500}, 1000, 2},
        // Moves were for the level that the game left.
        {{UITurnplateWindow::CoinWheel, 0, 500}, 1500, 0},
        {{UITurnplateWindow::VideoWheel, 3, 0}, 1000, 0},
        {{UITurnplateWindow::VideoWheel, 2, 0}, 1000, 1},
        // A sector that the settings no longer have.
        {{UITurnplateWindow::CoinWheel, 12, 500}, 1500, 0},
        {{}, 1000, 0},
    };
    for (const Case& c : cases) {
        // This sets the amount and does not add to it, so the cases do not build on one another.
        // The bombs are put back for the same reason.
        Play("own 1000 coins");
        GameController::GetProgress().Boosters.at(static_cast<size_t>(BoosterType::Bomb_Square)) = bombs;
        // The debt is written to the live data, where the settling looks for it; no restart is
        // needed.
        Owed() = c.owed;
        UITurnplateWindow::SettleOwedStop();
        EXPECT_EQ(GameController::Instance()->GetCoins(), c.coins)
            << "wheel " << c.owed.wheel << " sector " << c.owed.sector;
        EXPECT_EQ(GameController::Instance()->GetBoosterCount(BoosterType::Bomb_Square), bombs + c.bombs)
            << "wheel " << c.owed.wheel << " sector " << c.owed.sector;
        // Settling clears the record whichever way it ended, so that a further start finds nothing
        // to pay.
        EXPECT_FALSE(Owed().IsOwed());
    }
}

TEST_F(WheelTest, AStopOnASectorWithoutAPrizeGivesBackItsCoins)
{
    // Only the prizes of sectors 0 and 1 remain, while the chances keep all their sectors. The
    // draw can therefore land on sector 5, which has no prize.
    for (auto& entry : ResourceManager::GetTurnplateSettings()->AllTurnplateRewardsSettings)
        if (entry.turnplateId == UITurnplateWindow::CoinWheel)
            entry.turnplateStepRewardsData.resize(2);
    Rig(UITurnplateWindow::CoinWheel, 0, 5);
    OpenCoinWheel();
    // The price is taken at the tap and comes back when the wheel has nothing to give. The stop
    // button returns too, so the player can try again.
    Play(R"(tap Turnplate/Panel/Buttons/Stop
            expect owns 500 coins
            wait-for object Turnplate/Panel/Buttons/Stop
            expect owns 1000 coins
            expect not window ShowWatchAdsRewardsPopup)");
    // The file must agree with the screen, or the next start would return the 500 coins once more.
    EXPECT_FALSE(Saved()->eventData.wheelStop.IsOwed());
    EXPECT_EQ(Saved()->progressData.Coins(), 1000);
}

TEST_F(WheelTest, AStopOnAPrizeThatNamesNoGiftGivesBackItsCoins)
{
    // Unlike a list that is too short, the entry for sector 1 exists here and only its gift is
    // null, so a check of the index alone does not catch it.
    for (auto& entry : ResourceManager::GetTurnplateSettings()->AllTurnplateRewardsSettings)
        if (entry.turnplateId == UITurnplateWindow::CoinWheel)
            entry.turnplateStepRewardsData.at(1).rewardNode = nullptr;
    Rig(UITurnplateWindow::CoinWheel, 0, 1);
    OpenCoinWheel();
    Play(R"(tap Turnplate/Panel/Buttons/Stop
            expect owns 500 coins
            wait-for object Turnplate/Panel/Buttons/Stop
            expect owns 1000 coins
            expect not window ShowWatchAdsRewardsPopup)");
    EXPECT_FALSE(Saved()->eventData.wheelStop.IsOwed());
}

TEST_F(WheelTest, ASecondReportOfAWatchedVideoDoesNotStopTheWheelAgain)
{
    Rig(UITurnplateWindow::VideoWheel, 0, 1);
    OpenWheelFromOutOfMoves();
    // The report of a watched video is made by hand, without showing one, so that it can be
    // repeated while the wheel is still stopping.
    Wheel()->ButtonAdvertisementActionCallback(true);
    Play("wait 0.5");
    Wheel()->ButtonAdvertisementActionCallback(true);
    // A second stop would pay 50 coins again and make 1100. The three seconds after the prize
    // leave time for that to happen.
    Play(R"(wait-for window ShowWatchAdsRewardsPopup
            wait 3
            expect owns 1050 coins)");
    EXPECT_EQ(UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>("OutOfMoves")->watchAdsTurnplateTimes, 1);
}

TEST_F(WheelTest, ShortOfCoinsTheCoinWheelOpensTheBankAndKeepsSpinning)
{
    // One coin short of the price of 500, the closest case that must be refused.
    Play("own 499 coins\nswap 3,1 2,1\nwait-for window OutOfMoves");
    Wheel()->SetData(UITurnplateWindow::CoinWheel, 0, {});
    Wheel()->OpenWindow();
    // The price is shown in red, and the tap opens the bank without taking coins. The back key
    // closes the bank alone and leaves the wheel with its stop button.
    Play(R"(wait-for window Turnplate
            expect field Turnplate/Panel/Buttons/Stop/Coins/Price Text.color [1.0,0.0,0.0,1.0]
            tap Turnplate/Panel/Buttons/Stop
            wait-for window BankShopPopup
            expect owns 499 coins
            back
            wait-for closed BankShopPopup
            expect object Turnplate/Panel/Buttons/Stop)");
    // The refused payment must not leave the wheel marked as spinning.
    EXPECT_FALSE(Wheel()->IsSpinning());
}

TEST_F(WheelTest, ThePlayerBelowAKitchenBoostersLevelIsPaidItsStandInOnTheCoinWheel)
{
    // Level 1 is below the level of both kitchen boosters. The prizes are worked out in SetData,
    // so the level has to be set before it.
    GameController::GetProgress().MaxMatch3Level = 1;
    Wheel()->SetData(UITurnplateWindow::CoinWheel, 0, {});
    const auto settings = ResourceManager::GetTurnplateSettings();
    const auto& prizes = Wheel()->Prizes();
    ASSERT_EQ(prizes.size(), settings->GetTurnplateStepRewardsListById(UITurnplateWindow::CoinWheel)->size());
    for (const auto& prize : prizes) {
        EXPECT_NE(prize.rewardNode->rewardType, RewardType::PastryBag);
        EXPECT_NE(prize.rewardNode->rewardType, RewardType::CakeSpade);
    }
    // Pointers are compared, so the prize must be the very node held in the settings and not one
    // that looks alike.
    EXPECT_EQ(prizes[2].rewardNode, settings->compensationOfPastryBag.rewardNode);
    EXPECT_EQ(prizes[5].rewardNode, settings->compensationOfCakeSpade.rewardNode);
    GameController::GetProgress().MaxMatch3Level = 200;
    // The change of level shows only after the prizes are worked out anew.
    Wheel()->SetData(UITurnplateWindow::CoinWheel, 0, {});
    EXPECT_EQ(Wheel()->Prizes()[2].rewardNode->rewardType, RewardType::PastryBag);
}

TEST_F(WheelTest, AMissingWheelOrStepLeavesNothingToDrawAndTheWindowCanBeClosed)
{
    Play("swap 3,1 2,1\nwait-for window OutOfMoves");
    // The settings have no wheel 7 and no step 9. The prizes are then empty, and the window must
    // still open and close.
    Wheel()->SetData(7, 9, {});
    EXPECT_TRUE(Wheel()->Prizes().empty());
    Wheel()->OpenWindow();
    Play("wait-for window Turnplate\ntap Turnplate/Panel/Close\nwait-for closed Turnplate\nexpect window OutOfMoves");
}

TEST_F(WheelTest, TheCooldownCountsDownInPlaceOfTheStopButtonUntilAVideoMayBeWatchedAgain)
{
    OpenWheelFromOutOfMoves();
    const auto ads = AdvertisementManager::Instance();
    // Row gives a const item, so the cast is needed to shorten the wait to five seconds.
    auto& rules = const_cast<AdvertisementSettingsItem&>(ads->settings->Row(PlayType::OnOutOfMoves));
    rules.time = 5;
    // Earlier videos of this kind are removed, so the one record added next, with the present
    // time, alone decides the wait.
    std::erase_if(ads->advertisements, [](const auto& record) { return record.playType == PlayType::OnOutOfMoves; });
    ads->advertisements.push_back({PlayType::OnOutOfMoves, DateTimeUtils::GetCurrentTime()});
    Wheel()->UpdateWatchAdCountDownText();
    // After 1.5 of the 5 seconds 3.5 are left, and the label shows 4. After 6 seconds in all the
    // wait is over and the button takes the label's place again.
    Play(R"(wait 1.5
            expect object Turnplate/Panel/Countdown
            expect not object Turnplate/Panel/Buttons/Stop
            expect text 00:00:04 Turnplate/Panel/Countdown/Label
            wait 4.5
            expect object Turnplate/Panel/Buttons/Stop
            expect not object Turnplate/Panel/Countdown)");
}

TEST_F(WheelTest, APegClicksAtMostOnceInEightTenthsOfASecond)
{
    const Ref<ChunkPoint> peg = SceneObject::Create("Peg")->AddComponent<ChunkPoint>();
    Play("frames 1");
    // Throws away the sounds played so far, so that the first count starts from nothing.
    engine::PlayedSounds::Take();
    // Take empties the list as it reads it, so each count covers only the time since the one
    // before.
    const auto clicks = [] { return std::ranges::count(engine::PlayedSounds::Take(), std::string("demo")); };
    peg->OnCollisionEnter();
    Play("wait 0.5");
    peg->OnCollisionEnter();
    EXPECT_EQ(clicks(), 1);
    Play("wait 0.5");
    // This touch comes a full second after the first click and only half a second after the silent
    // one. It clicks, so a silent touch does not start the wait again.
    peg->OnCollisionEnter();
    EXPECT_EQ(clicks(), 1);
}

} // namespace
