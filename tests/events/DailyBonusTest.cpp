/*
 * Runs the daily bonus from the return to town, through the calendar and the gift box, to the save
 * on disk, with a virtual clock in place of real days. The fixture opens the feature and stages
 * the town, and ComeBack then plays one whole visit: ask whether a box is due, refresh, wait for
 * the box, close it, close the calendar. The controller's day, index and lastTime are the shared
 * state, and tests that need a certain point of the circle write them before the refresh. Windows
 * are looked up by name after the refresh, because the box window does not exist until the
 * calendar hands it over.
 */
#include "events/daily/DailyBonusController.h"

#include "analytics/TrackData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Clock.h"
#include "engine/ui/Text.h"
#include "events/daily/DailyBonusBoardBuilding.h"
#include "events/daily/UIDailyBonusPopup.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/WeightedGifts.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/KilledChild.h"
#include "support/PlayerTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

class DailyBonusTest : public PlayerTest {
protected:
    DailyBonusTest()
    {
        // The virtual clock is set before the first frames run, so the game starts on the morning
        // of the test's own date. The level is one above the setting because a player who stands
        // exactly on it still has the feature closed, as TheFeatureOpensOnlyPastItsLevel checks.
        Clock::UseVirtual(DateTime(2030, 3, 1, 9));
        RunFrames(3);
        gametool::StageTownScreen();
        Progress().MaxMatch3Level = Game().GameSettings()->DailyBonusOpenMatch3Level + 1;
        bonus = DailyBonusController::Instance();
    }

    Ref<UIBaseWindow> Window(const std::string& name) const { return UIMainController::Instance()->GetWindow(name); }
    /// The box window is made once the calendar hands today's box over.
    bool BoxIsOpen() const
    {
        // The lookup gives null until the window has been made, so the pointer is tested first.
        // That lets RunUntil poll this from the first frame after the refresh.
        const Ref<UIBaseWindow> box = Window(UIOpenGiftBoxPopup::NameId);
        return box && box->IsWindowCompletelyOpen();
    }

    /// Comes back to the town as the map entry does, takes today's box if there is one and closes the calendar.
    /// The circle day that was paid, or 0.
    int ComeBack()
    {
        // A second visit on the same day ends here with 0. Callers rely on that: the month test
        // adds a day to its list only when the result is not 0.
        if (!bonus->IsDailyBonusGiftBoxAvaiable())
            return 0;
        bonus->RefreshDailyBonusSystem();
        // A new circle has started afresh by now.
        const size_t before = bonus->index.size();
        // The day is read before the box is closed, since closing it takes the day and the
        // controller may then stand on the next one. The size of index is likewise read after the
        // refresh: after a full circle it would otherwise still count the old circle's days, and
        // the check for one more entry at the end would fail.
        const int day = bonus->day;
        EXPECT_TRUE(RunUntil([&] { return BoxIsOpen(); }, 10));
        EXPECT_TRUE(bonus->IsDailyBonusGiftBoxAvaiable()) << "the day is taken with its gifts";
        // Closing the box is what takes the day: the bonus is still due on the line before and no
        // longer due on the line after. The calendar finishes opening after that, so it is waited
        // for before it is closed.
        Window(UIOpenGiftBoxPopup::NameId).As<UIOpenGiftBoxPopup>()->OnClickClosedButton();
        EXPECT_FALSE(bonus->IsDailyBonusGiftBoxAvaiable());
        const auto calendar = Window("DailyBonusPopup").As<UIDailyBonusPopup>();
        EXPECT_TRUE(RunUntil([&] { return calendar->IsWindowCompletelyOpen(); }, 10));
        RunSeconds(3);
        calendar->OnClickCloseWindow();
        EXPECT_TRUE(RunUntil([&] { return calendar->IsWindowCompletelyClosed(); }, 10));
        EXPECT_EQ(bonus->index.size(), before + 1);
        return day;
    }

    Ref<DailyBonusController> bonus;
};

TEST_F(DailyBonusTest, AMonthOfVisitsPaysTheSevenDaysInOrderAndAGapStartsThemAgain)
{
    // Dates 1 to 7 pay days 1 to 7, and 8 to 11 pay 1 to 4. After the gap, 14 to 20 and 21 to 27
    // pay two full circles and 28 to 30 pay 1 to 3. That makes 28 payments for 28 visited dates,
    // so the second and third win of a date must add nothing.
    std::vector<int> paid;
    for (int date = 1; date <= 30; ++date) {
        // Two days are missed; the others see three wins.
        if (date != 12 && date != 13)
            for (int win = 0; win < 3; ++win)
                if (const int day = ComeBack())
                    paid.push_back(day);
        Clock::Jump(TimeSpan::FromDays(1));
    }
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3};
    EXPECT_EQ(paid, expected);
}

