// A special event and its parts as the controller drives them: starting once, rewards by level, the track, the
// currency, the cutscenes, and the badge on the town screen.

#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/QuestObject.h"
#include "engine/data/FileWriter.h"
#include "engine/data/KeyValueStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "events/EventsTestSupport.h"
#include "events/special/CharacterIdlePart.h"
#include "events/special/CurrencyPart.h"
#include "events/special/CutscenePart.h"
#include "events/special/CutscenesPart.h"
#include "events/special/EventTimerText.h"
#include "events/special/LevelEventPart.h"
#include "events/special/PopupPart.h"
#include "events/special/RewardPart.h"
#include "events/special/UIEventNotification.h"
#include "events/special/UIEventNotificationController.h"
#include "events/special/UISnowTrigger.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/specials/effects/particles/ParticleTrigger.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"
#include "shop/bank/ProductViews.h"
#include "shop/bank/UIBankShopPopup.h"
#include "support/FixedCondition.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/map/CameraController.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::LevelLoadController;

namespace {

// The tests share one event, made from a list and looked up by its key. Much of its state lives in
// three places: the item's parts, the saved event section and the player's progress. A test that
// wants a clean event must therefore think about each of them.
class SpecialEventTest : public EventsTest {
protected:
    /// The live "fair" from 28 December to 4 January.
    std::shared_ptr<SpecialEventItem> Fair()
    {
        // Checking first makes repeated calls hand back the same item, with whatever its parts
        // have gathered. To get a fresh one, a test has to clear the events before calling again.
        if (!Events().HasEvent("fair"))
            Events().AddEventByJson(List("fair", "2026-12-28", "2027-01-04"));
        // The downcast is unchecked, so it relies on the list entry having been built as a
        // SpecialEventItem.
        return std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"));
    }
    static Asset<QuestObject> Cutscene() { return Assets::Load<QuestObject>("SettingsBundles/Events/TestOpening"); }
};

TEST_F(SpecialEventTest, AnEventStartsOnceAndAFalseConditionKeepsItFromStartingButNotFromEnding)
{
    const auto fair = Fair();
    fair->StartEvent();
    fair->StartEvent();
    EXPECT_EQ(Calls("fair").start, 1);

    SpecialEventItem gated;
    gated.id = "gated";
    gated.parts.push_back(std::make_shared<ProbePart>());
    const auto condition = std::make_shared<FixedCondition>(false);
    // One node always holds and the other follows the shared condition, so the first two answers
    // show that a single false condition is enough to make the event unavailable. The pointer is
    // kept outside the nodes so that the test can count its updates and flip its answer.
    gated.conditions = {std::make_shared<FixedConditionNode>(true), std::make_shared<FixedConditionNode>(condition)};
    EXPECT_FALSE(gated.IsAvailable());
    EXPECT_FALSE(gated.IsAvailable());
    EXPECT_EQ(condition->updates, 2) << "every condition is tested anew";
    condition->holds = true;
    EXPECT_TRUE(gated.IsAvailable());
    EXPECT_TRUE(SpecialEventItem().IsAvailable()) << "an event without conditions";

    // The controller leaves an unavailable event alone until its time is over.
    Events().AddEventByJson(List("locked", "2026-12-28", "2026-12-30"));
    EnterTown();
    // Counts only go up, so a sum of zero proves that none of the three calls was made.
    EXPECT_EQ(Calls("locked").start + Calls("locked").update + Calls("locked").end, 0);
    // The event's time ends on 30 December, and one day's jump takes the clock past that. The next
    // check then ends the event even though it was never started and its condition still fails.
    Clock::Jump(TimeSpan::FromDays(1));
    EnterTown();
    EXPECT_EQ(Calls("locked").end, 1);
    EXPECT_EQ(Calls("locked").start, 0);
}

TEST_F(SpecialEventTest, RewardsArePaidByLevelOnceAndSavedAsTheLevelsReceived)
{
    struct Case {
        int level;
        std::vector<int> receivedBefore;
        int coins;
    };
    // Rewards at levels 1, 3 and 6 pay 10, 30 and 60: the highest unreceived one at or below the level, alone.
    for (const Case& test :
         {Case{5, {}, 30}, Case{5, {1}, 10}, Case{0, {}, 0}, Case{9, {0, 1, 2}, 0}, Case{6, {}, 60}}) {
        // A payment saves the rewards received so far; each case starts without them.
        Section() = {};
        // Fair() only adds the event when its key is absent. Without clearing, a later case would
        // get the item of the earlier one, with its rewards already marked as received.
        Events().Clear();
        Events().Restart();
        const auto rewards = Fair()->GetPart<RewardPart>();
        // These are indices into the reward list, while the case's first number is a level. In the
        // second case, index 1 is the level-3 reward: at level 5 it is already taken, so the
        // payment falls back to the level-1 reward and its 10 coins.
        for (const int index : test.receivedBefore)
            rewards->ReceivedReward(index);
        // Measured after the marking and as a difference, so neither the player's earlier coins
        // nor anything done while preparing the case enters the result.
        const int before = GameController::GetProgress().Coins();
        // At level 5 with nothing received, the rewards of levels 1 and 3 qualify, and only the
        // higher one pays: 30, not 40. Level 6 itself counts as reached and pays 60, level 0 is
        // below every reward, and level 9 finds all three taken.
        rewards->ApplyRewardByLevel(test.level);
        EXPECT_EQ(GameController::GetProgress().Coins() - before, test.coins) << test.level;
    }

    const auto rewards = Fair()->GetPart<RewardPart>();
    // ApplyReward takes an index, but the record keeps levels: index 2 is written as 6. The second
    // save into the same record must not add the 6 again.
    rewards->ApplyReward(2);
    EventData::SEvent record;
    rewards->Save(record);
    rewards->Save(record);
    EXPECT_EQ(record.rewards, (std::vector<int>{6}));

    // A record naming a level twice marks one reward; another copy of the template keeps its own flags.
    auto loaded = std::static_pointer_cast<RewardPart>(rewards->Clone());
    // The 3 is a level and marks index 1. The clone was made after index 2 had been paid on the
    // source part, yet after loading it has only what the record names, and the source part keeps
    // its own flag.
    loaded->Load(EventData::SEvent{.rewards = {3, 3}});
    EXPECT_FALSE(loaded->rewards[0].Received());
    EXPECT_TRUE(loaded->rewards[1].Received());
    EXPECT_FALSE(loaded->rewards[2].Received());
    EXPECT_TRUE(rewards->rewards[2].Received());
    EXPECT_FALSE(rewards->rewards[1].Received());
}

TEST_F(SpecialEventTest, ARewardCountsAsTakenInTheSaveThatItsGiftsMake)
{
    // A life's payment saves the game at once: a kill right after must not find the reward open.
    const auto rewards = Fair()->GetPart<RewardPart>();
    const auto pack = std::make_shared<GiftsPack>();
    pack->giftList.push_back(std::make_shared<LivesGiftNode>());
    pack->giftList.back()->value = 1;
    // Index 1 is the level-3 reward. Its coin pack is swapped for one life, the gift whose payment
    // triggers the save under test.
    rewards->rewards[1].pack = pack;
    GameController::GetProgress().Hearts = 1;
    // The test itself asks for no save, so what is read back comes from the payment. If the reward
    // were marked only after its gifts were given, the stored game would hold the second life but
    // no received level, and the life could be paid again.
    rewards->ApplyReward(1);
    // Pending file writes are finished first, so that the save read below is the one that reached
    // the disk.
    FileWriter::Flush();
    Local().ClearSave();
    const auto saved = Local().GetLocalSaves();
    EXPECT_EQ(saved->progressData.Hearts, 2);
    ASSERT_EQ(saved->eventData.events.size(), 1u);
    EXPECT_EQ(saved->eventData.events[0]->rewards, std::vector<int>{3});
}

TEST_F(SpecialEventTest, TheTrackIsMadeKnownOnceAndClearedOnStartWhenTheEventSaysSo)
{
    const auto& settings = Game().GameSettings();
    const auto fair = Fair();
    EXPECT_EQ(settings->GetMaxMatch3Level(Match3Type::Event, "fair"), 10);
    // The part now says 4 while the settings already know 10 for this key. A second Init must
    // leave the known length alone.
    fair->GetPart<LevelEventPart>()->match3Data.level = 4;
    fair->Init();
    EXPECT_EQ(settings->GetMaxMatch3Level(Match3Type::Event, "fair"), 10) << "a known track keeps its length";

    // The player's position on the track is kept in the progress, apart from the event item.
    // Starting the event without clearOnStart must leave it at 5.
    GameController::GetProgress().GetMatch3Data("fair", Match3Type::Event).level = 5;
    fair->StartEvent();
    EXPECT_EQ(Game().GetMatch3Level("fair", Match3Type::Event), 5);
    Events().Clear();
    Events().Restart();
    const auto again = Fair();
    // Set before StartEvent, because the start is what reads it. The track then goes back to its
    // first level, which is 1 and not 0.
    again->GetPart<LevelEventPart>()->clearOnStart = true;
    again->StartEvent();
    EXPECT_EQ(Game().GetMatch3Level("fair", Match3Type::Event), 1);
}

TEST_F(SpecialEventTest, TheCurrencyIsMadeHiddenAtZeroWhileTheEventRuns)
{
    ProgressData& progress = GameController::GetProgress();
    int told = 0;
    // Only a change with equal old and new values is counted: creating the currency at zero is
    // announced as 0 to 0, so that listeners learn that it exists although no amount moved.
    Game().OnCurrencyChanged.Add(this, [&](SoftCurrencyType type, const GameController::IntChange& change) {
        told += type == SoftCurrencyType::NewYear2017 && change.Old == change.New;
    });
    EXPECT_FALSE(progress.HasCurrency(SoftCurrencyType::NewYear2017));
    Fair();
    EXPECT_TRUE(progress.HasCurrency(SoftCurrencyType::NewYear2017));
    EXPECT_EQ(progress.GetCurrency(SoftCurrencyType::NewYear2017), 0);
    EXPECT_EQ(told, 1);

    CurrencyPart ended;
    ended.currencyType = SoftCurrencyType::Hallowen;
    SpecialEventItem over;
    // An end date of 1 lies far in the past. Zero would not do here, since it stands for an event
    // without an end date.
    over.SetEndDate(1);
    ended.Init(&over);
    EXPECT_FALSE(progress.HasCurrency(SoftCurrencyType::Hallowen));
}

TEST_F(SpecialEventTest, TheStartCutscenePlaysOnceAtTheStartAndTheEndCutsceneOnceAfterTheEnd)
{
    const auto fair = Fair();
    EnterTown();
    const auto opening = fair->GetPart<StartCutscenePart>();
    const auto closing = fair->GetPart<EndCutscenePart>();
    EXPECT_TRUE(opening->Viewed());
    EXPECT_FALSE(closing->Viewed());
    // The flag is checked in the stored game and not only on the part, because the restart below
    // has nothing else to learn it from.
    EXPECT_TRUE(SavedAndReread()->eventData.events.at(0)->viewedStartCutscene);

    Restart();
    EnterTown();
    EXPECT_FALSE(ActionManager::IsRunning()) << "a seen opening does not play again";

    // Seven days take the clock past 4 January from any moment at which the event is live.
    Clock::Jump(TimeSpan::FromDays(7));
    Events().UpdateEvents();
    EXPECT_TRUE(ActionManager::IsRunning());
    // Lets the closing cutscene run out. Otherwise the check after the next update could not tell
    // a second showing from the first one still playing.
    RunSeconds(1);
    Events().UpdateEvents();
    EXPECT_FALSE(ActionManager::IsRunning()) << "the closing plays once";
    EXPECT_TRUE(SavedAndReread()->eventData.events.at(0)->viewedFinishCutscene);
}

TEST_F(SpecialEventTest, AStartCutsceneHeldBackForTheTownStillPlaysAfterTheGameWasEndedBeforeIt)
{
    // The event starts while the game starts, before the town is there; the game is saved and ended then.
    AddAsset("Elsewhere.scene", R"({"children": {}})");
    Scenes::Load("Elsewhere", SceneMode::Additive);
    // The new scene is loaded beside the others, so loading alone changes nothing for the event.
    // Making it the active scene is what counts as the town not being there.
    Scenes::SetActiveScene("Elsewhere");
    const auto fair = Fair();
    Events().UpdateEvents();
    ASSERT_TRUE(fair->IsStarted());
    EXPECT_FALSE(ActionManager::IsRunning());
    // The event counts as started, so a restarted game would have no start left to play the
    // opening on. This saved flag is what carries the cutscene over.
    EXPECT_TRUE(SavedAndReread()->eventData.events.at(0)->startCutsceneWaiting);

    Restart();
    EnterTown();
    // Looked up again by key, since the pointer taken above belongs to the game before the
    // restart.
    const auto opening =
        std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"))->GetPart<StartCutscenePart>();
    EXPECT_TRUE(opening->Viewed());
    EXPECT_FALSE(SavedAndReread()->eventData.events.at(0)->startCutsceneWaiting);
}

TEST_F(SpecialEventTest, AnEventThatEndsBeforeItStartedPlaysNeitherCutscene)
{
    Fair();
    // The clock jumps before the town is first entered, so the event's time runs out while it is
    // known but not started. It is still ended once, and the closing stays away because no opening
    // came before it.
    Clock::Jump(TimeSpan::FromDays(7));
    EnterTown();
    EXPECT_EQ(Calls("fair").end, 1);
    EXPECT_FALSE(ActionManager::IsRunning());
    const auto fair = Fair();
    EXPECT_FALSE(fair->GetPart<StartCutscenePart>()->Viewed());
    EXPECT_FALSE(fair->GetPart<EndCutscenePart>()->Viewed());
}

TEST_F(SpecialEventTest, TheBankMakesWayForACutsceneAndComesBackOnlyAfterTheClosingOne)
{
    // A plain window in the bank's place, which opens whatever the store says.
    const auto manager = UIMainController::Instance();
    const Ref<UIBaseWindow> bank =
        SceneObject::Create(UIBankShopPopup::NameId, Game().GameUI->ContainerForPopups)->AddComponent<UIBaseWindow>();
    bank->nameId = UIBankShopPopup::NameId;
    // The window is registered under the bank's name, which is how a cutscene can find it and
    // treat it as the bank.
    manager->AddWindow(bank);
    if (const auto waiting = manager->GetWindow("LostConnection"))
        waiting->HideWindowImmediately();

    Fair();
    bank->OpenWindow();
    RunSeconds(1);
    EnterTown();
    EXPECT_TRUE(bank->IsWindowCompletelyClosed()) << "the opening closes the bank and does not bring it back";

    bank->OpenWindow();
    RunSeconds(1);
    Clock::Jump(TimeSpan::FromDays(7));
    Events().UpdateEvents();
    // Looks while the closing is still playing. The further 1.5 seconds let it finish and leave
    // time for the bank to open again.
    RunSeconds(0.3);
    EXPECT_FALSE(bank->IsWindowVisible());
    RunSeconds(1.5);
    EXPECT_TRUE(bank->IsWindowVisible()) << "the closing gives the bank back";
}

TEST_F(SpecialEventTest, TrackCutscenesPlayOneAReturnForLevelsPassed)
{
    SpecialEventItem event;
    event.id = "track";
    const auto level = std::make_shared<LevelEventPart>();
    // The event's id is "track", but its levels belong to the key "fair". The cutscenes must
    // compare the played level with this key and not with the event's id.
    level->match3Data = {Match3Type::Event, "fair", 10};
    const auto cutscenes = std::make_shared<CutscenesPart>();
    cutscenes->cutScenesData.resize(3);
    for (size_t index = 0; index < 3; ++index)
        cutscenes->cutScenesData[index].cutScene = Cutscene();
    cutscenes->cutScenesData[0].level = 2;
    cutscenes->cutScenesData[1].level = 5;
    cutscenes->cutScenesData[2].level = 8;
    event.parts = {level, cutscenes};
    event.Init();
    EXPECT_FALSE(ActionManager::IsRunning()) << "the track's first level has passed none";

    // These static fields stand for a return from a won level. Level 4 on this track passes the
    // cutscene of level 2 but not yet that of level 5.
    LevelLoadController::Match3Type = Match3Type::Event;
    LevelLoadController::LevelKey = "fair";
    LevelLoadController::CurrentLevel = 4;
    LevelLoadController::Completed = true;
    cutscenes->UpdateEvent();
    EXPECT_TRUE(ActionManager::IsRunning());
    EXPECT_TRUE(cutscenes->cutScenesData[0].Viewed());
    EXPECT_FALSE(cutscenes->cutScenesData[1].Viewed());
    RunSeconds(1);
    cutscenes->UpdateEvent();
    EXPECT_FALSE(ActionManager::IsRunning()) << "the level-5 one waits for its level";
    // Level 9 passes both remaining cutscenes, those of levels 5 and 8. The lower one plays and
    // the other stays unseen for a later return.
    LevelLoadController::CurrentLevel = 9;
    cutscenes->UpdateEvent();
    EXPECT_TRUE(cutscenes->cutScenesData[1].Viewed());
    EXPECT_FALSE(cutscenes->cutScenesData[2].Viewed()) << "never two on one return";
    // The field is static and outlives the test, so a later test would otherwise start as if a
    // level had just been won.
    LevelLoadController::Completed = false;

    EventData::SEvent record;
    cutscenes->Save(record);
    // Cutscenes are recorded by index, unlike rewards, which are recorded by level: {0, 1} are the
    // cutscenes of levels 2 and 5.
    EXPECT_EQ(record.cutscenes, (std::vector<int>{0, 1}));
    // Loading replaces the viewed flags and does not add to them: index 1 was seen a moment ago,
    // is absent from the record, and reads as unseen afterwards.
    cutscenes->Load(EventData::SEvent{.cutscenes = {0, 2}});
    EXPECT_TRUE(cutscenes->cutScenesData[0].Viewed());
    EXPECT_FALSE(cutscenes->cutScenesData[1].Viewed());
    EXPECT_TRUE(cutscenes->cutScenesData[2].Viewed());
}

/// Counts the popups that it is asked to show.
class CountingEvent : public SpecialEventItem {
public:
    // The base method is not called, so no window opens and the count alone tells what the part
    // asked for.
    void ShowPopup() override { ++popups; }
    int popups = 0;
};

TEST_F(SpecialEventTest, WhatAnEventStartsBeforeTheTownIsThereWaitsForTheNextReturn)
{
    // A track whose level-2 cutscene the player has passed unseen, and an event that greets with its popup.
    const auto track = std::make_shared<CountingEvent>();
    const auto level = std::make_shared<LevelEventPart>();
    level->match3Data = {Match3Type::Event, "fair", 10};
    const auto cutscenes = std::make_shared<CutscenesPart>();
    cutscenes->cutScenesData.resize(2);
    for (int index : {0, 1}) {
        cutscenes->cutScenesData[static_cast<size_t>(index)].cutScene = Cutscene();
        cutscenes->cutScenesData[static_cast<size_t>(index)].level = 2 + index;
    }
    track->parts = {level, cutscenes};
    const auto greeting = std::make_shared<CountingEvent>();
    const auto popup = std::make_shared<PopupPart>();
    popup->shopPopupAtStartGame = true;
    greeting->parts = {popup};
    // The stored progress of 6 has passed both cutscene levels, 2 and 3, without a level being won
    // in this session.
    GameController::GetProgress().GetMatch3Data("fair", Match3Type::Event).level = 6;

    // The game starts: the town is not there yet.
    AddAsset("Elsewhere.scene", R"({"children": {}})");
    Scenes::Load("Elsewhere", SceneMode::Additive);
    Scenes::SetActiveScene("Elsewhere");
    track->StartEvent();
    greeting->StartEvent();
    EXPECT_FALSE(ActionManager::IsRunning());
    EXPECT_FALSE(cutscenes->cutScenesData[0].Viewed()) << "not seen before it is shown";
    EXPECT_EQ(greeting->popups, 0);
    EXPECT_TRUE(track->WaitsForTown());
    EXPECT_TRUE(greeting->WaitsForTown());

    Scenes::SetActiveScene("MapScene");
    // The order matters: the track goes first, so its cutscene is already running when the
    // greeting event gets its turn and has to give up its popup.
    track->UpdateEvent();
    greeting->UpdateEvent();
    EXPECT_TRUE(ActionManager::IsRunning());
    EXPECT_TRUE(cutscenes->cutScenesData[0].Viewed());
    EXPECT_FALSE(cutscenes->cutScenesData[1].Viewed()) << "one cutscene a return";
    EXPECT_EQ(greeting->popups, 0) << "a popup does not come over a cutscene";
    RunSeconds(1);
    greeting->UpdateEvent();
    EXPECT_EQ(greeting->popups, 0) << "the start's popup was given up for the cutscene";

    // A game ended before the next return keeps the popup waiting in the event's record.
    const auto ended = std::make_shared<CountingEvent>();
    // Each event gets its own copy of the part, so that the waiting state of one does not reach
    // another. The copy takes over shopPopupAtStartGame.
    ended->parts = {std::make_shared<PopupPart>(*popup)};
    Scenes::SetActiveScene("Elsewhere");
    ended->StartEvent();
    EventData::SEvent record;
    ended->Save(record);
    const auto restarted = std::make_shared<CountingEvent>();
    restarted->parts = {std::make_shared<PopupPart>(*popup)};
    restarted->Load(record);
    Scenes::SetActiveScene("MapScene");
    // The restarted event is only updated, never started, so the popup can come from nothing but
    // the loaded record.
    restarted->UpdateEvent();
    EXPECT_EQ(restarted->popups, 1);

    const auto later = std::make_shared<CountingEvent>();
    later->parts = {std::make_shared<PopupPart>(*popup)};
    Scenes::SetActiveScene("Elsewhere");
    later->StartEvent();
    Scenes::SetActiveScene("MapScene");
    later->UpdateEvent();
    // The second update shows that the wait ends with the first showing: the count stays at 1.
    later->UpdateEvent();
    EXPECT_EQ(later->popups, 1);
    EXPECT_FALSE(later->WaitsForTown());
}

TEST_F(SpecialEventTest, TownCharactersFollowTheEventsIdleSetsWhileItRuns)
{
    const Ref<SceneObject> object = Build(R"({"MovementController": {}, "MainCharacterAI": {"IgnoreChapter": true}})");
    object->SetName("Baker");
    const Ref<BaseCharacter> baker = object->AddComponent<CharacterSystem::CatPerson>();
    // The character and its AI each hold a name of their own, so both are set to the one that the
    // idle set refers to.
    baker->characterName = baker->CharacterAI->characterName = "Baker";
    Game().AddCharacter(baker);

    SpecialEventItem event;
    event.id = "idles";
    const auto idles = std::make_shared<CharacterIdlePart>();
    // "Nobody" is not a registered character. Such an entry must be passed over without keeping
    // the baker from getting his set.
    idles->characterDatas = {{"Baker", "winter"}, {"Nobody", "winter"}};
    event.parts = {idles};
    event.StartEvent();
    EXPECT_EQ(baker->CharacterAI->idleChapter, "winter");
    EXPECT_EQ(baker->CharacterAI->GetDefaultActionName("DefaultIdle"), "DefaultIdle_winter");
    event.EndEvent();
    EXPECT_EQ(baker->CharacterAI->idleChapter, "");
    EXPECT_EQ(baker->CharacterAI->GetDefaultActionName("DefaultIdle"), "DefaultIdle");
}

TEST_F(SpecialEventTest, TheTimerShowsDaysAndHoursOrHoursAndMinutes)
{
    struct Case {
        int seconds;
        const char* text;
    };
    // The form changes at exactly one day. 193200 seconds are 2 days, 5 hours and 40 minutes, and
    // the minutes are dropped; 59 seconds are cut down to zero minutes, not rounded up.
    for (const Case& test : {Case{2 * 86400 + 5 * 3600 + 40 * 60, "2d:5h"}, Case{5 * 3600 + 40 * 60, "5h:40m"},
                             Case{59, "0h:0m"}, Case{86400, "1d:0h"}})
        EXPECT_EQ(EventTimerText::Format(test.seconds), test.text) << test.seconds;
    // A negative time gives no text at all, which differs from the "0h:0m" of a last minute still
    // running.
    EXPECT_FALSE(EventTimerText::Format(-1));
    // Days read as the offers' countdowns beside the badges read them, also for an end that lies far ahead.
    for (const int seconds : {86400, 2 * 86400 + 5 * 3600 + 40 * 60, 578 * 86400 + 17 * 3600 + 59})
        EXPECT_EQ(EventTimerText::Format(seconds), ShopTexts::Countdown(seconds)) << seconds;
}

TEST_F(SpecialEventTest, ABadgeCountsDownForATimedEventOnlyAndEachEventHasOne)
{
    const Ref<SceneObject> badge =
        Build(R"({"UIEventNotification": {"timerUpdater": "Time", "timerTextElement": "Time/Label"},
        "children": {"Time": {"UIUpdater": {}, "children": {"Label": {"Text": {}}}}}})");
    const auto notification = badge->GetComponent<UIEventNotification>();
    const auto label = badge->Find("Time/Label");
    const auto fair = Fair();
    // The extra 40 minutes and 30 seconds keep the hour from changing while the test runs. Six
    // hours later 1 day, 23 hours and 40 minutes are left, hence "1d:23h".
    fair->SetEndDate(DateTimeUtils::GetCurrentTime() + 2 * 86400 + 5 * 3600 + 40 * 60 + 30);
    notification->Init(fair);
    EXPECT_TRUE(label->IsActive());
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "2d:5h");
    Clock::Jump(TimeSpan::FromHours(6));
    RunFrames(2);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "1d:23h") << "written every frame";

    fair->SetEndDate(0);
    notification->Init(fair);
    EXPECT_FALSE(label->IsActive()) << "no end date, no timer";
    fair->SetEndDate(DateTimeUtils::GetCurrentTime() - 5);
    notification->Init(fair);
    EXPECT_FALSE(label->IsActive()) << "ended before the badge was made";

    const auto container = Game().GameUI->eventNotificationController;
    // The container refuses a second badge for the same event, so it is emptied before the test
    // shows its own.
    container->HideAllNotifications();
    AddAsset("BundleUI/SpecialOffer/FairBadge.mould", R"({"UIEventNotification": {}})");
    container->ShowNotification(fair);
    EXPECT_THROW(container->ShowNotification(fair), Error);
    container->HideNotification(fair);
    // Hiding is as strict as showing: an event without a badge is an error, so callers have to
    // keep the two calls paired.
    EXPECT_THROW(container->HideNotification(fair), Error);
    EXPECT_TRUE(container->notifications.empty());
}

