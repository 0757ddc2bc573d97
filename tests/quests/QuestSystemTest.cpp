/*
 * Drives the quest system with small XML stories and checks what it builds from them and how
 * quests then open, run and finish. Most tests write a document into the quests asset, let the
 * singleton read it, and then act on quests through Start, Complete or a save. Because the
 * singleton is shared, each new reading replaces the story that earlier references look at. The
 * last tests turn to shipped data instead: they check that the real story, its texts, icons and
 * buildings agree with each other, and that cutscene nodes convert into database records.
 */
#include "quests/QuestSystem.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/actions/CharacterActions.h"
#include "cutscenes/actions/MovementActions.h"
#include "cutscenes/actions/QuestActions.h"
#include "engine/graphics/Sprite.h"
#include "game/settings/GameSettings.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestTargetIconConfigure.h"
#include "quests/QuestsDatabase.h"
#include "support/FixedCondition.h"
#include "support/PlayerTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Quest::State;

namespace {

// Wraps the singleton in helpers that look quests up by id at the moment of the call, so a test
// can read a second document and go on using the same helpers without holding quests of the first
// one.
class QuestSystemTest : public PlayerTest {
protected:
    /// The story that the game reads from a quests document of its own.
    static QuestSystem& Story(const std::string& document)
    {
        // The text has to be in place before Initialize, which reads it from this asset. The
        // returned reference is the singleton itself, so a reference kept from an earlier call
        // shows the story of the latest document.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = document;
        QuestSystem::Instance()->Initialize();
        return *QuestSystem::Instance();
    }

    static std::shared_ptr<Quest> QuestOf(const std::string& id) { return QuestSystem::Instance()->AllQuests.Get(id); }

    // Collects the states in the order of the ids given, so one ElementsAre can compare several
    // quests at once. The ids must exist in the current story, since each result is dereferenced
    // unchecked.
    static std::vector<Quest::State> States(std::initializer_list<const char*> ids)
    {
        std::vector<Quest::State> states;
        for (const char* id : ids)
            states.push_back(QuestOf(id)->Status);
        return states;
    }

    // Takes the keys in the map's own iteration order, which lets the tests check the order of
    // reading as well as the content.
    template <class Map>
    static std::vector<std::string> Keys(const Map& map)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map)
            keys.push_back(key);
        return keys;
    }
};