TEST_F(DailyBonusTest, TheCalendarCannotBeClosedWhileTodaysBoxIsOnItsWay)
{
    bonus->IsDailyBonusGiftBoxAvaiable();
    bonus->RefreshDailyBonusSystem();
    const auto calendar = Window("DailyBonusPopup").As<UIDailyBonusPopup>();
    // Both ways of closing, the button and the escape key, are tried 0.3 seconds after the
    // refresh, while the box has yet to appear. The calendar must ignore them and still bring the
    // box up within five seconds.
    RunSeconds(0.3);
    calendar->OnClickCloseWindow();
    calendar->TryCloseWindowByEscapeButton();
    RunSeconds(0.2);
    EXPECT_TRUE(calendar->IsWindowVisible());
    EXPECT_TRUE(RunUntil(
        [&] {
            const Ref<UIBaseWindow> box = Window(UIOpenGiftBoxPopup::NameId);
            return box && box->IsWindowVisible();
        },
        5));
}

TEST_F(DailyBonusTest, ASaveBeforeTheBoxIsOpenedKeepsTodaysBoxDue)
{
    bonus->IsDailyBonusGiftBoxAvaiable();
    bonus->RefreshDailyBonusSystem();
    ASSERT_TRUE(RunUntil([&] { return BoxIsOpen(); }, 10));
    // The game is saved on a focus loss and killed before the box is opened.
    ASSERT_TRUE(Storage().SaveAll());
    // After the restart the controller is asked for again through Instance, as the fixture's bonus
    // was fetched from the game before it. An empty index together with a due box shows that
    // handing the box over does not record the day.
    Restart();
    RunFrames(3);
    EXPECT_TRUE(DailyBonusController::Instance()->IsDailyBonusGiftBoxAvaiable());
    EXPECT_TRUE(DailyBonusController::Instance()->index.empty());
}

TEST_F(DailyBonusTest, TheListIsTheWeekInOrderEachDayWithItsOwnBox)
{
    bonus->IsFueShown = true;
    // Declared before the lambda and filled in after the refresh; the lambda captures it by
    // reference, so days must not be called until the window has been assigned.
    Ref<UIDailyBonusPopup> calendar;
    // Each day of the list as its label and the circle day of its box's pack.
    const auto days = [&] {
        std::vector<std::pair<std::string, int>> shown;
        // Children without the item component and items already marked as destroyed are skipped,
        // so rows left over from a rebuild do not count. The circle day is parsed from the pack
        // name: sizeof counts the closing null, hence the minus one, and "RndDailyBonusDay5" gives
        // 5. A name with no number after that prefix would make stoi throw.
        for (const Ref<SceneObject>& child : calendar->giftListRoot->Children())
            if (const auto item = child->GetComponent<UIDailyBonusGiftBoxItem>(); item && !item->IsDestroyed())
                shown.emplace_back(item->DayTitle->GetText(), std::stoi(item->boxConfigure.GiftsPack->packName.substr(
                                                                  sizeof("RndDailyBonusDay") - 1)));
        return shown;
    };
    // Today is day 4 of the circle: while its box is on its way the list runs from today on, and once it is opened
    // from tomorrow on, past the seventh day; each day holds the box of the circle day after it.
    bonus->day = 4;
    bonus->index = {0, 0, 0};
    bonus->lastTime = 0;
    bonus->IsDailyBonusGiftBoxAvaiable();
    bonus->RefreshDailyBonusSystem();
    RunFrames(1);
    calendar = Window("DailyBonusPopup").As<UIDailyBonusPopup>();
    // A label n holds the box of circle day n % 7 + 1: day 6 holds 7, day 7 holds 1 and day 10
    // holds 4. The labels themselves run on past seven.
    const std::vector<std::pair<std::string, int>> pending{{"Day 4", 5}, {"Day 5", 6}, {"Day 6", 7}, {"Day 7", 1},
                                                           {"Day 8", 2}, {"Day 9", 3}, {"Day 10", 4}};
    EXPECT_EQ(days(), pending);
    EXPECT_TRUE(RunUntil([&] { return BoxIsOpen(); }, 10));
    Window(UIOpenGiftBoxPopup::NameId).As<UIOpenGiftBoxPopup>()->OnClickClosedButton();
    EXPECT_TRUE(RunUntil([&] { return calendar->IsWindowCompletelyOpen(); }, 10));
    RunFrames(1);
    const std::vector<std::pair<std::string, int>> opened{{"Day 5", 6}, {"Day 6", 7},  {"Day 7", 1}, {"Day 8", 2},
                                                          {"Day 9", 3}, {"Day 10", 4}, {"Day 11", 5}};
    EXPECT_EQ(days(), opened);
    // Tomorrow's page shows its day as today's tears away from it, not through it while the window fades in.
    EXPECT_FALSE(calendar->giftTomorrow->DayTitle->Owner()->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return calendar->giftBoxToday->animController->IsPlaying("TearCalendar"); }, 5));
    EXPECT_TRUE(calendar->giftTomorrow->DayTitle->Owner()->IsActiveSelf());
    RunSeconds(3);
    EXPECT_TRUE(calendar->giftTomorrow->DayTitle->Owner()->IsActiveSelf());
}

