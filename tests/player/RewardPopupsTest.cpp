/*
 * Opens the town's reward popups over a staged town and checks what they pay, what they show and
 * whom they tell. A test usually fills a popup with SetData, opens it, lets game time run for the
 * animations, then taps or presses the back key and waits for the window to close. The balance and
 * the text of the coin counter are checked separately, because coins can be paid well before they
 * are seen to land. The fixture keeps the balance from the start and a count of callbacks, which
 * the tests compare with what was expected.
 */
#include "content/ResourceManager.h"
#include "core/NumberTexts.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Strings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "player/BoosterType.h"
#include "player/ProgressData.h"
#include "player/SoftCurrencyType.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"
#include "player/gifts/WeightedGifts.h"
#include "player/gifts/WeightedGiftsPack.h"
#include "player/popups/GiftPlate.h"
#include "player/popups/UIAnimatedGift.h"
#include "player/popups/UIBagItem.h"
#include "player/popups/UIBagWindow.h"
#include "player/popups/UIBaseGift.h"
#include "player/popups/UIChapterCompletedRewardPopup.h"
#include "player/popups/UIDayCompletedRewardPopup.h"
#include "player/popups/UIFlyToolPopup.h"
#include "player/popups/UIMissingForNDaysPopup.h"
#include "player/popups/UIMultiRewardPopup.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/popups/UIPackRewardPopup.h"
#include "player/popups/UIRewardItem.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "player/popups/UITresureFlyPopup.h"
#include "player/rewards/BaseReward.h"
#include "player/rewards/RewardType.h"
#include "player/rewards/Rewards.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "shop/ads/PlayType.h"
#include "social/mail/Mail.h"
#include "social/mail/MailRewards.h"
#include "support/WindowTest.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"

#include <functional>

using namespace engine;

namespace {

class RewardPopupsTest : public WindowTest {
protected:
    static GameController& Game() { return *GameController::Instance(); }
    // Measured from startCoins, so a test that loops over cases either multiplies the expected sum
    // or sets startCoins again for each case.
    int CoinsWon() const { return Game().GetCoins() - startCoins; }
    // Gives a callback that counts its runs, so one that is run twice shows up as well as one that
    // is missed. It holds the fixture by pointer and must not outlive it.
    Action Counting()
    {
        return [this] { ++callbacks; };
    }
    // The text on the counter, which may trail the real balance while coins are still flying to
    // it.
    static std::string CounterText() { return SceneObjectExtensions::GetCoinsOnGameUI()->text->GetText(); }
    static void RunUntilClosed(Ref<UIBaseWindow> window)
    {
        // A failed ASSERT leaves this helper alone; the calling test carries on with its next
        // line.
        ASSERT_TRUE(RunUntil([=] { return window->IsWindowCompletelyClosed(); }, 10));
    }

    /// 300 coins twice, a rocket and an hour of lives.
    Ref<UIOpenGiftBoxPopup> DropBox(GiftBoxSize size = GiftBoxSize::Big)
    {
        // The size is written into the pack the game itself holds, so it stays there until the
        // next call sets another.
        const auto pack = Game().AllScrapsGiftsPacks()->GetPack("RndDailyBonusDay7");
        pack->giftBoxSize = size;
        const auto popup = manager->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
        // The gifts are handed over already drawn, which keeps the sums fixed: the same 300 coins
        // twice make 600 on each box.
        popup->SetData(
            {.GiftsPack = pack},
            {pack->currencyLists[0], pack->currencyLists[0], pack->boosterLists[0], pack->unlimitedLivesLists[0]},
            Counting(), true, false);
        popup->OpenPopup();
        // Gives the box time to arrive before a test taps it.
        RunSeconds(1.5);
        return popup;
    }