TEST_F(QuestSystemTest, PacksAreFoundWhereverTheyStandAndNumberedInDocumentOrder)
{
    // The kinds of pack are deliberately mixed: events stand before the chapters, the second day
    // sits in a wrapper and its quest in a group element. The quest "outside" belongs to the area
    // element but not to its quests element, and it must not turn up in any list below.
    const QuestSystem& story = Story(R"(<anything>
        <events><eventpack id="fair"><quests><quest id="e1" questsOnStart="" questsOnFinish=""/></quests></eventpack></events>
        <mainstory><chapter id="spring" locationindex="2">
            <day><quest id="s1" questsOnStart="" questsOnFinish="s2"/></day>
            <wrapper><day><group><quest id="s2" groupId="late" questsOnStart="" questsOnFinish=""/></group></day></wrapper>
        </chapter></mainstory>
        <section><animalareas><animalarea id="farm"><quests><quest id="a1" questsOnStart="" questsOnFinish=""/>
            </quests><quest id="outside" questsOnStart="" questsOnFinish=""/></animalarea></animalareas></section>
        <mainstory><chapter id="summer"/></mainstory>
    </anything>)");

    EXPECT_THAT(Keys(story.Chapters), ElementsAre("spring", "summer"));
    const auto spring = story.Chapters.at("spring");
    const auto summer = story.Chapters.at("summer");
    // Numbering runs on across separate mainstory elements: spring is 1 and summer, in the second
    // element, is 2.
    EXPECT_EQ(std::pair(spring->No, summer->No), std::pair(1, 2));
    EXPECT_EQ(spring->LocationIndex, 2);
    // The current day counts from 1, and 0 marks a chapter that has no days. For such a chapter
    // GetCurrentDay gives null, so callers have to check it.
    EXPECT_EQ(std::pair(spring->CurrentDayId, summer->CurrentDayId), std::pair(1, 0));
    EXPECT_EQ(summer->GetCurrentDay(), nullptr);
    EXPECT_EQ(story.CurrentChaperId, "spring");
    EXPECT_EQ(spring->Days.at(2)->Id, 2);
    EXPECT_EQ(spring->Days.at(2)->GetTextId(), "2");
    // The link back to the chapter is weak: it has to be locked before use and does not keep the
    // chapter alive.
    EXPECT_EQ(spring->Days.at(2)->ParentChapter.lock(), spring);

    // Chapters' days first, then the event packs, then the animal areas; groups put the areas before the events.
    EXPECT_THAT(Keys(story.AllQuests), ElementsAre("s1", "s2", "e1", "a1"));
    // A quest without a groupId gets a group under its own id, so only s2 appears under another
    // name, "late".
    EXPECT_THAT(Keys(story.AllQuestGroups), ElementsAre("s1", "late", "a1", "e1"));
    // No attribute sets the quest line; it follows from the kind of pack the quest was found in.
    EXPECT_EQ(QuestOf("s1")->QuestLine, "Main");
    EXPECT_EQ(QuestOf("e1")->QuestLine, "Event");
    EXPECT_EQ(QuestOf("a1")->QuestLine, "Area");
    EXPECT_EQ(QuestOf("s2")->GetCurrentPack(), spring->Days.at(2));
    EXPECT_EQ(QuestOf("a1")->GetCurrentPack(), story.GetAnimalAreaPack("farm"));
    EXPECT_EQ(QuestOf("e1")->GetCurrentPack(), story.EventPacks.at("fair"));
    EXPECT_EQ(story.GetAnimalAreaPack("pond"), nullptr);
}

TEST_F(QuestSystemTest, AQuestTakesEveryAttributeAndItsWholePrice)
{
    // Each quest covers one concern: "full" sets the attributes, with true spelled in two letter
    // cases, "stars" and "free" show how the two price sources combine, and "plain" holds values
    // that cannot be parsed and must fall back to defaults.
    Story(R"(<q><mainstory><chapter id="c"><day>
        <quest id="full" groupId="g" icon="hammer" title="Mend it" duration="600" onavailable="a" onstart="s"
               onfinish="f" autostart="TRUE" eventsquest="True" speedupcharacter="Mayor" priceType="Coins"
               priceStars="40" questsOnStart="x, y" questsOnFinish="">
            <levelcurrency><currency type="Stars" value="3"/><currency type="Materials" value="2"/></levelcurrency>
        </quest>
        <quest id="stars" priceStars="5" questsOnStart="" questsOnFinish="">
            <levelcurrency><currency type="Stars" value="3"/></levelcurrency></quest>
        <quest id="free" priceStars="0" questsOnStart="" questsOnFinish="">
            <levelcurrency><currency type="Gold" value="9"/><currency type="Coins" value="7"/></levelcurrency></quest>
        <quest id="plain" autostart="maybe" duration="soon" questsOnStart="" questsOnFinish=""/>
    </day></chapter></mainstory></q>)");

    const Quest& full = *QuestOf("full");
    EXPECT_EQ(full.GroupId, "g");
    EXPECT_EQ(full.GetQuestIconName(), "hammer");
    EXPECT_EQ(full.Title, "Mend it");
    EXPECT_EQ(std::pair(full.DurationTotal, full.Duration), std::pair(600, 600));
    // Joining the three one-letter values checks them together; a swapped or missing field would
    // change the result "asf".
    EXPECT_EQ(full.ActionsOnAvailable + full.ActionsOnStart + full.ActionsOnFinish, "asf");
    EXPECT_TRUE(full.Autostart && full.EventsQuest);
    EXPECT_EQ(full.SpeedupCharacter, "Mayor");
    EXPECT_EQ(full.PriceType, SoftCurrencyType::Coins);
    EXPECT_EQ(full.PriceStars, 40);
    // Lists are split at every comma and kept as they stand; an empty one names nothing.
    EXPECT_THAT(full.QuestsOnStart, ElementsAre("x", " y"));
    // Splitting an empty attribute gives one empty entry, not an empty list, so code that walks
    // these lists has to pass over empty names.
    EXPECT_THAT(full.QuestsOnFinish, ElementsAre(""));
    using Price = OrderedMap<int, int>;
    // The price is keyed by currency number. The attribute pair priceType and priceStars gives 40
    // under Coins (1), and the nested elements add 3 under Stars (0) and 2 under Materials (2).
    EXPECT_EQ(full.PriceCurrency, (Price{{1, 40}, {0, 3}, {2, 2}}));
    // Amounts in the same currency are summed: 5 from priceStars, which counts as Stars when no
    // priceType is given, plus 3 from the element make 8.
    EXPECT_EQ(QuestOf("stars")->PriceCurrency, (Price{{0, 8}}));
    // A priceStars of 0 leaves no entry at all, and the Gold element is dropped, so only the 7
    // Coins remain.
    EXPECT_EQ(QuestOf("free")->PriceCurrency, (Price{{1, 7}}));

    // Fallbacks: the group takes the quest's id, the price type is Stars, "maybe" reads as false
    // and "soon" as a duration of 0.
    const Quest& plain = *QuestOf("plain");
    EXPECT_EQ(plain.GroupId, "plain");
    EXPECT_EQ(plain.PriceType, SoftCurrencyType::Stars);
    EXPECT_FALSE(plain.Autostart || plain.EventsQuest);
    EXPECT_EQ(plain.Duration, 0);
    EXPECT_TRUE(plain.PriceCurrency.empty());
}

