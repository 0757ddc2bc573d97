// The special events' popups over the town, made from the UI bundle: the timer, the progress along the event's levels,
// the rewards handed out as the popup opens, and the seasonal popup whose rewards are presents to open.

#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/data/FileWriter.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "events/EventController.h"
#include "events/special/LevelEventPart.h"
#include "events/special/RewardPart.h"
#include "events/special/SpecialEventItem.h"
#include "events/special/UIHalloweenPopup.h"
#include "game/GameController.h"
#include "gametool/gallery/EventSamples.h"
#include "gametool/script/Script.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/FUECircleMask.h"
#include "quests/journal/UIAdditionalMatch3Button.h"
#include "support/EngineTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

class SpecialEventPopupTest : public EngineTest {
protected:
    static int Coins() { return GameController::GetProgress().Coins(); }
    static std::string TextOf(const Ref<SceneObject>& object) { return object->GetComponent<Text>()->GetText(); }

    /// The event's popup, opened with `finished` levels of its track played.
    template <class T = UISpecialEventPopup>
    Ref<T> Open(const std::string& id, int finished, int secondsLeft = 0)
    {
        event = gametool::StagedEvent(id, finished);
        // As in the town after the start: what the game saves reaches the file.
        StorageController::Instance()->WaitForReapply = false;
        if (secondsLeft)
            event->SetEndDate(DateTimeUtils::GetCurrentTime() + secondsLeft);
        const Ref<T> popup = event->GetSpecialEventPopup().As<T>();
        EXPECT_TRUE(popup);
        popup->OpenWindow();
        RunSeconds(1);
        return popup;
    }

    std::shared_ptr<SpecialEventItem> event;

    /// The event's record in the save file as it stands.
    static EventData::SEvent SavedEvent(const std::string& id)
    {
        FileWriter::Flush();
        LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
        local.ClearSave();
        const auto record = local.GetLocalSaves()->eventData.GetEventSave(id);
        return record ? *record : EventData::SEvent();
    }
};

TEST_F(SpecialEventPopupTest, OpeningPaysTheFirstRewardReachedAndShowsTheLevelsPlayed)
{
    // The Winter Fair: 6 steps, gifts at 2 (200 coins) and 5 (500 coins and a pastry bag).
    gametool::StageEvents();
    const int before = Coins();
    const auto popup = Open("newyear", 4);
    EXPECT_EQ(Coins() - before, 200);
    EXPECT_TRUE(event->GetPart<RewardPart>()->rewards[0].Received());
    EXPECT_FALSE(event->GetPart<RewardPart>()->rewards[1].Received());
    EXPECT_EQ(event->GetPart<LevelEventPart>()->Progress, 4);
    const auto bar = popup->Owner()->Find("Panel/Bar")->GetComponent<Slider>();
    EXPECT_EQ(bar->Value(), 4);
    EXPECT_EQ(bar->MaxValue(), 6);
    EXPECT_TRUE(popup->match3Button->Owner()->IsActive());
    EXPECT_EQ(popup->match3Button->key, "newyear");
    EXPECT_EQ(TextOf(popup->Owner()->Find("Panel/Play/Number/Label")), "5");

    popup->CloseWindow();
    RunSeconds(1);
    popup->OpenWindow();
    RunSeconds(1);
    EXPECT_EQ(Coins() - before, 200) << "a reward is paid once";

    // With 5 of the 6 played, the last step is reached and there is no level left to play.
    popup->CloseWindow();
    RunSeconds(1);
    GameController::GetProgress().GetMatch3Data("newyear", Match3Type::Event).level = 6;
    popup->OpenWindow();
    RunSeconds(1);
    EXPECT_FALSE(popup->match3Button->Owner()->IsActive());
    EXPECT_EQ(Coins() - before, 700);
}

TEST_F(SpecialEventPopupTest, ThePlayButtonClosesThePopupAndOffersTheEventsLevel)
{
    const auto popup = Open("newyear", 1);
    popup->match3Button->OnClickButton();
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_TRUE(UIMainController::Instance()->GetWindow("UIMatch3TaskWindow")->IsWindowVisible());
}

