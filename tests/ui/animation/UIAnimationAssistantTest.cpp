/*
 * Drives the assistant's flights, motions, text helpers and avatar loading through a real window
 * stage, and compares the results with the game state or the object's final place. Tests that need
 * the town call StageTownScreen first, then start a routine and let time pass with RunSeconds,
 * since routines and tweens move on only while frames run. Balances are read before each start and
 * compared as differences, so the starting amounts in the save do not matter. The last tests cover
 * plain conversions and a picture fetched over a local server.
 */
#include "ui/animation/UIAnimationAssistant.h"
#include "core/NumberTexts.h"

#include "core/DateTimeUtils.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/gifts/PlainGifts.h"
#include "player/rewards/Rewards.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/LoopbackServer.h"
#include "support/WindowTest.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UITweenMoveAnimationWithDisable.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;
using Assistant = UIAnimationAssistant;

namespace {

using UIAnimationAssistantTest = WindowTest;

// Each sum is paired with each stopping time, from a stop before any time has passed to one after
// 5 seconds. Whatever part of the sum is still unpaid at the stop must arrive exactly once, so 17
// coins stopped after 0.15 seconds still add 17.
TEST_F(UIAnimationAssistantTest, ACoinFlightPaysExactlyItsSumEvenWhenItIsStopped)
{
    gametool::StageTownScreen();
    const Ref<GameController> game = GameController::Instance();
    for (const int count : {0, 1, 6, 7, 17, 123}) {
        for (const double stopAfter : {0.0, 0.15, 0.8, 5.0}) {
            const int before = game->GetCoins();
            const RoutineHandle flight =
                Assistant::main->StartRoutine(Assistant::main->FlyCoinRewardsRoutine(count, Vec3(0), {0, 8, 0}));
            // Starting the routine must not pay anything by itself; the balance may change only
            // once time runs.
            EXPECT_EQ(game->GetCoins(), before);
            RunSeconds(stopAfter);
            flight.Stop();
            // The rest of a stopped flight need not be there at the moment of Stop, but it must be
            // there two seconds later. The next pass reads its baseline after this wait, so no
            // late payment leaks into it.
            RunSeconds(2);
            EXPECT_EQ(game->GetCoins() - before, count) << "stopped after " << stopAfter;
        }
    }
    // The label is compared with the final balance after all 24 flights, so a display that missed
    // or repeated a payment would show here.
    EXPECT_EQ(SceneObjectExtensions::GetCoinsOnGameUI()->text->GetText(), NumberTexts::Amount(game->GetCoins()));
    EXPECT_FALSE(SceneObject::FindInScenes("FlyCoin"));
}

TEST_F(UIAnimationAssistantTest, ACoinFlightLeavesItsCoinsInTheSaveOnDisk)
{
    gametool::StageTownScreen();
    const Ref<GameController> game = GameController::Instance();
    const auto savedCoins = [] {
        LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
        local.ClearSave();
        return local.GetLocalSaves()->progressData.Coins();
    };
    // The same five coins are flown once to the end and once cut off after 0.05 seconds. Both must
    // reach the save, so the second pass expects five more than the balance left by the first.
    for (const bool stopped : {false, true}) {
        const int before = game->GetCoins();
        const RoutineHandle flight =
            Assistant::main->StartRoutine(Assistant::main->FlyCoinRewardsRoutine(5, Vec3(0), {0, 8, 0}));
        if (stopped) {
            RunSeconds(0.05);
            flight.Stop();
        }
        RunSeconds(2);
        EXPECT_EQ(savedCoins(), before + 5) << (stopped ? "stopped" : "whole");
    }
}

TEST_F(UIAnimationAssistantTest, BoostersAndLivesArePaidAsTheyLand)
{
    // Both reward views are replaced by the same small prefab, added before any flight starts, so
    // the flights have an image, a canvas group and a gift component to work with.
    for (const char* view : {"effectwoodenspoon", "lives_refill"})
        AddAsset(fmt::format("RewardPrefabs/{}.mould", view),
                 R"({"Image": {}, "CanvasGroup": {}, "UIBaseGift": {"icon": "/"}})");
    gametool::StageTownScreen();
    const Ref<GameController> game = GameController::Instance();
    game->RemoveOneHeart();
    game->RemoveOneHeart();
    // The baselines are read after the two hearts are taken, so the later checks measure only what
    // the flights add.
    const int spoons = game->GetBoosterCount(BoosterType::WoodenSpoon);
    const int hearts = game->GetHearts();
    Assistant::main->StartRoutine(Assistant::main->FlyBoosterRewardsRoutine(Vec3(0), BoosterType::WoodenSpoon, 3));
    Assistant::main->StartRoutine(Assistant::main->FlyLifeRewardsRoutine(Vec3(0), 2));
    // After 0.4 seconds the spoons must still be unpaid: the count follows the landing, not the
    // start. The following wait brings the total to 2.4 seconds, by when all three must be in.
    RunSeconds(0.4);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WoodenSpoon), spoons);
    RunSeconds(2);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WoodenSpoon), spoons + 3);
    EXPECT_EQ(game->GetHearts(), hearts + 1);
}