TEST_F(QuestSystemTest, DamagedDocumentsLeaveTheStoryEmptyOrSkipWhatCannotBeRead)
{
    // The elements are never closed, so parsing fails as a whole and nothing from the text reaches
    // the story.
    QuestSystem& story = Story("<quests><mainstory>");
    EXPECT_TRUE(story.Chapters.empty());
    EXPECT_TRUE(story.AllQuests.empty());

    // Without a chapter the packs stay but nothing is linked.
    const std::string areasOnly = R"(<q><animalareas><animalarea id="farm"><quests>
        <quest id="a" questsOnStart="" questsOnFinish=""/></quests></animalarea></animalareas></q>)";
    Story(areasOnly);
    EXPECT_EQ(story.AnimalAreaPacks.size(), 1u);
    EXPECT_TRUE(story.AllQuests.empty());
    // ReadXml is called directly here, without Initialize, so the pack left by the previous
    // reading is emptied first. Its false result reports that the document has no chapter.
    story.AnimalAreaPacks.clear();
    EXPECT_FALSE(story.ReadXml(areasOnly));

    // Three edge cases in one day: a quest without an id is skipped, the first of two quests with
    // the same id wins, and a quest lacking both lists is still read and opens at once because
    // nothing names it.
    Story(R"(<q><mainstory><chapter id="c"><day>
        <quest questsOnStart="" questsOnFinish=""/>
        <quest id="twice" title="first" questsOnStart="" questsOnFinish=""/>
        <quest id="twice" title="second" questsOnStart="" questsOnFinish=""/>
        <quest id="open"/>
    </day></chapter></mainstory></q>)");
    EXPECT_THAT(Keys(story.AllQuests), ElementsAre("twice", "open"));
    EXPECT_EQ(QuestOf("twice")->Title, "first");
    EXPECT_EQ(QuestOf("open")->Status, Available);
}