TEST_F(SpecialEventPopupTest, TheTimerIsWrittenEveryMinuteWhileDaysAreLeftElseEverySecond)
{
    struct Case {
        int secondsLeft;
        const char* first;
        const char* later;
    };
    // 40 seconds on: a timer that started with whole days left is not written again yet.
    for (const Case& test :
         {Case{2 * 86400 + 30, "2d:0h", "2d:0h"}, Case{3 * 3600 + 20 * 60 + 30, "3h:20m", "3h:19m"}}) {
        const auto popup = Open("newyear", 1, test.secondsLeft);
        EXPECT_EQ(popup->timerTextElement->GetText(), test.first);
        RunSeconds(40);
        EXPECT_EQ(popup->timerTextElement->GetText(), test.later);
        popup->CloseWindow();
        RunSeconds(1);
    }
}

TEST_F(SpecialEventPopupTest, APumpkinReachedIsLitAndTheWindowWaitsUntilItIsOpened)
{
    // Pumpkin Night: presents at steps 1, 3 and 5; the first was opened before. The second also holds a life, whose
    // payment saves the game at once.
    const auto staged = gametool::StagedEvent("halloween", 3)->GetPart<RewardPart>();
    staged->ReceivedReward(0);
    staged->rewards[1].pack = std::make_shared<GiftsPack>(*staged->rewards[1].pack);
    staged->rewards[1].pack->giftList.push_back(std::make_shared<LivesGiftNode>());
    staged->rewards[1].pack->giftList.back()->value = 1;
    GameController::GetProgress().Hearts = 1;
    const int before = Coins();
    const auto popup = Open<UIHalloweenPopup>("halloween", 3);
    const auto rewards = event->GetPart<RewardPart>();
    EXPECT_TRUE(popup->fueMask->Owner()->IsActive());
    EXPECT_FALSE(popup->match3Button->button->interactable);
    EXPECT_FALSE(popup->Owner()->Find("Panel/Gifts/First")->IsActive()) << "an opened present is gone";

    popup->TryCloseWindowByEscapeButton();
    popup->CloseWindow();
    RunSeconds(0.5);
    EXPECT_TRUE(popup->IsWindowCompletelyOpen()) << "neither back nor close";
    EXPECT_EQ(Coins(), before) << "the present is paid as it is opened";

    popup->OnGiftClick();
    EXPECT_FALSE(popup->fueMask->Owner()->IsActive());
    popup->OnGiftClick();
    // The payment's own save keeps the present as opened, so that a kill right after cannot light it again.
    ASSERT_TRUE(RunUntil([&] { return Coins() != before; }, 5));
    EXPECT_EQ(SavedEvent("halloween").rewards, (std::vector<int>{1, 3}));
    EXPECT_EQ(GameController::GetProgress().Hearts, 2);
    RunSeconds(4);
    EXPECT_EQ(Coins() - before, 250);
    EXPECT_TRUE(rewards->rewards[1].Received());
    EXPECT_TRUE(popup->match3Button->button->interactable);
    popup->TryCloseWindowByEscapeButton();
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());

    popup->OpenWindow();
    RunSeconds(1);
    EXPECT_FALSE(popup->fueMask->Owner()->IsActive()) << "a present is lit once";
    EXPECT_EQ(Coins() - before, 250);
}

TEST_F(SpecialEventPopupTest, APresentReachesTheFileWholeWhenAGiftThatSavesComesFirst)
{
    // Pumpkin Night's second present, with a life before its coins and spoon: the life's payment saves at once.
    const auto staged = gametool::StagedEvent("halloween", 3)->GetPart<RewardPart>();
    staged->ReceivedReward(0);
    staged->rewards[1].pack = std::make_shared<GiftsPack>(*staged->rewards[1].pack);
    auto& gifts = staged->rewards[1].pack->giftList;
    gifts.insert(gifts.begin(), std::make_shared<LivesGiftNode>());
    gifts.front()->value = 1;
    GameController::GetProgress().Hearts = 1;
    const int coins = Coins();
    const int spoons = GameController::GetProgress().GetBooster(BoosterType::WoodenSpoon);
    const auto popup = Open<UIHalloweenPopup>("halloween", 3);
    popup->OnGiftClick();
    ASSERT_TRUE(RunUntil([] { return GameController::GetProgress().Hearts == 2; }, 5));
    // A kill now finds the whole present in the file, with the present marked as opened.
    FileWriter::Flush();
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    const auto saved = local.GetLocalSaves();
    EXPECT_EQ(saved->progressData.Hearts, 2);
    EXPECT_EQ(saved->progressData.Coins(), coins + 250);
    EXPECT_EQ(saved->progressData.GetBooster(BoosterType::WoodenSpoon), spoons + 1);
    const auto record = saved->eventData.GetEventSave("halloween");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->rewards, (std::vector<int>{1, 3}));
}

} // namespace