    // Members are set up in this order: the town is staged first and the balance is read after it.
    Ref<UIGameWindow> town = gametool::StageTownScreen();
    int startCoins = Game().GetCoins();
    int callbacks = 0;
};

TEST_F(RewardPopupsTest, ABoxOfAnySizePaysOnceAndItsCoinsReachTheCounter)
{
    // Runs through the sizes by number, so it relies on them being consecutive from 0 with
    // ClanTour as the last.
    for (int size = 0; size <= static_cast<int>(GiftBoxSize::ClanTour); ++size) {
        const auto popup = DropBox(static_cast<GiftBoxSize>(size));
        EXPECT_FALSE(UIOpenGiftBoxPopup::close);
        // The second tap must not open or pay the box again.
        popup->OnClickOpenBoxButton();
        popup->OnClickOpenBoxButton();
        // Only the big box opens with its grand effect.
        const bool big = size == static_cast<int>(GiftBoxSize::Big);
        EXPECT_EQ(popup->Owner()->FindDescendant("Grand")->IsActive(), big) << size;
        EXPECT_EQ(popup->Owner()->FindDescendant("Plain")->IsActive(), !big) << size;
        RunSeconds(4);
        // The balance is not reset between boxes, so the sum grows: 600 after the first, 1200
        // after the second, 1800 after the third.
        EXPECT_EQ(CoinsWon(), 600 * (size + 1));
        const auto items = popup->Owner()->GetComponentsInChildren<UIBaseGift>();
        // Four gifts make three items, because the two lots of 300 coins are shown as a single
        // ×600.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0]->TMPText->GetText(), "×600");
        EXPECT_EQ(items[2]->TMPText->GetText(), "1h");
        // A double tap on closing must still give one callback and one flight of coins.
        popup->OnClickClosedButton();
        popup->OnClickClosedButton();
        RunUntilClosed(popup);
        // Leaves time for the last coins to land, after which the counter must match the balance.
        RunSeconds(1);
        EXPECT_EQ(CounterText(), NumberTexts::Amount(Game().GetCoins()));
        EXPECT_EQ(Game().GetBoosterCount(BoosterType::Bomb_H), size + 1);
        EXPECT_EQ(callbacks, size + 1);
    }
}

TEST_F(RewardPopupsTest, ABoxShowsWhatItPaysAndADoubledOneDoublesAllButTheLivesItAloneBrings)
{
    // Builds a weighted gift with a certain outcome: the lowest and highest draw are equal, so the
    // drawn amount is known and can differ from the plain value. OnAfterRead comes last, once the
    // fields it may work from are set.
    const auto make = [](auto gift, RewardType kind, int value, int drawn) {
        gift->rewardType = kind;
        gift->value = value;
        gift->_minValue = gift->_maxValue = drawn;
        gift->OnAfterRead();
        return gift;
    };
    for (const bool doubled : {false, true}) {
        // Worth 1 by its plain value but drawn as 3, so the test can tell which number is shown
        // and paid: x3, or x6 when doubled.
        const auto bag = make(std::make_shared<WeightedBoosterGift>(), RewardType::PastryBag, 1, 3);
        bag->valueType = BoosterType::PastryBag;
        // Plain value 2, drawn value 5. A doubled box brings 2 hearts, neither 4 nor 5, and a
        // plain box brings none.
        const auto hearts = make(std::make_shared<WeightedLivesNode>(), RewardType::LivesRefill, 2, 5);
        const auto coins = Game().AllScrapsGiftsPacks()->GetPack("RndDailyBonusDay7")->currencyLists[0];
        // Makes room for the hearts, so that a gain is not hidden by a full set.
        for (int spent = 0; spent < 3; ++spent)
            Game().RemoveOneHeart();
        const int bagsBefore = Game().GetBoosterCount(BoosterType::PastryBag);
        const int heartsBefore = Game().GetHearts();
        // Taken again on each pass, so CoinsWon covers this box alone.
        startCoins = Game().GetCoins();

        const auto popup = manager->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
        popup->SetData({}, {coins, bag, hearts}, Counting(), true, true);
        popup->OpenPopup();
        RunSeconds(1.5);
        // The doubling has to be granted before the tap that opens the box.
        if (doubled)
            popup->ButtonChestAdx2AdvertisementActionCallback(true);
        popup->OnClickOpenBoxButton();
        RunSeconds(4);

        std::vector<std::string> texts;
        for (const Ref<UIBaseGift>& item : popup->Owner()->GetComponentsInChildren<UIBaseGift>())
            texts.push_back(item->TMPText->GetText());
        using Texts = std::vector<std::string>;
        // The plain box has no item for lives at all, so the lists differ in length as well as in
        // amounts.
        EXPECT_EQ(texts, (doubled ? Texts{"×600", "x6", "x2"} : Texts{"×300", "x3"}));
        EXPECT_EQ(CoinsWon(), doubled ? 600 : 300);
        EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag) - bagsBefore, doubled ? 6 : 3);
        EXPECT_EQ(Game().GetHearts() - heartsBefore, doubled ? 2 : 0);
        // Drawing 3 and doubling to 6 must leave the gift's own value alone, since the same gift
        // object could be used again.
        EXPECT_EQ(bag->Value(), 1);
        popup->TryCloseWindowByEscapeButton();
        RunUntilClosed(popup);
        // Checked a second time because closing the window must not pay the bags again.
        EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag) - bagsBefore, doubled ? 6 : 3);
    }
}