TEST_F(QuestSystemTest, AQuestOpensOnceEveryEntryNamingItHasCountedDown)
{
    // "both" is named twice, in the finish list of a and in the start list of b, so it waits for
    // two entries. The unknown name "nobody" and the empty entry after the last comma are ignored,
    // and NEXTDAY has nowhere to go in a story of one day.
    Story(R"(<q><mainstory><chapter id="c"><day>
        <quest id="a" questsOnStart="" questsOnFinish="both,NEXTDAY,nobody,"/>
        <quest id="b" questsOnStart="both" questsOnFinish=""/>
        <quest id="both" questsOnStart="" questsOnFinish=""/>
    </day></chapter></mainstory></q>)");
    EXPECT_EQ(QuestOf("both")->RequiredQuests, 2);
    EXPECT_THAT(States({"a", "b", "both"}), ElementsAre(Available, Available, Locked));

    // With no duration, Start runs straight through to Complete. That uses up one of the two
    // entries, 2 to 1, which is not enough to open "both".
    QuestOf("a")->Start();
    EXPECT_THAT(States({"a", "both"}), ElementsAre(Complete, Locked));
    // Completing again opens nothing more.
    QuestOf("a")->Complete();
    // A second countdown here would bring the number to 0 and open "both" before b had started.
    EXPECT_EQ(QuestOf("both")->RequiredQuests, 1);

    // Its start counts down, before the build is done.
    const auto b = QuestOf("b");
    // A duration keeps b in Building after Start, which separates the effect of its start list
    // from that of its finish list. The count goes from 1 to 0 at the start alone.
    b->Duration = 60;
    b->Start();
    EXPECT_THAT(States({"b", "both"}), ElementsAre(Building, Available));

    // A complete quest stays complete.
    QuestOf("a")->MakeAvailable(false);
    EXPECT_EQ(QuestOf("a")->Status, Complete);
}

TEST_F(QuestSystemTest, DaysAndChaptersMoveOnAndStartTheirQuestsThatStartByThemselves)
{
    // "auto" waits in day two although it is open from the beginning, and "chain" is locked behind
    // it. "later" does not start by itself, so it shows where the automatic run stops.
    QuestSystem& story = Story(R"(<q><mainstory>
        <chapter id="one"><day>
            <quest id="first" questsOnStart="" questsOnFinish="NEXTDAY,later"/>
        </day><day>
            <quest id="auto" autostart="true" questsOnStart="" questsOnFinish="chain"/>
            <quest id="chain" autostart="true" questsOnStart="" questsOnFinish=""/>
            <quest id="later" questsOnStart="" questsOnFinish="NEXTDAY"/>
        </day></chapter></mainstory>
        <mainstory><chapter id="two"><day>
            <quest id="second" autostart="true" duration="30" questsOnStart="" questsOnFinish="NEXTDAY"/>
        </day></chapter></mainstory></q>)");
    // Reading starts nothing.
    EXPECT_THAT(States({"auto", "second"}), ElementsAre(Available, Available));

    // The next day's quests that start by themselves start, one opening the next, and the other entries count down.
    QuestOf("first")->Start();
    // The finish list of "first" moves the day on, which starts "auto". Having no duration, it
    // completes at once and opens "chain", which does the same. "later" is counted down too but
    // then waits for the player.
    EXPECT_EQ(story.GetCurrentChapter()->CurrentDayId, 2);
    EXPECT_THAT(States({"first", "auto", "chain", "later"}), ElementsAre(Complete, Complete, Complete, Available));

    // After the last day the next chapter opens on its first day.
    QuestOf("later")->Start();
    // "later" asks for the next day on day two of two, so the story passes to chapter "two". Its
    // quest lasts 30, so it is still Building instead of finishing immediately.
    EXPECT_EQ(story.CurrentChaperId, "two");
    EXPECT_EQ(QuestOf("second")->Status, Building);
    EXPECT_EQ(story.GetCurrentChapter()->CurrentDayId, 1);

    // The last day of the last chapter leaves both where they are.
    QuestOf("second")->Complete();
    EXPECT_EQ(story.CurrentChaperId, "two");
    EXPECT_EQ(story.GetCurrentChapter()->CurrentDayId, 1);
    // False tells the caller that no chapter follows; the current one is kept.
    EXPECT_FALSE(story.NextChapter());
}