TEST_F(SpecialEventTest, TheTownShowsABadgeForEachAvailableEventAndOnlyInTheTown)
{
    AddAsset("BundleUI/SpecialOffer/FairBadge.mould", R"({"UIEventNotification": {}})");
    // Both events are live on the same dates. Only "locked" is unavailable, so a single badge
    // shows that availability is asked and not just the dates.
    Events().AddEventByJson(R"({"data": [{"id": "fair", "start": "2026-12-28", "end": "2027-01-04"},
                                          {"id": "locked", "start": "2026-12-28", "end": "2027-01-04"}]})");
    EnterTown();
    const auto container = Game().GameUI->eventNotificationController;
    EXPECT_EQ(container->notifications.size(), 1u);
    EXPECT_TRUE(container->notifications.contains("fair"));
    EnterTown();
    EXPECT_EQ(container->notifications.size(), 1u) << "the set is rebuilt, not added to";
    // Emptied before leaving the town, so that an empty container at the end means that entering
    // elsewhere added nothing.
    container->HideAllNotifications();
    AddAsset("Elsewhere.scene", R"({"children": {}})");
    Scenes::Load("Elsewhere", SceneMode::Additive);
    Scenes::SetActiveScene("Elsewhere");
    EnterTown();
    EXPECT_TRUE(container->notifications.empty());
}

