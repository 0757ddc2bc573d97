/*
 * Drives quests through their timed builds, paid skips, restarts and cutscenes, and checks the
 * quest, its building, the coins and the queue of stages after each step. The fixture swaps the
 * quest settings for a two-quest text and reads it anew, so the numbers in the tests follow from
 * that text and from a short price table. Time moves by jumps of the clock, and a running timer
 * notices a jump when frames run next. Tests that need other quests or a restart fetch them again
 * from the quest system by id.
 */
#include "quests/Quest.h"

#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "engine/data/Clock.h"
#include "game/settings/GameSettings.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "support/PlayerTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"

using namespace engine;
using BuildingState = Building::State;

namespace {

constexpr Quest::State Locked = Quest::State::Locked;
constexpr Quest::State Available = Quest::State::Available;
// The quest's own Building state, named apart from BuildingState::Building, which is the state of
// the town's building. A quest stays in it even when the building already waits for the tap.
constexpr Quest::State Started = Quest::State::Building;
constexpr Quest::State Complete = Quest::State::Complete;

/// A quest that keeps the town hall under construction for ten minutes.
class QuestTest : public PlayerTest {
protected:
    QuestTest()
    {
        // The text has to be in place before Initialize, which reads the quests from it. "next" is
        // named in the questsOnFinish of "hall", so it stays locked until "hall" completes.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="c"><day>
            <quest id="hall" duration="600" questsOnStart="" questsOnFinish="next"/>
            <quest id="next" questsOnStart="" questsOnFinish=""/>
        </day></chapter></mainstory></q>)";
        QuestSystem::Instance()->Initialize();
        hall = QuestSystem::Instance()->AllQuests.at("hall");
        building = Game().Locations()->GetBuildingByName("TownHall");
        // Pairs of seconds left and price: the highest threshold that the time left reaches gives
        // the price. 400 seconds left cost 8, 20 seconds left cost 3.
        Game().GameSettings()->speedUpPrices = {{900, 15}, {300, 8}, {0, 3}};
    }

    /// The quest started and its build begun, as the cutscene of its start does.
    void StartBuild(const std::string& buildingName = "TownHall")
    {
        hall->Start();
        // Set before StartTimer, which looks the building up by this name to put it under
        // construction.
        hall->TimedBuilding = buildingName;
        hall->StartTimer();
    }

    // Moves the clock without running a frame, so prices and remaining time change at once, but a
    // build ends no sooner than the next RunFrames.
    static void Wait(int seconds) { Clock::Jump(TimeSpan::FromSeconds(seconds)); }

    std::shared_ptr<Quest> hall;
    std::shared_ptr<Building> building;
};

TEST_F(QuestTest, ATimedBuildWaitsForTheTapOnceItsTimeIsUp)
{
    ASSERT_TRUE(building);
    StartBuild();
    EXPECT_EQ(hall->Status, Started);
    EXPECT_TRUE(hall->TimerActive);
    EXPECT_EQ(building->CurrentState(), BuildingState::Building);
    EXPECT_EQ(building->Parent(), hall);
    EXPECT_EQ(hall->GetRemainingTime(), 600);
    EXPECT_EQ(hall->GetEndTime(), Quest::GetCurrentTimestamp() + 600);

    // The tick comes in the second after the end.
    Wait(600);
    RunFrames();
    EXPECT_EQ(building->CurrentState(), BuildingState::Building);
    Wait(1);
    RunFrames();
    EXPECT_EQ(building->CurrentState(), BuildingState::WaitingForButton);
    EXPECT_EQ(hall->Status, Started);
    // Duration is used up by the end of the build, while DurationTotal keeps the 600 of the
    // settings.
    EXPECT_EQ(std::pair(hall->Duration, hall->DurationTotal), std::pair(0, 600));
    EXPECT_FALSE(hall->TimerActive);
    EXPECT_EQ(hall->GetEndTime(), 0);

    building->OnBuildingClick();
    EXPECT_EQ(hall->Status, Complete);
    EXPECT_TRUE(hall->TimedBuilding.empty());
    EXPECT_EQ(QuestSystem::Instance()->AllQuests.at("next")->Status, Available);
}