TEST_F(QuestSystemTest, AnEventPackOpensByItsConditionsOrOnceOneOfItsQuestsIsDone)
{
    // The attribute continueWhenAnyQuestComplete is tried as "false", empty and absent. Only the
    // explicit "false" is shown to switch it off; the empty value counts as true.
    QuestSystem& story = Story(R"(<q><mainstory><chapter id="c"><day/></chapter></mainstory>
        <events>
            <eventpack id="strict" continueWhenAnyQuestComplete="false"><quests>
                <quest id="s1" autostart="true" questsOnStart="" questsOnFinish=""/>
                <quest id="s2" questsOnStart="" questsOnFinish=""/></quests></eventpack>
            <eventpack id="loose" continueWhenAnyQuestComplete=""><quests>
                <quest id="l1" questsOnStart="" questsOnFinish=""/></quests></eventpack>
            <eventpack id="free"><quests>
                <quest id="f1" autostart="true" duration="20" questsOnStart="" questsOnFinish=""/></quests></eventpack>
        </events></q>)");
    const auto strict = story.EventPacks.at("strict");
    const auto loose = story.EventPacks.at("loose");
    EXPECT_FALSE(strict->continueWhenAnyQuestComplete);
    EXPECT_TRUE(loose->continueWhenAnyQuestComplete);
    // No settings stage names these packs, so none has a condition.
    EXPECT_TRUE(strict->Conditions.empty());
    const auto closed = std::make_shared<FixedCondition>(false);
    const auto open = std::make_shared<FixedCondition>(true);
    // Every condition of a pack must hold, so one closed condition keeps "strict" shut beside an
    // open one. The same closed object also serves "loose", so changing it later affects both
    // packs.
    strict->Conditions = {open, closed};
    loose->Conditions = {closed};

    // Loading the scene starts the self-starting quests of open packs only: f1 has no condition to
    // wait for and begins its build of 20, while s1 stays Available in its closed pack.
    story.UpdateFromLoadScene();
    EXPECT_THAT(States({"s1", "f1"}), ElementsAre(Available, Building));
    EXPECT_THAT(strict->GetAvailableQuestGroups(), IsEmpty());
    EXPECT_GT(open->updates, 0);

    QuestOf("s2")->Complete();
    QuestOf("l1")->Complete();
    // Both packs now have a completed quest and a condition that fails. Only the one that may
    // continue after any completed quest opens.
    EXPECT_FALSE(strict->IsEventPackUnlocked());
    EXPECT_TRUE(loose->IsEventPackUnlocked());
    closed->holds = true;
    // s1 and s2 each form a group of their own. With s2 complete, only the group of s1 is left to
    // offer.
    EXPECT_EQ(strict->GetAvailableQuestGroups().size(), 1u);
    // Once the conditions hold, running the pack starts s1, and without a duration it completes in
    // the same call.
    strict->TryRunEventPack();
    EXPECT_EQ(QuestOf("s1")->Status, Complete);
    EXPECT_EQ(story.GetCurrentEventPacks().size(), 3u);
}