TEST_F(RewardPopupsTest, TheBackKeyAtAnyMomentPaysABoxExactlyOnce)
{
    int boxes = 0;
    // The last case presses the back key while the coins fly to the counter.
    for (const double secondsAfterTap : {-1.0, 0.5, 1.6, 4.0, 4.5}) {
        const auto popup = DropBox();
        if (secondsAfterTap > 0) {
            popup->OnClickOpenBoxButton();
            RunSeconds(std::min(secondsAfterTap, 4.0));
        }
        if (secondsAfterTap > 4) {
            popup->OnClickClosedButton();
            RunSeconds(secondsAfterTap - 4);
        }
        popup->TryCloseWindowByEscapeButton();
        RunSeconds(3);
        // The count goes up inside the expectation, and the next line uses the new value. Over the
        // five cases the sum climbs from 600 to 3000.
        EXPECT_EQ(CoinsWon(), 600 * ++boxes);
        EXPECT_EQ(callbacks, boxes);
        // The flag is false while a box is open, as the first test checks, and must be true again
        // after every way out.
        EXPECT_TRUE(UIOpenGiftBoxPopup::close);
        EXPECT_EQ(CounterText(), NumberTexts::Amount(Game().GetCoins()));
    }
}

TEST_F(RewardPopupsTest, AnAwardAlwaysReachesItsTapAndRunsEveryCallback)
{
    using Rewards = std::vector<std::shared_ptr<BaseReward>>;
    const auto make = BaseReward::CreateRewardByType;
    const auto popup = manager->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    int expected = 0;
    // No reward, a single one and several at once: the popup must get as far as its tap even when
    // it has nothing to show.
    for (const Rewards& rewards :
         {Rewards{}, Rewards{make(RewardType::Timed_Lives, 3600)},
          Rewards{make(RewardType::Coins, 25), std::make_shared<BoosterReward>(BoosterType::Bomb_H_V, 1),
                  make(RewardType::PastryBag, 1), make(RewardType::Timed_SquareBomb, 5)}}) {
        // Filled twice before it opens. The second call must not drop the callback given by the
        // first, so both have to run.
        popup->SetData({}, {}, {}, {}, Counting());
        popup->SetData(rewards, OpenBoxTitleType::reward, GiftBoxSpineType::RedBoxSpine, {}, Counting());
        popup->OpenPopup();
        RunSeconds(4);
        // A second tap, and then the back key during the closing, must not run the callbacks
        // again.
        popup->CloseWindowAction();
        popup->CloseWindowAction();
        RunSeconds(0.5);
        popup->TryCloseWindowByEscapeButton();
        RunUntilClosed(popup);
        RunSeconds(2);
        // Two callbacks for each opening, so the count goes 2, 4, 6.
        EXPECT_EQ(callbacks, expected += 2);
        // The award must have left the queue, however it was closed.
        EXPECT_EQ(manager->WindowCountInQueue(), 1);
        // The popup shows rewards but does not pay them. Even after the case with 25 coins the
        // counter must end on the unchanged balance.
        EXPECT_EQ(CounterText(), NumberTexts::Amount(startCoins));
    }
}