TEST_F(UIAnimationAssistantTest, MotionsArriveWhenTheySay)
{
    const Vec3 target(0, 8, 0);
    // Each entry pairs the duration a motion should return with a call that starts it. Callers can
    // rely on the returned number to time what follows, so it is checked both as a value and
    // against the object's actual arrival.
    const std::pair<float, std::function<float(Ref<SceneObject>)>> motions[] = {
        {0.8f, [&](auto object) { return Assistant::main->RewardItemFlyTo(object, target, {0.5f, 0.5f, 0}, 1.2f); }},
        {0.9f, [&](auto object) { return Assistant::ObjectFlyTo(object, target, {1, 0, 0}, 2, 1); }},
        {0.72f, [&](auto object) { return Assistant::main->ObjFlyToWithBezier(object, {4, 4, 0}, target, 0.5f); }},
        {1.f, [&](auto object) { return Assistant::main->ObjFlyToCenterWithBezier(object, {4, 4, 0}, target, 2, 1); }}};
    for (const auto& [seconds, start] : motions) {
        const Ref<SceneObject> object = SceneObject::Create();
        EXPECT_FLOAT_EQ(start(object), seconds);
        // The extra 0.02 seconds lets the frame that crosses the end of the motion run before the
        // position is read.
        RunSeconds(seconds + 0.02);
        EXPECT_LT(glm::distance(object->WorldPosition(), target), 0.001f);
    }
}

TEST_F(UIAnimationAssistantTest, ASkeletonSequenceReplacesEarlierHandlers)
{
    AddAsset("rig.skeleton", R"({"bones": {}, "animations": {"open": {"length": 0.5}, "idle": {"length": 1}}})");
    const auto skeleton = Build(R"({"Skeleton": {"data": "rig"}})")->GetComponent<Skeleton>();
    std::string heard;
    skeleton->completed.Add([&](const std::string&) { heard += "stale "; });
    // The handler added above must stay silent, so "stale" never appears in the text. "open" ends
    // at 0.5 seconds, and the looping "idle" ends at 1.5 and 2.5, which gives two entries by 2.6
    // seconds; the next would come at 3.5.
    Assistant::ShowSkeletonAnimationWithIndex(
        skeleton, {{"open", 0, false, [&] { heard += "open "; }}, {"idle", 0, true, [&] { heard += "idle "; }}}, true);
    RunSeconds(2.6);
    EXPECT_EQ(heard, "open idle idle ");
}

TEST_F(UIAnimationAssistantTest, AnElementEndsWhereItWasLastSent)
{
    const auto slider = Build(R"({"position": [0, 50], "UITweenMoveAnimationWithDisable": {"toPosition": [0, 300]}})",
                              manager->windowsRoot)
                            ->GetComponent<UITweenMoveAnimation>();
    // A second is left for the slide to settle, then position and activity are checked together:
    // 300 is the hidden place with the owner inactive, 50 the shown place with it active. The
    // position is compared exactly, so the tween must end on its target.
    const auto restsAt = [&](float y, bool active) {
        RunSeconds(1);
        return slider->TargetElement->AnchoredPosition().y == y && slider->Owner()->IsActive() == active;
    };
    slider->HideElement();
    EXPECT_TRUE(restsAt(300, false));
    slider->ShowElement();
    // Three frames leave the show unfinished, so the immediate hide has to override a running
    // tween. The later sequence does the reverse, and a show must win over a forced hide that has
    // just begun.
    RunFrames(3);
    slider->HideElement(UIAnimationMode::Immediate);
    EXPECT_TRUE(restsAt(300, false));
    slider->ShowElement();
    slider->HideElement(UIAnimationMode::Force);
    RunFrames(3);
    slider->ShowElement();
    EXPECT_TRUE(restsAt(50, true));
}