TEST_F(SpecialEventTest, TheSnowSwitchKeepsThePlayersChoice)
{
    const auto snow = CameraController::Instance()->Owner()->GetComponentInChildren<Match3Engine::ParticleTrigger>();
    ASSERT_TRUE(snow);
    const auto flakes = snow->particleSystems.at(0);
    // Built inactive, so that setOnEnable does its work only when the test activates the object,
    // after a choice has been stored.
    const Ref<SceneObject> object =
        Build(R"({"active": false, "Toggle": {"onValueChanged": "OnPress"}, "UISnowTrigger": {"setOnEnable": true}})");
    const auto trigger = object->GetComponent<UISnowTrigger>();
    const auto toggle = object->GetComponent<Toggle>();
    trigger->OnPress(true);
    EXPECT_TRUE(flakes->Emission());
    trigger->OnPress(false);
    // The default of -1 tells a stored "off", which is 0, from nothing stored.
    EXPECT_EQ(KeyValueStore::GetInt(UISnowTrigger::key, -1), 0);
    // Snow and switch are both put opposite to the stored choice, so that showing the switch has
    // something to correct. The silent setter is needed because a normal change would call OnPress
    // and overwrite the choice.
    snow->Trigger(true);
    toggle->SetOnSilently(true);
    object->SetActive(true);
    EXPECT_FALSE(flakes->Emission()) << "the next switch shown puts it as the player left it";
    EXPECT_FALSE(toggle->IsOn());
    // Without an argument the press turns the snow to its opposite state and leaves the stored 0
    // as it was.
    trigger->OnPress();
    EXPECT_TRUE(flakes->Emission());
    EXPECT_EQ(KeyValueStore::GetInt(UISnowTrigger::key, -1), 0) << "a flip keeps nothing";

    // Switched on by tapping the switch, the snow comes back with the next showing.
    toggle->SetOn(true);
    EXPECT_EQ(KeyValueStore::GetInt(UISnowTrigger::key, -1), 1);
    snow->Trigger(false);
    // The choice is applied on becoming active, so the object has to be switched off before it can
    // be shown again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(flakes->Emission());
    EXPECT_TRUE(toggle->IsOn());
}

} // namespace