TEST_F(QuestTest, ABuildGoesOnAfterTheGameIsEndedAndStartedAgain)
{
    struct Case {
        const char* what;
        int waitedBefore;
        int waitedAfter;
        BuildingState after;
    };
    // The build lasts 600 seconds: 100 leaves it running, 100 and 600 more pass the end between
    // the two runs, and 601 is the first second at which a tick ends it before the save.
    for (const Case c : {Case{"under way", 100, 0, BuildingState::Building},
                         Case{"whose end passed while the game was off", 100, 600, BuildingState::WaitingForButton},
                         Case{"whose time was up", 601, 0, BuildingState::WaitingForButton}}) {
        // Each case needs a fresh save and a restart, or the quest completed by the case before
        // would be loaded again. The restart also makes the quest held in hall out of date, so it
        // is fetched anew.
        Local().DeleteSave();
        Restart();
        hall = QuestSystem::Instance()->AllQuests.at("hall");
        StartBuild();
        const int end = hall->GetEndTime();
        Wait(c.waitedBefore);
        RunFrames();
        ASSERT_TRUE(Storage().SaveAll()) << c.what;
        Restart();
        Wait(c.waitedAfter);
        RunFrames(2);

        const auto quest = QuestSystem::Instance()->AllQuests.at("hall");
        const auto restored = Game().Locations()->GetBuildingByName("TownHall");
        EXPECT_EQ(quest->Status, Started) << c.what;
        EXPECT_EQ(restored->CurrentState(), c.after) << c.what;
        EXPECT_EQ(restored->Parent(), quest) << c.what;
        if (c.after == BuildingState::Building) {
            EXPECT_TRUE(quest->TimerActive) << c.what;
            EXPECT_EQ(quest->GetEndTime(), end) << c.what << ": the timer runs on to its end, not free";
            EXPECT_GT(quest->GetSkipPrice(), 0) << c.what;
            // One second past the end, as the tick at the end itself leaves the build running.
            // With 100 seconds gone this waits 501.
            Wait(end - Quest::GetCurrentTimestamp() + 1);
            RunFrames();
            EXPECT_EQ(restored->CurrentState(), BuildingState::WaitingForButton) << c.what;
        }
        restored->OnBuildingClick();
        EXPECT_EQ(quest->Status, Complete) << c.what << ": the tap on the building finishes it";
    }
}

// The name matches no building, so the first tick completes the quest with its 600 seconds barely
// begun and no tap needed.
TEST_F(QuestTest, WithoutItsBuildingTheNextTickCompletesTheQuest)
{
    StartBuild("Lighthouse");
    EXPECT_TRUE(hall->TimerActive);
    EXPECT_EQ(hall->Status, Started);
    RunFrames();
    EXPECT_EQ(hall->Status, Complete);
    EXPECT_FALSE(hall->TimerActive);
}

TEST_F(QuestTest, TheSkipPriceFollowsTheTimeLeft)
{
    StartBuild();
    // The waits add up: 400 seconds left give 8, 20 give 3, and 80 seconds past the end still give
    // 3, since no frame has run to end the timer.
    for (const auto& [wait, price] : {std::pair{200, 8}, {380, 3}, {100, 3}}) {
        Wait(wait);
        EXPECT_EQ(hall->GetSkipPrice(), price) << hall->GetRemainingTime();
    }
    // Without the zero threshold no entry fits, and the price falls to 0.
    Game().GameSettings()->speedUpPrices = {{900, 15}, {300, 8}};
    EXPECT_EQ(hall->GetSkipPrice(), 0);
}

TEST_F(QuestTest, SkippingPaysTheTimerOffOrChangesNothing)
{
    StartBuild();
    Wait(200);
    const int coins = Game().GetCoins();
    // Brings the balance to exactly 7, one coin short of the 8 that 400 seconds left cost.
    Game().AddCoins(7 - coins);
    EXPECT_FALSE(hall->SkipTimer());
    EXPECT_EQ(Game().GetCoins(), 7);
    EXPECT_TRUE(hall->TimerActive);
    // Still the full 600 after 200 seconds: the time gone by shows in the remaining time, not in
    // Duration.
    EXPECT_EQ(hall->Duration, 600);

    Game().AddCoins(1);
    EXPECT_TRUE(hall->SkipTimer());
    EXPECT_EQ(Game().GetCoins(), 0);
    EXPECT_EQ(building->CurrentState(), BuildingState::WaitingForButton);
    EXPECT_FALSE(hall->TimerActive);
    EXPECT_EQ(hall->Duration, 0);
    // Paying ends the wait but not the quest, which still needs the tap on the building.
    EXPECT_EQ(hall->Status, Started);
}

TEST_F(QuestTest, APaidTimerWithoutItsBuildingIsOverAndNotPaidAgain)
{
    StartBuild("Lighthouse");
    Game().AddCoins(3);
    const int coins = Game().GetCoins();
    ASSERT_TRUE(hall->SkipTimer());
    // The price is 3, that of the zero threshold, although 600 seconds with a building would cost
    // 8.
    EXPECT_EQ(Game().GetCoins(), coins - 3);
    EXPECT_FALSE(hall->TimerActive);
    EXPECT_EQ(hall->Duration, 0);
    // Nothing is left to pay for: the quest waits for its finish.
    RunFrames();
    EXPECT_EQ(hall->Status, Started);
    hall->Complete();
    EXPECT_EQ(hall->Status, Complete);
}