TEST_F(DailyBonusTest, ABoxWithoutAListOfItsOwnDrawsWhatItsAmountsSay)
{
    // With a single gift in each kind's list the draw can have just one outcome. The amounts 1, 2,
    // 1 and 1 then give five gifts in a fixed order: currency, the booster twice, unlimited lives,
    // lives.
    const auto pack = std::make_shared<GiftsInBoxPack>();
    pack->currencyAmount = 1;
    pack->currencyLists = {std::make_shared<WeightedCurrencyGift>()};
    pack->boosterAmount = 2;
    pack->boosterLists = {std::make_shared<WeightedBoosterGift>()};
    pack->generatingUnlimitedLivesGift = 1;
    pack->unlimitedLivesLists = {std::make_shared<WeightedInfinityLivesGift>()};
    pack->liveAmount = 1;
    pack->liveLists = {std::make_shared<WeightedLivesNode>()};
    const std::vector<Asset<WeightedGiftNode>> expected{pack->currencyLists[0], pack->boosterLists[0],
                                                        pack->boosterLists[0], pack->unlimitedLivesLists[0],
                                                        pack->liveLists[0]};
    EXPECT_EQ(bonus->InitBoxGiftList({.GiftsPack = pack}), expected);
}

TEST_F(DailyBonusTest, TheDoubledBoxPaysTwiceItsGiftsOnceAndAtTheWatch)
{
    // The first bonus: the preset box of 100 coins and 15 minutes of lives.
    bonus->IsDailyBonusGiftBoxAvaiable();
    bonus->RefreshDailyBonusSystem();
    ASSERT_TRUE(RunUntil([&] { return BoxIsOpen(); }, 10));
    const auto box = Window(UIOpenGiftBoxPopup::NameId).As<UIOpenGiftBoxPopup>();
    const int coins = Game().GetCoins();
    EXPECT_FALSE(bonus->Received() == true) << "the day is taken with its gifts";
    // The doubled gifts are paid inside this call, so the coins are compared with no frames run in
    // between: 100 doubled is 200. Closing the box later must leave the total at that same 200.
    box->ButtonChestAdx2AdvertisementActionCallback(true);
    EXPECT_EQ(Game().GetCoins(), coins + 200);
    EXPECT_TRUE(bonus->Received() == true);
    RunSeconds(4);
    box->OnClickClosedButton();
    ASSERT_TRUE(RunUntil([&] { return box->IsWindowCompletelyClosed(); }, 10));
    EXPECT_EQ(Game().GetCoins(), coins + 200);
}

TEST_F(DailyBonusTest, ADayWhoseBoxIsMissingStillPassesAndCountsIt)
{
    bonus->IsFueShown = true;
    // With no packs at all, ComeBack still has to see a box window open and index grow by one. The
    // second visit returning 2 shows that the day without a pack moved the circle on.
    Game().AllScrapsGiftsPacks()->giftsPacks.clear();
    ASSERT_FALSE(Game().AllScrapsGiftsPacks()->GetPack("RndDailyBonusDay1"));
    EXPECT_EQ(ComeBack(), 1);
    Clock::Jump(TimeSpan::FromDays(1));
    EXPECT_EQ(ComeBack(), 2);
}

TEST_F(DailyBonusTest, AFunnelEventCountsTheBonusDaysAndTodaysUnopenedBox)
{
    EXPECT_EQ(ComeBack(), 1);
    // Day 2 is next; today's box has gone.
    EXPECT_EQ(TrackFunnelEventData("Logo").days, 1);
    Clock::Jump(TimeSpan::FromDays(1));
    EXPECT_EQ(TrackFunnelEventData("Logo").days, 1) << "the box is due but not handed over";
    bonus->RefreshDailyBonusSystem();
    ASSERT_TRUE(RunUntil([&] { return BoxIsOpen(); }, 10));
    EXPECT_EQ(TrackFunnelEventData("Logo").days, 2) << "today's box waits unopened";
}