TEST_F(UIAnimationAssistantTest, GiftsBecomeRewards)
{
    // The stars node keeps its default type and value. It and the null entry must both be left
    // out, so four nodes give two rewards in their original order.
    const auto coins = std::make_shared<CurrencyGiftNode>(), stars = std::make_shared<CurrencyGiftNode>();
    coins->valueType = SoftCurrencyType::Coins;
    coins->value = 50;
    const auto bomb = std::make_shared<BoosterGiftNode>();
    bomb->valueType = BoosterType::Bomb_H;
    bomb->value = 1;
    const auto rewards = Assistant::GiftNodeToReward({coins, stars, nullptr, bomb}, 2);
    ASSERT_EQ(rewards.size(), 2);
    // The multiplier of 2 turns 50 coins into 100. The casts are to references, so a reward of the
    // wrong type throws and fails the test.
    EXPECT_EQ(dynamic_cast<CoinsReward&>(*rewards[0]).GetAmount(), 100);
    EXPECT_EQ(dynamic_cast<BoosterReward&>(*rewards[1]).GetBoosterType(), BoosterType::Bomb_H);
}

TEST_F(UIAnimationAssistantTest, WritesTimesSizesAndColours)
{
    // 3661 seconds are 1 hour, 1 minute and 1 second; 90061 are a day more. The daily form counts
    // the begun second day as a whole one, while the long form keeps counting hours up to 25.
    // Sizes step by 1024 and stop at G, so 2 to the power 41 is written as 2048 G.
    const std::pair<std::string, std::string> texts[] = {
        {Assistant::GetTimeFormatDailyAutoHour(3661), "01:01:01"},
        {Assistant::GetTimeFormatDailyAutoHour(90061), "2 days"},
        {Assistant::GetTimeFormatInLongString(90061), "25:01:01"},
        {Assistant::CountSize(1023), "1023.00 Byte"},
        {Assistant::CountSize(1536), "1.50 K"},
        {Assistant::CountSize(1 << 20), "1.00 M"},
        {Assistant::CountSize(1LL << 41), "2048.00 G"},
        {Assistant::ColorToHex(Assistant::HexToColor("ff0A0080")), "FF0A0080"}};
    for (const auto& [actual, expected] : texts)
        EXPECT_EQ(actual, expected);
    const int now = DateTimeUtils::GetCurrentTime();
    // With a length of 10, a start at this very second is not yet open, one 9 seconds ago is open,
    // and one 10 seconds ago is over, so both ends are excluded.
    EXPECT_FALSE(Assistant::CheckTimeOpen(now, 10));
    EXPECT_TRUE(Assistant::CheckTimeOpen(now - 9, 10));
    EXPECT_FALSE(Assistant::CheckTimeOpen(now - 10, 10));
}

TEST_F(UIAnimationAssistantTest, AnAvatarIsFetchedOnceAndAFailureLeavesTheIcon)
{
    LoopbackServer server;
    server.Serve("/good", Picture(4, 4).EncodePng());
    server.Serve("/garbage", "no picture");
    const auto fetch = [&](const std::string& path) {
        // Every fetch gets a new, empty image, so a sprite found on it must have been set by this
        // call and cannot remain from an earlier one.
        const Ref<Image> icon = Make<Image>();
        const RoutineHandle routine = icon->StartRoutine(Assistant::GetUserImage(path, icon, server.Url(path)));
        EXPECT_TRUE(RunUntil([&] { return routine.IsDone(); }));
        return icon->GetSprite();
    };
    EXPECT_FALSE(fetch("/missing"));
    EXPECT_FALSE(fetch("/garbage"));
    EXPECT_TRUE(fetch("/good"));
    EXPECT_TRUE(fetch("/good"));
    // Two successful fetches with one request show that the second picture came from a cache and
    // not from the server.
    EXPECT_EQ(server.Requests("/good").size(), 1);
}

} // namespace