TEST_F(RewardPopupsTest, CoinsBoughtWhileTheBoosterShopIsOpenOverTheTownReachTheTownsCounter)
{
    const auto shop = manager->GetWindow<UIBuyBoosterWindow>(UIConstants::WINDOW_BUY_BOOSTER);
    shop->SetData("match3", "match3_hammer", BoosterType::WoodenSpoon, 500);
    shop->OpenPopup();
    // The shop has to be fully open first, so that the award really appears above another window
    // and not straight over the town.
    ASSERT_TRUE(RunUntil([&] { return shop->IsWindowCompletelyOpen(); }, 5));
    const auto popup = manager->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    // The coins are added before the popup opens; it has just to bring them to the counter.
    Game().AddCoins(1500);
    popup->SetData({BaseReward::CreateRewardByType(RewardType::Coins, 1500)}, OpenBoxTitleType::thankyou,
                   GiftBoxSpineType::RedBoxSpine, {}, Counting());
    popup->OpenPopup();
    RunSeconds(4);
    popup->CloseWindowAction();
    RunUntilClosed(popup);
    RunSeconds(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(CounterText(), NumberTexts::Amount(startCoins + 1500));
}

TEST_F(RewardPopupsTest, CoinsPaidBeforeTheAwardCountUpToTheBalanceAndNotPastIt)
{
    const auto popup = manager->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    // Paid in advance, so the balance already holds the 300 that the popup is about to show.
    Game().AddCoins(300);
    popup->SetData({BaseReward::CreateRewardByType(RewardType::Coins, 300)}, OpenBoxTitleType::reward,
                   GiftBoxSpineType::BrownBoxSpine, {}, Counting(), "", false, true);
    popup->OpenPopup();
    RunSeconds(4);
    popup->CloseWindowAction();
    std::vector<int> shown;
    // Looks at the counter on every frame for 300 frames, since a value that overshoots and falls
    // back would be missed by a check at the end.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames(1);
        // Amounts are written with no-break spaces between groups of digits, and stoi would stop
        // at the first one, reading 1 300 as 1.
        shown.push_back(std::stoi(engine::Replace(CounterText(), "\u00a0", "")));
    }
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    // The counter must begin at the old balance although the new one is already in place, and must
    // never drop below it.
    EXPECT_EQ(std::ranges::min(shown), startCoins);
    // Counting the 300 a second time on top of the paid balance would show here as startCoins +
    // 600.
    EXPECT_EQ(std::ranges::max(shown), startCoins + 300);
    EXPECT_EQ(shown.back(), startCoins + 300);
    EXPECT_EQ(CoinsWon(), 300);
}

TEST_F(RewardPopupsTest, CoinsFlownToTheTownsCounterLeaveItsTopBarAsTheTownWantsIt)
{
    const Ref<UITweenMoveAnimation> bar = town->Owner()->Find("Hud/Top")->GetComponent<UITweenMoveAnimation>();
    // The return type is spelled out so that this lambda and the ones made by box both give the
    // window type that Case::open expects.
    const auto video = [&]() -> Ref<UIBaseWindow> {
        const auto popup = manager->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
        popup->SetData(PlayType::OnMapSceneRandomRewards, 3, false, Counting());
        popup->OpenPopup();
        RunSeconds(1);
        popup->OnClickTapToContinue();
        return popup;
    };
    const auto box = [&](bool hideTown) {
        // hideTown is copied because it is a parameter of the outer lambda and is gone by the time
        // the inner one runs; the rest outlives the calls and is held by reference.
        return [&, hideTown]() -> Ref<UIBaseWindow> {
            const auto pack = Game().AllScrapsGiftsPacks()->GetPack("RndDailyBonusDay7");
            const auto popup = manager->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
            popup->SetData({.GiftsPack = pack}, {pack->currencyLists[0]}, Counting(), hideTown, false);
            popup->OpenPopup();
            RunSeconds(1.5);
            popup->OnClickOpenBoxButton();
            RunSeconds(4);
            popup->OnClickClosedButton();
            return popup;
        };
    };
    // One popup to open over the town, with the state of the top bar set beforehand and the state
    // it must be left in.
    struct Case {
        const char* name;
        std::function<Ref<UIBaseWindow>()> open;
        bool shownBefore;
        bool shownAfter;
    };
    // A box that hides the town shows it again; otherwise the bar is left as the popup found it.
    for (const auto& [name, open, shownBefore, shownAfter] :
         {Case{"video over a bare town", video, false, false}, Case{"video over the town", video, true, true},
          Case{"box over a bare town", box(false), false, false},
          Case{"box that hides the town", box(true), false, true}}) {
        // Set at once and without animation, so the popup finds the bar in a settled state.
        shownBefore ? town->ShowTopElementsImmediate() : town->HideTopElementsImmediate();
        const Ref<UIBaseWindow> popup = open();
        // The coins fly to the bar's counter, so it is out for the flight.
        EXPECT_TRUE(RunUntil([&] { return bar->isElementShown; }, 5)) << name;
        RunUntilClosed(popup);
        RunSeconds(1);
        // Checked a second after the window has closed, so that a bar still on its way in or out
        // has time to settle.
        EXPECT_EQ(bar->isElementShown, shownAfter) << name;
    }
}