TEST_F(DailyBonusTest, TheFeatureOpensOnlyPastItsLevel)
{
    Restart();
    RunFrames(3);
    // Exactly the level of the setting, one less than in the fixture, so this pins the comparison
    // as strictly greater.
    Progress().MaxMatch3Level = Game().GameSettings()->DailyBonusOpenMatch3Level;
    bonus = DailyBonusController::Instance();
    EXPECT_FALSE(bonus->IsDailyBonusGiftBoxAvaiable());
    EXPECT_FALSE(bonus->RefreshDailyBonusSystem());
}

TEST_F(DailyBonusTest, ABoxListIsItsPacksOwnListElseItsFirstLivesGiftForEachLife)
{
    const auto withList = std::make_shared<GiftsInBoxPack>();
    // The amount of 3 is there to be ignored: a pack with a list of its own returns that list with
    // no lives added. The second pack has no such list, so its amount of 2 yields its first lives
    // gift twice.
    withList->liveAmount = 3;
    withList->singleGiftNodeList = {std::make_shared<WeightedCurrencyGift>()};
    EXPECT_EQ(bonus->InitBoxGiftList({.GiftsPack = withList}), withList->singleGiftNodeList);

    const auto lives = std::make_shared<GiftsInBoxPack>();
    lives->liveAmount = 2;
    lives->liveLists = {std::make_shared<WeightedLivesNode>()};
    const auto gifts = bonus->InitBoxGiftList({.GiftsPack = lives});
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0], lives->liveLists[0]);
    EXPECT_EQ(gifts[1], lives->liveLists[0]);
}

TEST_F(DailyBonusTest, TheBoardShowsAStickerForEachBonusOfTheCircle)
{
    bonus->index = {0, 0, 0};
    // The stickers are added before any frame runs, so the board finds them when it updates. Three
    // entries in index must light stickers 0 to 2 and leave 3 and 4 in their empty state.
    const Ref<DailyBonusBoardBuilding> board = Make<DailyBonusBoardBuilding>("Board");
    for (int i = 0; i < 5; ++i)
        board->stickers.push_back({SceneObject::Create("Empty"), SceneObject::Create("Earned")});
    RunFrames(2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board->stickers[i].state1->IsActiveSelf(), i < 3) << i;
        EXPECT_EQ(board->stickers[i].state0->IsActiveSelf(), i >= 3) << i;
    }
}

TEST_F(DailyBonusTest, TodaysGiftsAndTheDayTakenReachTheDiskTogetherWhereverAKillEndsTheGame)
{
    // What the player owns and which days are taken, as the save on the disk holds them.
    const auto saved = [&] {
        Local().ClearSave();
        const auto save = Local().GetLocalSaves();
        std::string wealth;
        for (const ProgressData::CurrencyData& currency : save->progressData.Currencys)
            wealth += std::to_string(currency.value) + " ";
        for (const int boosters : save->progressData.Boosters)
            wealth += std::to_string(boosters) + " ";
        wealth +=
            std::to_string(save->progressData.InfinityLivesFinishTime - save->progressData.InfinityLivesStartTime);
        return std::pair{save->dailyBonusData.index.size(), wealth};
    };
    ASSERT_TRUE(Storage().SaveAll(true));
    const auto before = saved();
    ASSERT_EQ(before.first, 0u);
    std::vector<std::pair<int, std::pair<size_t, std::string>>> kills;
    // The action is run again and again, each time killed before another disk call. After a kill
    // the state on disk is noted and the untouched game is saved over it, so the next run starts
    // from the same save. The last entry, with step 0, serves as the finished run that the others
    // are measured against.
    killed_child::KillBeforeEachDiskCall(
        [&] {
            ComeBack();
            Storage().SaveAll();
        },
        [&](int step) {
            kills.emplace_back(step, saved());
            ASSERT_TRUE(Storage().SaveAll(true));
        });
    ASSERT_FALSE(kills.empty());
    const auto after = kills.back().second;
    ASSERT_EQ(kills.back().first, 0);
    ASSERT_EQ(after.first, 1u);
    ASSERT_NE(after.second, before.second) << "today's box gives something";
    int taken = 0;
    for (const auto& [step, disk] : kills) {
        // A disk with no day taken must hold the old wealth and a disk with one day the new, so a
        // mixture of the two fails. The finished run adds one to taken itself; more than one
        // therefore proves that some killed run had already saved the day.
        taken += disk.first == 1;
        EXPECT_EQ(disk.second, disk.first == 0 ? before.second : after.second)
            << "killed before disk call " << step << " with " << disk.first << " days taken";
    }
    EXPECT_GT(taken, 1);
}

} // namespace