TEST_F(QuestSystemTest, PacksAndGroupsAnswerForTheirQuests)
{
    QuestSystem& story = Story(R"(<q><mainstory><chapter id="c"><day>
        <quest id="a1" groupId="a" questsOnStart="" questsOnFinish="a2"/>
        <quest id="a2" groupId="a" eventsquest="true" questsOnStart="" questsOnFinish=""/>
        <quest id="b1" groupId="b" eventsquest="true" autostart="true" questsOnStart="" questsOnFinish=""/>
        <quest id="c1" groupId="c" questsOnStart="" questsOnFinish=""/>
        <quest id="d1" groupId="d" questsOnStart="" questsOnFinish="c1"/>
    </day></chapter></mainstory></q>)");
    const auto day = story.GetCurrentChapter()->GetCurrentDay();
    const auto a = story.AllQuestGroups.at("a");
    // Of the five quests a1, b1 and d1 are open. a2 waits for a1 and c1 waits for d1.
    EXPECT_EQ(day->GetAvailableQuestsCount(), 3);
    EXPECT_EQ(a->GetAvalailableQuest(), QuestOf("a1"));
    // Only an event quest that waits for the player counts as one.
    EXPECT_EQ(a->GetAvalailableEventsQuest(), nullptr);
    // b1 is an open event quest, yet it starts by itself, so it does not wait for the player and
    // is not returned.
    EXPECT_EQ(story.AllQuestGroups.at("b")->GetAvalailableEventsQuest(), nullptr);
    EXPECT_FALSE(a->IsSingleQuestGroup());
    EXPECT_TRUE(story.AllQuestGroups.at("c")->IsSingleQuestGroup());

    QuestOf("a1")->Complete();
    // Completing a1 opens a2, which is an event quest without autostart and therefore now the one
    // the group reports.
    EXPECT_EQ(a->GetAvalailableEventsQuest(), QuestOf("a2"));
    EXPECT_EQ(std::pair(a->GetCompletedGuestsCount(), a->GetGuestsCount()), std::pair(1, 2));
    EXPECT_FALSE(a->GroupIsCompleted());
    QuestOf("a2")->Complete();
    EXPECT_TRUE(a->GroupIsCompleted());

    // The group still locked counts among the finished ones; b1 started by itself when a1 was done.
    std::vector<std::string> finished;
    for (const auto& group : day->GetCompletedQuestGroups())
        finished.push_back(group->GroupId());
    EXPECT_THAT(finished, ElementsAre("a", "b", "c"));
    ASSERT_EQ(day->GetAvailableQuestGroups().size(), 1u);
    EXPECT_EQ(day->GetAvailableQuestGroups()[0]->GroupId(), "d");
    // Quests are counted by their real state, unlike the groups above: a1, a2 and b1 are complete,
    // and the locked c1 is not included. That gives 3 of 5.
    EXPECT_EQ(std::pair(day->GetCompletedQuestsCount(), day->GetTotalQuestsCount()), std::pair(3, 5));
    EXPECT_FALSE(day->AllLockedQuests());
    EXPECT_TRUE(day->AnyAvailableQuest());
    EXPECT_EQ(story.GetQuestByName("nobody"), nullptr);
}