TEST_F(RewardPopupsTest, AnAwardOverATabAClansCardOrTheLevelWindowLeavesTheTopBarOutOfView)
{
    const Ref<UITweenMoveAnimation> bar = town->Owner()->Find("Hud/Top")->GetComponent<UITweenMoveAnimation>();
    // A bare window with just a name stands in for the clan's card: what matters here is that
    // something covers the town.
    const auto clanCard = Build(R"({"UIBaseWindow": {"nameId": "ClanInfoPopup"}})")->GetComponent<UIBaseWindow>();
    manager->AddWindow(clanCard);
    const auto settings = manager->GetWindow<UIBaseWindow>(UIConstants::WINDOW_SETTINGS);
    const auto levelWindow = manager->GetWindow<UIBaseWindow>(UIConstants::WINDOW_MATCH3TASK);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(levelWindow);
    struct Case {
        const char* name;
        // Puts one window over the town, or nothing for the bare town.
        std::function<void()> cover;
        bool shownAfter;
    };
    const Case cases[] = {
        {"the bare town", [] {}, true},
        {"the settings tab", [&] { town->OnClickBottomSettings(); }, false},
        {"a clan's card over the town", [&] { clanCard->OpenWindow(); }, false},
        {"the level window", [&] { town->OnStartMatch3ButtonClick(); }, false},
    };
    // Four covers, each closed once by waiting and once by the back key, make eight rounds.
    for (const auto& [name, cover, shownAfter] : cases) {
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (backKey ? ", closed by the back key" : ""));
            // Goes back to the map first, so each round starts from the same view whatever the one
            // before it opened.
            town->OnClickMapButton();
            RunSeconds(1);
            cover();
            RunSeconds(1);
            const auto popup = manager->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
            popup->SetData({BaseReward::CreateRewardByType(RewardType::Coins, 50)}, OpenBoxTitleType::reward,
                           GiftBoxSpineType::BrownBoxSpine, {}, Counting());
            popup->OpenPopup();
            RunSeconds(4);
            popup->CloseWindowAction();
            // The coins fly to the bar's counter, so it is out for the flight.
            ASSERT_TRUE(RunUntil([&] { return bar->isElementShown; }, 5));
            if (backKey) {
                // Presses the back key shortly after the bar has come out, to catch the popup in
                // the middle of the flight.
                RunSeconds(0.3);
                popup->TryCloseWindowByEscapeButton();
            }
            RunUntilClosed(popup);
            RunSeconds(1);
            // The bar comes out for the coins in every round but may stay out just for the bare
            // town; over a cover it has to go away again.
            EXPECT_EQ(bar->isElementShown, shownAfter);
            // Closes all three whichever was opened, so that no cover is left over for the next
            // round.
            for (const Ref<UIBaseWindow>& window : {settings, clanCard, levelWindow})
                window->CloseWindow();
            RunSeconds(1);
        }
    }
}

TEST_F(RewardPopupsTest, AVideoRewardIsSavedAsItIsPaid)
{
    const auto popup = manager->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
    popup->SetData(PlayType::OnMapSceneRandomRewards, 3, false, Counting());
    popup->OpenPopup();
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    // No game time runs between the opening and this read, so the 75 coins can be in the save just
    // if opening the popup both paid and saved them.
    local.ClearSave();
    const auto saved = local.GetLocalSaves();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->progressData.GetCurrency(SoftCurrencyType::Coins), startCoins + 75);
}

TEST_F(RewardPopupsTest, StoryRewardsArePaidAndReportedOncePerOpening)
{
    const auto day = manager->GetWindow<UIDayCompletedRewardPopup>(UIConstants::POPUP_DAY_COMPLETE);
    const auto chapter = manager->GetWindow<UIChapterCompletedRewardPopup>(UIConstants::POPUP_CHAPTER_COMPLETE);
    day->day = 1;
    // The same popups are opened again for several chapters, so what one opening paid or reported
    // must not hold back the next. An unknown chapter pays nothing but still has to report.
    const std::tuple<Ref<UIPackRewardPopup>, const char*, int> cases[] = {{day, "chapter1", 150},
                                                                          {day, "unknown", 0},
                                                                          {chapter, "chapter1", 750},
                                                                          {chapter, "unknown", 0},
                                                                          {chapter, "chapter2", 1000}};
    for (const auto& [popup, name, coins] : cases) {
        // Reset with the reports for each case, so the amounts stand alone: 150 for the day, then
        // 0, 750, 0 and 1000.
        startCoins = Game().GetCoins();
        reports.clear();
        popup->chapter = name;
        popup->OpenPopup(Recorder(), false);
        RunSeconds(1);
        // Closed by the back key and then directly, which must still give a single Accepted.
        popup->TryCloseWindowByEscapeButton();
        popup->CloseWindow();
        RunUntilClosed(popup);
        EXPECT_EQ(CoinsWon(), coins) << name;
        EXPECT_EQ(reports, std::vector{PopupCallbackType::Accepted});
    }
}