TEST_F(QuestTest, ATimerCanBeStartedWithoutDurationOrResumed)
{
    const auto next = QuestSystem::Instance()->AllQuests.at("next");
    // "next" has no duration, so starting its timer completes it at once, even from the locked
    // state.
    next->StartTimer();
    EXPECT_EQ(next->Status, Complete);

    // RestartTimer takes the end as a timestamp and needs a building's name; without one the timer
    // stays off.
    hall->RestartTimer(Quest::GetCurrentTimestamp() + 100);
    EXPECT_FALSE(hall->TimerActive);
    hall->TimedBuilding = "TownHall";
    hall->RestartTimer(Quest::GetCurrentTimestamp() + 1);
    EXPECT_TRUE(hall->TimerActive);
    EXPECT_EQ(hall->Duration, 1);
    EXPECT_EQ(building->CurrentState(), BuildingState::Building);
    // Restarting a running timer replaces its end, and Duration becomes the seconds from now to
    // the new end.
    hall->RestartTimer(Quest::GetCurrentTimestamp() + 100);
    EXPECT_EQ(hall->Duration, 100);
    EXPECT_EQ(hall->GetRemainingTime(), 100);
}

TEST_F(QuestTest, TheQuestsMomentsHandTheirCutscenesToTheRunner)
{
    // The cutscenes tell themselves apart by their numbers of stages.
    for (const auto& [name, stages] : {std::pair{"Begin", 1}, {"End", 2}, {"Hello", 3}}) {
        const std::string stage = R"({"type": "ActionStageNode", "action": [{"type": "PauseNode", "Duration": 60}]})";
        std::string nodes = stage;
        for (int i = 1; i < stages; ++i)
            nodes += "," + stage;
        AddAsset(fmt::format("SettingsBundles/ActionsScriptableObjects/{}.asset", name),
                 fmt::format(R"({{"type": "QuestObject", "stage": [{}]}})", nodes));
    }
    // "d" is named by both "a" and "c" and so becomes available after both complete; "b" waits for
    // "a" alone.
    Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="c"><day>
        <quest id="a" onstart="Begin" onfinish="End" questsOnStart="" questsOnFinish="b,d"/>
        <quest id="b" onavailable="Hello" questsOnStart="" questsOnFinish=""/>
        <quest id="c" onavailable="Hello" onstart="Nowhere" questsOnStart="" questsOnFinish="d"/>
        <quest id="d" onavailable="Hello" questsOnStart="" questsOnFinish=""/>
    </day></chapter></mainstory></q>)";
    QuestSystem& story = *QuestSystem::Instance();
    story.Initialize();
    const Ref<ActionManager> runner = ActionManager::Instance();
    const auto queued = [&] {
        std::vector<std::string> names;
        for (const auto& stage : runner->StageQueue)
            names.push_back(stage->Name);
        return names;
    };
    // Reading makes "c" available without its cutscene.
    EXPECT_EQ(story.AllQuests.at("c")->Status, Available);
    EXPECT_THAT(queued(), testing::IsEmpty());

    // Each cutscene that clears the queue drops what the one before queued.
    story.AllQuests.at("a")->Start();
    // With no duration, "a" runs on from its start to its finish: two stages of "End", the final
    // stage, then three of "Hello" for "b".
    EXPECT_THAT(queued(), testing::ElementsAre("", "", "a_final_finish_action", "", "", ""));
    EXPECT_TRUE(ActionManager::IsRunning());
    story.AllQuests.at("a")->Complete();
    EXPECT_EQ(queued().size(), 6u);

    // A missing cutscene queues no final stage, and a count-down without playing shows nothing.
    story.AllQuests.at("c")->Duration = 30;
    story.AllQuests.at("c")->Start();
    EXPECT_EQ(queued().size(), 6u);
    story.AllQuests.at("c")->Complete();
    EXPECT_EQ(story.AllQuests.at("d")->Status, Available);
    // "c" has no finish cutscene to clear the queue, so the three stages of "Hello" for "d" join
    // the six.
    EXPECT_EQ(queued().size(), 9u);
    story.AllQuests.at("b")->RequiredQuests = 1;
    story.AllQuests.at("b")->MakeAvailable(false);
    EXPECT_EQ(queued().size(), 9u);
}

// A quest built by hand, outside the quest system, has no pack and an empty quest line, and can
// still go straight from locked to complete.
TEST_F(QuestTest, AQuestOfNoPackStandsAlone)
{
    Quest owner;
    EXPECT_EQ(owner.GetCurrentPack(), nullptr);
    EXPECT_TRUE(owner.QuestLine.empty());
    EXPECT_EQ(owner.Status, Locked);
    owner.Complete();
    EXPECT_EQ(owner.Status, Complete);
}

} // namespace
