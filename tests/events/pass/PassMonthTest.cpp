#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "events/pass/ZephyPassIconSlider.h"
#include "events/pass/ZephyPassPressSettings.h"

#include "engine/data/Clock.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/KilledChild.h"
#include "support/TownTest.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;
using gametool::Play;

namespace {

/// A player above the pass's level in the town, from the 20th of a month on.
class PassMonthTest : public TownTest {
protected:
    PassMonthTest()
    {
        Clock::UseVirtual(start);
        ReachLevel(40);
        pass = ZephyPassController::Instance();
        pass->RefreshZephyPassOpenStatus();
        screen->UpdateElements();
        RunSeconds(0.2);
        icon = ZephyPassIconSlider::Instance();
        popup = UIMainController::Instance()->GetWindow<UIZephyPassPopup>(UIZephyPassPopup::NameId);
        // The save was made in another month.
        pass->CheckZephyPassReset();
        RunSeconds(1);
        popup->CloseWindow();
        RunSeconds(1);
    }

    /// The points of the period so far: every goal passed since step 1, and those of the current step.
    int Points() const
    {
        const auto& track = pass->ZephyDatas.zephyPassStepsConfigures[ZephyPassPressSettings::PaidTrack];
        int points = pass->ZephyDatas.currentStepCollected;
        for (int step = 1; step < pass->ZephyDatas.currentquestIndex; ++step)
            points += track->GetCurrentStepPassGoal(step);
        return points;
    }

    /// What the town does after a won level worth `points`; the player closes the pass when it opens.
    void Win(int points)
    {
        pass->collectlastlevel = points;
        bool done = false;
        icon->StartRoutine([](Ref<ZephyPassIconSlider> host, bool* flag) -> Routine {
            co_await host->UpdateZephyPassSlider();
            *flag = true;
        }(icon, &done));
        while (!done)
            RunSeconds(0.5);
        if (!popup->IsWindowCompletelyClosed()) {
            RunSeconds(30);
            popup->CloseWindow();
            RunSeconds(1);
        }
    }