TEST_F(RewardPopupsTest, AVideoRewardIsPaidOnOpeningEvenWithoutAPicture)
{
    const auto popup = manager->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
    popup->SetData(PlayType::OnMapSceneRandomRewards, 3, false, Counting());
    popup->OpenPopup();
    // Opening it again at once must not pay a second time: the sum stays 75 and does not become
    // 150.
    popup->OpenPopup();
    // Checked before any game time runs, which shows that the payment does not wait for an
    // animation or a tap.
    EXPECT_EQ(CoinsWon(), 75);
    RunSeconds(1);
    popup->OnClickTapToContinue();
    popup->OnClickTapToContinue();
    RunSeconds(0.8);
    // Two taps and a back key all ask for the same closing; the coins, the counter and the one
    // callback below must not be affected.
    popup->TryCloseWindowByEscapeButton();
    RunUntilClosed(popup);
    RunSeconds(2);
    EXPECT_EQ(CoinsWon(), 75);
    EXPECT_EQ(CounterText(), NumberTexts::Amount(startCoins + 75));
    EXPECT_EQ(callbacks, 1);

    const auto prize = std::make_shared<BoosterGiftNode>();
    prize->valueType = BoosterType::Timed_Rainbow;
    prize->value = 3600;
    // No picture goes by this name. The prize must be paid all the same, so the effect is checked
    // right after opening.
    prize->prefabName = "unknown";
    popup->SetTurnplateData({"Booster", prize}, {});
    popup->OpenPopup();
    EXPECT_TRUE(Game().IsInfiniteTimeRainbow());
}

TEST_F(RewardPopupsTest, AReturningPlayerGetsTheOneGiftThatWasPicked)
{
    const auto popup = manager->GetWindow<UIMissingForNDaysPopup>(UIConstants::POPUP_MISSING_N_DAYS);
    popup->rewardDay = 7;
    popup->OpenPopup(Recorder(), false);
    RunSeconds(1);
    const Ref<UIAnimatedGift> picked = popup->Gifts().at(1);
    // The gift in the second place is given the pack's first content, the coins, so the sum to
    // expect is known whatever the popup had assigned.
    picked->Origin = popup->GiftsPack()->GetGift(0);
    picked->OnGiftClick();
    // Picking one gift locks the others, which is what keeps a player from taking two.
    EXPECT_FALSE(popup->Gifts().at(0)->giftButton->interactable);
    // The back key comes right after the pick, before the gift has finished opening, and must
    // neither lose the 400 coins nor pay them twice.
    popup->TryCloseWindowByEscapeButton();
    RunSeconds(4);
    EXPECT_EQ(CoinsWon(), 400);
    EXPECT_EQ(reports, std::vector{PopupCallbackType::None});
    // The picture of the gift must be gone once everything has run its course.
    EXPECT_FALSE(picked->gift);
}

TEST_F(RewardPopupsTest, AnOpenedGiftTellsItsOwnerAndThenFliesToItsCounter)
{
    const auto popup = manager->GetWindow<UIMissingForNDaysPopup>(UIConstants::POPUP_MISSING_N_DAYS);
    popup->rewardDay = 7;
    popup->OpenPopup(Recorder(), false);
    RunSeconds(1);
    const Ref<SceneObject> coins = SceneObjectExtensions::GetItemOnGameUI(SoftCurrencyType::Coins);
    const Ref<SceneObject> hearts = SceneObjectExtensions::GetHeartIconOnGameUI();
    // The first gift flies to the coin counter and the second to the heart icon, so both kinds of
    // landing place are covered.
    for (const auto& [index, target] : {std::pair{0, coins}, {1, hearts}}) {
        const Ref<UIAnimatedGift> present = popup->Gifts().at(index);
        present->Origin = popup->GiftsPack()->GetGift(index);
        present->Clear();
        present->Spawn();
        // A second Spawn must not put another picture next to the first.
        present->Spawn();
        EXPECT_EQ(present->Owner()->GetComponentsInChildren<UIBaseGift>().size(), 1u);
        Ref<SceneObject> view;
        // Takes hold of the picture at the moment the owner is told, so that the flight after it
        // can be followed.
        present->callback = [&](UIAnimatedGift& taken) { view = taken.gift->Owner(); };
        present->OnGiftClick();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(view); }, 3));
        // The owner hears of it before the flight, which takes 0.766 s.
        RunSeconds(0.7);
        ASSERT_TRUE(view);
        Vec3 landing{};
        // Ten more frames reach about 0.87 s, past the end at 0.766 s. The position is kept from
        // the last frame on which the picture existed, because it cannot be asked for once the
        // picture is destroyed.
        for (int frame = 0; frame < 10 && view; ++frame, RunSeconds(1.0 / 60))
            landing = view->WorldPosition();
        EXPECT_FALSE(view);
        EXPECT_LT(glm::distance(landing, target->WorldPosition()), 0.05f) << index;
        present->Clear();
    }
}