TEST_F(QuestSystemTest, TheSaveKeepsTheStoryAndGivesItBack)
{
    // Each link is tested by its own target: "started" hangs on a start list, "opened" on the
    // finish list of a completed quest, and "waiting" on the finish list of a quest still being
    // built.
    const char* document = R"(<q><mainstory>
        <chapter id="one"><day>
            <quest id="done" questsOnStart="started" questsOnFinish="opened"/>
            <quest id="building" duration="90" questsOnStart="" questsOnFinish="waiting"/>
        </day><day>
            <quest id="started" questsOnStart="" questsOnFinish=""/>
            <quest id="opened" questsOnStart="" questsOnFinish=""/>
            <quest id="waiting" questsOnStart="" questsOnFinish=""/>
        </day></chapter>
        <chapter id="two"><day/><day/><day/></chapter></mainstory></q>)";
    Story(document);
    // The states are set directly instead of through Start and Complete, so no list is counted
    // down here. Whatever opens later must come from applying the save.
    QuestOf("done")->Status = Complete;
    QuestOf("building")->Status = Building;
    SaveUserData& save = Storage().Data();
    save.questData.Update();
    // Two entries for five quests: the three locked ones are not written to the save.
    EXPECT_EQ(save.questData.quests.size(), 2u);
    save.questData.currentChapter = "two";
    save.questData.currentDay = 3;
    // This id is not in the document. Applying the save has to pass over it and still restore the
    // rest.
    save.questData.quests.push_back({"gone", Complete});

    // Rebuilt from the document, every quest is locked until the save is applied.
    Story(document);
    save.questData.Apply();
    QuestSystem& story = *QuestSystem::Instance();
    // Apply replays the lists that each saved state has already passed: both lists for "done", but
    // only the start list for "building". So "started" and "opened" become available while
    // "waiting" stays locked.
    EXPECT_THAT(States({"done", "building", "started", "opened", "waiting"}),
                ElementsAre(Complete, Building, Available, Available, Locked));
    EXPECT_EQ(story.CurrentChaperId, "two");
    EXPECT_EQ(story.GetCurrentChapter()->CurrentDayId, 3);
    // The timer is not saved.
    EXPECT_EQ(QuestOf("building")->GetRemainingTime(), 0);

    // A chapter that the story lost leaves the player at its start.
    Story(document);
    // The saved day is still 3, but it belongs to the lost chapter and must not be carried over to
    // chapter "one", which has only two days.
    save.questData.currentChapter = "lost";
    save.questData.Apply();
    EXPECT_EQ(story.CurrentChaperId, "one");
    EXPECT_EQ(story.GetCurrentChapter()->CurrentDayId, 1);
}

TEST_F(QuestSystemTest, TheStoryOfTheGameHangsTogether)
{
    // No document is written first, so this reads the quests asset as it is loaded.
    QuestSystem::Instance()->Initialize();
    const QuestSystem& story = *QuestSystem::Instance();
    ASSERT_FALSE(story.AllQuests.empty());
    EXPECT_EQ(story.CurrentChaperId, "training");
    const auto& locations = *Game().Locations();
    for (const auto& [id, quest] : story.AllQuests) {
        for (const auto* list : {&quest->QuestsOnStart, &quest->QuestsOnFinish}) {
            // Reading ignores unknown names without an error, so a misspelled entry would simply
            // never open its quest. This check makes such a slip visible, with the quest and the
            // entry in the message.
            for (const std::string& entry : *list)
                EXPECT_TRUE(entry.empty() || entry == "NEXTDAY" || story.AllQuests.contains(entry)) << id << entry;
        }
        // A quest that is not open must still have entries to wait for; with a count of 0 nothing
        // would be left to open it.
        EXPECT_TRUE(quest->Status == Available || quest->RequiredQuests > 0) << id;
        // Texts are looked up by a key built from the id: a quest "a1" would need "a1.Title" in
        // the Quests table.
        EXPECT_TRUE(Language::Has(id + ".Title", "Quests")) << id;
        EXPECT_TRUE(Assets::Load<Sprite>("Prefabs/ResBundles/UI/QuestIcons/" + quest->IconId)) << id;
    }
    EXPECT_TRUE(story.AllQuests.contains(Game().GameSettings()->maxQuest));
    for (const auto& [id, chapter] : story.Chapters) {
        for (const auto& [number, day] : chapter->Days)
            EXPECT_TRUE(Language::Has("Day." + day->GetTextId(), "Quests")) << number;
    }

    const auto database = AssetBundlesLoader::GetQuestsDatabase("", "QuestsDatabase");
    ASSERT_TRUE(database);
    for (const auto& info : database->quests) {
        EXPECT_TRUE(story.AllQuests.contains(info.id)) << info.id;
        for (const auto& built : info.buildings) {
            const auto building = locations.GetBuildingByName(built.name);
            // This asserts instead of expecting because the next check dereferences the building.
            ASSERT_TRUE(building) << built.name;
            // An empty progress skin is allowed; any other name must be among the building's
            // progress skins.
            EXPECT_TRUE(built.progressSkin.empty() || building->SkinProgress.contains(built.progressSkin))
                << built.progressSkin;
        }
    }
}