    const DateTime start{2027, 3, 20, 9};
    Ref<ZephyPassController> pass;
    Ref<ZephyPassIconSlider> icon;
    Ref<UIZephyPassPopup> popup;
};

TEST_F(TownTest, ThePassIconIsLiveWhileThePassIsOpen)
{
    const auto pass = ZephyPassController::Instance();
    screen->UpdateElements();
    EXPECT_FALSE(Part("Events/Pass")->IsActiveSelf());
    ReachLevel(40);
    ASSERT_TRUE(pass->RefreshZephyPassOpenStatus());
    // The screen brings its elements up to date on each return to the town.
    screen->UpdateElements();
    RunSeconds(0.2);
    EXPECT_TRUE(Part("Events/Pass")->IsActiveSelf());
    EXPECT_TRUE(ZephyPassIconSlider::Instance());
}

TEST_F(PassMonthTest, WhatThePassCountsAndPaysIsOnDiskAtOnce)
{
    const auto saved = [] {
        auto& local = GlobalStorageController::Instance().LocalStorage;
        local.ClearSave();
        return local.GetLocalSaves();
    };
    // A game killed right after a win that fills no step keeps its points.
    const int collected = pass->ZephyDatas.currentStepCollected;
    Win(1);
    EXPECT_EQ(saved()->zephyPassDatas.PassToday.currentStepCollected, collected + 1);

    // Killed during a claim's flight: the reward and its tick are both kept, here a bomb, which alone saves nothing.
    ZephyPassController::Section().PassToday.currentquestIndex = 3;
    pass->InitPassThisRound();
    screen->OnClickZephyPass();
    RunSeconds(1);
    const int bombs = Progress().GetBooster(BoosterType::Bomb_Square);
    popup->ClainButton(1, UIZephyPassPopup::FreeColumn);
    const auto save = saved();
    EXPECT_TRUE(save->zephyPassDatas.freeclain[1]);
    EXPECT_EQ(save->progressData.GetBooster(BoosterType::Bomb_Square), bombs + 1);
}

TEST_F(PassMonthTest, AWinThatFillsTheStepWhileThePlayerOpensThePassCountsOnce)
{
    // The player taps the icon during its count; the step is full on the win's second point.
    struct Case {
        const char* what;
        /// Seconds after the tap at which the player closes the pass again; below 0 it stays open.
        double closeAfter;
    };
    for (const Case& c :
         {Case{"kept open", -1}, Case{"closing as the step fills", 0.4}, Case{"closed before the step fills", 0.05}}) {
        SCOPED_TRACE(c.what);
        pass->ZephyDatas.currentStepCollected = pass->ZephyDatas.currentStepGoal - 1;
        const int step = pass->ZephyDatas.currentquestIndex;
        const int before = Points();
        pass->collectlastlevel = 2;
        bool done = false;
        icon->StartRoutine([](Ref<ZephyPassIconSlider> host, bool* flag) -> Routine {
            co_await host->UpdateZephyPassSlider();
            *flag = true;
        }(icon, &done));
        RunSeconds(0.1);
        Play("tap GameUI/Pass");
        ASSERT_TRUE(popup->IsWindowVisible());
        if (c.closeAfter >= 0) {
            RunSeconds(c.closeAfter);
            popup->CloseWindow();
        }
        while (!done)
            RunSeconds(0.1);
        RunSeconds(30);
        EXPECT_TRUE(popup->IsWindowCompletelyOpen());
        EXPECT_EQ(pass->ZephyDatas.currentquestIndex, step + 1);
        EXPECT_EQ(Points(), before + 2);
        popup->CloseWindow();
        RunSeconds(1);
        EXPECT_EQ(Points(), before + 2);
        EXPECT_EQ(ZephyPassController::Section().PassToday.currentStepCollected, 1);
    }
}

TEST_F(PassMonthTest, AMonthOfThreeWinsADayResetsOnceAndNeitherLosesNorDoublesAPoint)
{
    ASSERT_TRUE(icon);
    ASSERT_NE(pass->CurrentZephyPassEndingTime, 0);
    Play("time-scale 20");
    int resets = 0;
    int earned = Points();
    constexpr int Rewards[] = {1, 2, 5};
    for (int day = 0; day < 30; ++day) {
        Clock::UseVirtual(start + TimeSpan::FromDays(day));
        if (pass->CheckZephyPassReset()) {
            ++resets;
            earned = 0;
            // A new period opens the pass over the town.
            RunSeconds(1);
            popup->CloseWindow();
            RunSeconds(1);
        }
        for (int win = 0; win < 3; ++win) {
            Win(Rewards[win]);
            earned += Rewards[win];
            ASSERT_EQ(Points(), earned) << "day " << day << ", win " << win;
        }
    }
    EXPECT_EQ(resets, 1);
    EXPECT_GT(pass->ZephyDatas.currentquestIndex, 5);
    for (int step = 0; step < pass->ZephyDatas.currentquestIndex && step < std::ssize(popup->Rows()); ++step) {
        ASSERT_TRUE(popup->CanClaim(step, UIZephyPassPopup::FreeColumn)) << "step " << step;
        popup->ClainButton(step, UIZephyPassPopup::FreeColumn);
        EXPECT_FALSE(popup->CanClaim(step, UIZephyPassPopup::FreeColumn)) << "step " << step;
    }
}

TEST_F(PassMonthTest, AClaimedBoxsGiftsAndItsTickReachTheDiskTogetherWhereverAKillEndsTheGame)
{
    // The first step of the free track whose box holds more than one gift.
    const auto& steps =
        pass->ZephyDatas.zephyPassStepsConfigures[UIZephyPassPopup::FreeColumn]->zephyPassStepsRewardItemDatas;
    int row = 0;
    while (row < std::ssize(steps) &&
           (steps[row].giftBoxSize == GiftBoxSize::None || steps[row].singleGiftNodeList.size() < 2))
        ++row;
    ASSERT_LT(row, std::ssize(steps));
    ZephyPassController::Section().PassToday.currentquestIndex = row + 1;
    pass->InitPassThisRound();
    screen->OnClickZephyPass();
    RunSeconds(1);
    // What the player owns and whether the step is ticked, as the save on the disk holds them.
    const auto saved = [row] {
        auto& local = GlobalStorageController::Instance().LocalStorage;
        local.ClearSave();
        const auto save = local.GetLocalSaves();
        std::string wealth;
        for (const ProgressData::CurrencyData& currency : save->progressData.Currencys)
            wealth += std::to_string(currency.value) + " ";
        for (const int boosters : save->progressData.Boosters)
            wealth += std::to_string(boosters) + " ";
        wealth +=
            std::to_string(save->progressData.InfinityLivesFinishTime - save->progressData.InfinityLivesStartTime);
        const auto& ticks = save->zephyPassDatas.freeclain;
        return std::pair{row < std::ssize(ticks) && ticks[row], wealth};
    };
    ASSERT_TRUE(StorageController::Instance()->SaveAll(true));
    const auto before = saved();
    ASSERT_FALSE(before.first);
    std::vector<std::pair<int, std::pair<bool, std::string>>> kills;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            popup->ClainButton(row, UIZephyPassPopup::FreeColumn);
            RunSeconds(3);
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            kills.emplace_back(step, saved());
            ASSERT_TRUE(StorageController::Instance()->SaveAll(true));
        });
    ASSERT_FALSE(kills.empty());
    ASSERT_EQ(kills.back().first, 0);
    const auto after = kills.back().second;
    ASSERT_TRUE(after.first);
    int ticked = 0;
    for (const auto& [step, disk] : kills) {
        ticked += disk.first;
        EXPECT_EQ(disk.second, disk.first ? after.second : before.second) << "killed before disk call " << step;
    }
    EXPECT_GT(ticked, 1);
}

} // namespace