TEST_F(RewardPopupsTest, TheBagClosesUpItsFilledSlots)
{
    Game().AddBooster(BoosterType::Bomb_V, 2);
    Game().AddBooster(BoosterType::PastryBag, 5);
    const auto bag = manager->GetWindow<UIBagWindow>("BagWindow");
    bag->OpenWindow();
    const auto slots = bag->Owner()->GetComponentsInChildren<UIBagItem>();
    // Only the two boosters the player has take up a slot, one after the other, however far apart
    // their types are.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->count->GetText(), "x2");
    EXPECT_EQ(slots[1]->boosterType, BoosterType::PastryBag);
    EXPECT_TRUE(slots[1]->shadow->Child(1)->IsActive());
    EXPECT_FALSE(slots[1]->shadow->Child(2)->IsActive());

    const Ref<SceneObject> props = bag->Owner()->FindDescendant("Props");
    // The wider case comes first, so the second also proves that the bag narrows again and hides
    // the three slots it no longer needs.
    for (const auto& [count, width, x] : {std::tuple{6, 1620.f, -520.f}, {3, 1100.f, 0.f}}) {
        GameController::GetProgress().PropCount = count;
        // The window is opened again for each count, because the row is laid out anew on opening.
        bag->OpenWindow();
        EXPECT_EQ(RectTransform::Of(props).SizeDelta().x, width);
        EXPECT_EQ(RectTransform::Of(props).AnchoredPosition().x, x);
        EXPECT_EQ(std::ranges::count_if(props->Children(), [](const auto& slot) { return slot->IsActive(); }), count);
    }
}