TEST_F(QuestSystemTest, TheDatabaseTakesWhatACutscenesNodesBringAndTakeAway)
{
    UnlockAnimalAreaJournalNode area;
    area.areaId = "farm";
    const auto opened = QuestsDatabase::AreaQuest::Of(area, "fair_first_idea");
    EXPECT_EQ(opened.areaKey, "farm");
    EXPECT_EQ(opened.questKey, "fair_first_idea");

    AddCharacterNode add;
    add.characterName = "Baker";
    add.characterPrefabName = "BakerGO";
    add.positionx = 1.5f;
    add.positiony = -2;
    add.positionUp = 0.25f;
    add.applyStartDirection = true;
    add.startDirection = 3;
    AddCharacterWithBoxNode boxed;
    boxed.characterName = "Mayor";
    boxed.characterPrefabName = "MayorGO";
    // Set on purpose although the record is expected to hold direction 0: a character brought with
    // a box does not pass its direction on.
    boxed.direction = 5;
    boxed.positionx = 4;
    boxed.positiony = 6;
    boxed.positionUp = 1;
    RemoveCharacterNode removed;
    removed.characterName = "Helper";
    GoToAndDeleteNode walkedOff;
    walkedOff.CharacterName = "Fisher";
    // A position on a removing node must not reach the record either; such a record carries just
    // the character's name and the quest key.
    walkedOff.x = 9;
    struct Case {
        QuestsDatabase::CharacterQuest record;
        std::string name, prefab;
        Vec3 position;
        bool applyStartDirection;
        int direction;
    };
    // The node's positionUp becomes the second coordinate and its positiony the third: x 1.5, y -2
    // and up 0.25 give (1.5, 0.25, -2). The two removing nodes give an empty prefab name and a
    // zero position.
    const Case cases[] = {
        {QuestsDatabase::CharacterQuest::Of(add, "q"), "Baker", "BakerGO", {1.5f, 0.25f, -2}, true, 3},
        {QuestsDatabase::CharacterQuest::Of(boxed, "q"), "Mayor", "MayorGO", {4, 1, 6}, false, 0},
        {QuestsDatabase::CharacterQuest::Of(removed, "q"), "Helper", "", Vec3(0), false, 0},
        {QuestsDatabase::CharacterQuest::Of(walkedOff, "q"), "Fisher", "", Vec3(0), false, 0}};
    for (const Case& expected : cases) {
        EXPECT_EQ(expected.record.characterName, expected.name);
        EXPECT_EQ(expected.record.prefabName, expected.prefab) << expected.name;
        EXPECT_EQ(expected.record.position, expected.position) << expected.name << ": the height is the second axis";
        EXPECT_EQ(expected.record.applyStartDirection, expected.applyStartDirection) << expected.name;
        EXPECT_EQ(expected.record.direction, expected.direction) << expected.name;
        EXPECT_EQ(expected.record.questKey, "q");
    }
}

TEST_F(QuestSystemTest, TheGoalIconsCoverEveryChipBombAndDigit)
{
    const auto icons = Assets::Load<QuestTargetIconConfigure>("match3/helper/QuestTargetIcons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->imgsimplechip.size(), 6u);
    EXPECT_EQ(icons->collectItemSpritesBG.size(), 10u);
    EXPECT_EQ(icons->digitSprites.size(), 10u);
    // The sizes alone would accept a list with empty slots, so each picture is checked as well.
    for (const auto* list : {&icons->imgsimplechip, &icons->collectItemSpritesBG, &icons->digitSprites}) {
        for (const auto& picture : *list)
            EXPECT_TRUE(picture);
    }
    for (const auto& picture : {icons->imgbombstrippedV, icons->imgbombstripped, icons->imgbombfish,
                                icons->imgbombsquare, icons->imgbombrainbow, icons->imgbombsplash})
        EXPECT_TRUE(picture);
    EXPECT_TRUE(icons->anyStripped && icons->anyFish && icons->anySquare);
}

} // namespace