TEST_F(RewardPopupsTest, AFlightShrinksAtOnceMovesLaterFadesAndLandsOnce)
{
    const auto flight = manager->GetWindow<UIFlyToolPopup>(UIFlyToolPopup::NameId);
    const Ref<SceneObject> spoon = ResourceManager::GetRewardObject("effectwoodenspoon");
    const Ref<Graphic> look = spoon->GetComponentInChildren<Graphic>();
    // Taken before the flight starts, as the picture's full strength to compare the fading with.
    const float opaque = look->Alpha();
    const Vec3 start = town->RewardItemStartPointObj->WorldPosition();
    flight->SetData(spoon, town->RewardItemStartPointObj, town->LevelButtonHitPoint, Counting(), true);
    flight->OpenPopup();
    // At 0.25 s the picture is already smaller but has neither moved nor faded.
    RunSeconds(0.25);
    EXPECT_LT(spoon->LocalScale().x, 1);
    EXPECT_LT(glm::distance(spoon->WorldPosition(), start), 1e-3f);
    EXPECT_EQ(look->Alpha(), opaque);
    // At 0.7 s it is on its way and partly faded.
    RunSeconds(0.45);
    EXPECT_GT(glm::distance(spoon->WorldPosition(), start), 1e-3f);
    EXPECT_GT(look->Alpha(), 0);
    EXPECT_LT(look->Alpha(), opaque);
    // At 0.9 s it cannot be seen any more, yet the callback has still to come: fading out is not
    // the landing.
    RunSeconds(0.2);
    EXPECT_EQ(look->Alpha(), 0);
    EXPECT_EQ(callbacks, 0);
    // At 1.1 s it has landed: the callback has run once and the picture is destroyed.
    RunSeconds(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(spoon);
    RunUntilClosed(flight);
}

TEST_F(RewardPopupsTest, TheTreasureShowsOneToThreeWinsAndClosesByItself)
{
    const auto popup = manager->GetWindow<UITresureFlyPopup>("TresureFlyPopup");
    const Ref<SceneObject> root = popup->Owner();
    // Five wins use the skin for three, so higher counts stop there. One win puts the lighting in
    // the middle, more than one on the left.
    for (const auto& [wins, skin, lightingPlace] : {std::tuple{1, "1", "Middle"}, {2, "2", "Left"}, {5, "3", "Left"}}) {
        popup->OpenPopup(wins);
        EXPECT_EQ(root->GetComponentInChildren<Skeleton>()->Skin(), skin);
        EXPECT_EQ(root->FindDescendant("Lighting")->Parent()->Name(), lightingPlace);
        EXPECT_EQ(root->FindDescendant("Move")->Parent()->Name(), "Middle");
        // Nothing is tapped, so the wait succeeds just if the popup closes on its own.
        RunUntilClosed(popup);
    }
}

TEST_F(RewardPopupsTest, AMailLaysOutItsRewardsWithAPlusBetweenNeighbours)
{
    const auto popup = manager->GetWindow<UIMultiRewardPopup>("MultiRewardPopup");
    const auto mail = std::make_shared<Mail>("Sample");
    // Counts the direct children of the row by name, leaving out anything deeper inside the
    // rewards.
    const auto count = [&](const char* name) {
        int found = 0;
        for (const Ref<SceneObject>& child : popup->Owner()->FindDescendant("Row")->Children())
            found += child->Name() == name;
        return found;
    };
    mail->SetRewards({std::make_shared<CoinsMailReward>(250),
                      std::make_shared<BoosterMailReward>(BoosterType::Bomb_H, 1),
                      std::make_shared<BoosterMailReward>(BoosterType::PastryBag, 3)});
    popup->OpenMailPopup(mail, {});
    RunSeconds(0.1);
    // Three rewards have two gaps, so two pluses and none at the ends.
    EXPECT_EQ(count("DayCompletePlus"), 2);
    const auto items = popup->Owner()->GetComponentsInChildren<UIRewardItem>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->textElement->GetText(), "250");
    // A single booster hides its number, while coins show their amount.
    EXPECT_FALSE(items[1]->textElement->Owner()->IsActive());

    // The first reward is copied into the new list before SetRewards replaces the old one.
    mail->SetRewards({mail->Rewards().front()});
    // The popup is still open, so this has to lay the row out again and leave none of the old
    // rewards or pluses behind.
    popup->SetMail(mail);
    RunSeconds(0.1);
    EXPECT_EQ(count("DayCompletePlus"), 0);
    EXPECT_EQ(popup->Owner()->GetComponentsInChildren<UIRewardItem>().size(), 1u);
}

TEST_F(RewardPopupsTest, ThePlateLetsItsThreeAwardsOutAndFliesAway)
{
    const Ref<SceneObject> stage =
        Instantiate(ResourceManager::GetResource<SceneObject>("rewards/GiftPlate"), manager->windowsRoot);
    RunSeconds(0.1);
    const Ref<SceneObject> plate = stage->FindDescendant("Plate");
    plate->GetComponent<gift>()->PlateAnimation();
    // After one second the plate must have come to rest; after five more it must have left through
    // its exit.
    RunSeconds(1);
    EXPECT_LT(glm::distance(plate->WorldPosition(), stage->FindDescendant("Rest")->WorldPosition()), 1e-2f);
    RunSeconds(5);
    EXPECT_LT(glm::distance(plate->WorldPosition(), stage->FindDescendant("Exit")->WorldPosition()), 1e-2f);
    // Each award has an end point of its own and shrinks to 0.8 of its size on the way there.
    for (const auto& [award, end] : {std::pair{"One", "End1"}, {"Two", "End2"}, {"Three", "End3"}}) {
        const Ref<SceneObject> object = stage->FindDescendant(award);
        EXPECT_LT(glm::distance(object->WorldPosition(), stage->FindDescendant(end)->WorldPosition()), 1e-2f) << award;
        EXPECT_NEAR(object->LocalScale().x, 0.8f, 1e-4f) << award;
    }
    // Measured in local coordinates: the cover ends 12 units above its parent's origin.
    EXPECT_LT(glm::distance(stage->FindDescendant("Cover")->LocalPosition(), Vec3(0, 12, 0)), 1e-2f);
}

} // namespace
