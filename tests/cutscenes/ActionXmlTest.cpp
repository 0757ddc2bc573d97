/*
 * Checks how cutscene actions, stages and whole lists are read from XML. The fixture wraps a few
 * child elements in an action element, lets an action read them and then compares its fields. The
 * tests separate three outcomes: children that are passed over, children that are logged as
 * unknown, and values that end the read with false. The last test moves up to stages and to
 * complete assets read through ActionManager. There a read can succeed and still queue nothing.
 */
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/actions/ActionPause.h"
#include "cutscenes/actions/ActionPauseWhileCharactersMove.h"
#include "cutscenes/actions/ActionRewards.h"
#include "cutscenes/actions/AnimationActions.h"
#include "cutscenes/actions/CameraActions.h"
#include "cutscenes/actions/CharacterActions.h"
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/actions/MovementActions.h"
#include "cutscenes/actions/QuestActions.h"
#include "engine/data/Xml.h"
#include "quests/Quest.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Actions read from the older XML form of cutscenes, each from the children of its own element.
class ActionXmlTest : public EngineTest {
protected:
    // Returns what the action's own read returns. The action is given the fixture's stage and no
    // quest, so a test can check afterwards that it was tied to that stage.
    bool Read(ActionBase& action, const std::string& children)
    {
        const auto element = engine::XmlElement::Parse("<action>" + children + "</action>", "test");
        return action.ReadXml(element, nullptr, stage);
    }

    std::shared_ptr<ActionStage> stage = std::make_shared<ActionStage>();
};

} // namespace

TEST_F(ActionXmlTest, EachKindReadsTheChildrenOfItsFieldsAndPassesOverOthers)
{
    ActionAddCharacter place;
    // The children map to axes by name: positionx 1.5 goes to x, positiony -2 to z and positionUp
    // 3 to y. The unknown colour child does not make the read fail.
    EXPECT_TRUE(Read(place, "<charactername>Mayor</charactername><characterprefabname>Bear</characterprefabname>"
                            "<positionx>1.5</positionx><positiony>-2</positiony><positionUp>3</positionUp>"
                            "<colour>blue</colour><donotwaitforfinish>True</donotwaitforfinish>"));
    EXPECT_EQ(place.characterName, "Mayor");
    EXPECT_EQ(place.characterPrefabName, "Bear");
    EXPECT_EQ(place.characterPosition, Vec3(1.5f, 3, -2)) << "depth and height";
    EXPECT_TRUE(place.DoNotWaitForFinish);
    EXPECT_EQ(place.Stage(), stage);

    ActionRemoveCharacter remove;
    // The same child that set the flag for the action above has no effect here, because the set of
    // accepted children depends on the kind.
    EXPECT_TRUE(Read(remove, "<charactername>Mayor</charactername><donotwaitforfinish>true</donotwaitforfinish>"));
    EXPECT_EQ(remove.characterName, "Mayor");
    EXPECT_FALSE(remove.DoNotWaitForFinish) << "not a field of this kind's form";

    ActionGoTo walk;
    // As with the position above, targety is depth: -1 ends up in z, and the height stays 0.
    EXPECT_TRUE(Read(walk, "<character>Fox</character><targetx>4</targetx><targety>-1</targety><speed>2.5</speed>"
                           "<directiontolookafter>6</directiontolookafter><time>3</time>"));
    EXPECT_EQ(walk.CharacterName, "Fox");
    EXPECT_EQ(walk.Target, Vec3(4, 0, -1)) << "a ground point";
    EXPECT_EQ(walk.Speed, 2.5f);
    EXPECT_EQ(walk.DirectionToLookAfter, 6);
    EXPECT_EQ(walk.Time, 3.f);

    ActionGoToNamedPoint named;
    EXPECT_TRUE(Read(named, "<pointname>Gate</pointname>"));
    EXPECT_EQ(named.Target, "Gate");

    ActionIdleAnimations idle;
    // A repeated child adds to the list instead of replacing the earlier value, and the order is
    // kept.
    EXPECT_TRUE(Read(idle, "<character>Fox</character><add>Garden</add><add>Bench</add><remove>nap</remove>"));
    EXPECT_THAT(idle.ToAdd, ElementsAre("Garden", "Bench"));
    EXPECT_THAT(idle.ToRemove, ElementsAre("nap"));

    ActionBoolAnimation sleep;
    // The flag accepts 1 as well as the word true used elsewhere.
    EXPECT_TRUE(Read(sleep, "<animation>Sleep</animation><setboolparametr>1</setboolparametr>"));
    EXPECT_TRUE(sleep.IsPlayAnimation);

    ActionCamera camera;
    EXPECT_TRUE(
        Read(camera, "<targetx>2</targetx><targety>7</targety><time>0.5</time><detachcamera>true</detachcamera>"));
    // The camera's target has two components, so targety is its y and not a depth as it is for
    // walking.
    EXPECT_EQ(camera.Target, Vec2(2, 7));
    EXPECT_EQ(camera.Speed, 0.5f) << "its time is its speed";
    EXPECT_TRUE(camera.DetachCamera);

    ActionShowText text;
    EXPECT_TRUE(
        Read(text, "<character>Mayor</character><text>Dialogue.Hello</text><nameposition>Right</nameposition>"));
    EXPECT_EQ(text.Text, "Dialogue.Hello");
    // The enum value is given by its name here; the quest notification below gives its own as a
    // number.
    EXPECT_EQ(text.NamePosition, DialogueNamePosition::Right);

    ActionAddQuestNotification notice;
    EXPECT_TRUE(Read(notice, "<name>fountain_clear</name><duration>2</duration><animationtype>1</animationtype>"));
    EXPECT_EQ(notice.newQuestName, "fountain_clear");
    EXPECT_EQ(notice.animationType, ActionAddQuestNotification::AnimationType::Right) << "by number too";

    ActionShowFUE step;
    EXPECT_TRUE(Read(step, "<stagename>open_shop</stagename>"));
    EXPECT_EQ(step._stageName, "open_shop");
}

TEST_F(ActionXmlTest, AValueThatDoesNotSuitEndsTheReadAndAKindWithoutAFormReadsNothing)
{
    ActionCameraZoom zoom;
    bool read = true;
    // Logged runs the call and returns what was logged meanwhile, so the result has to be carried
    // out through read.
    EXPECT_THAT(Logged([&] { read = Read(zoom, "<zoomvalue>near</zoomvalue><immediately>true</immediately>"); }),
                HasSubstr("zoomvalue near"));
    EXPECT_FALSE(read);
    // Children are taken in order. The bad zoomvalue comes first and ends the read, so the valid
    // flag behind it is never reached.
    EXPECT_FALSE(zoom.immediately) << "nothing after the fault is read";

    ActionDailyReward reward;
    // The child is passed over and the read still succeeds.
    EXPECT_TRUE(Read(reward, "<donotwaitforfinish>true</donotwaitforfinish>"));
    EXPECT_FALSE(reward.DoNotWaitForFinish) << "it always waits for its popup";
    EXPECT_EQ(reward.Stage(), stage);

    ActionGoToCharacters several;
    // A kind that has no XML form reports false, but it is tied to its stage all the same.
    EXPECT_FALSE(Read(several, "<character>Fox</character>"));
    EXPECT_EQ(several.Stage(), stage);
}

TEST_F(ActionXmlTest, PausesNameTheChildrenTheyDoNotKnow)
{
    ActionPause pause;
    // Pauses differ from the kinds above: an unknown child is logged with its name and value, and
    // the read still returns true.
    std::string logged = Logged(
        [&] { EXPECT_TRUE(Read(pause, "<duration>2.5</duration><pressanykey>1</pressanykey><colour>red</colour>")); });
    EXPECT_EQ(pause.Duration, 2.5f);
    EXPECT_TRUE(pause.WaitForAnyKey);
    EXPECT_THAT(logged, HasSubstr("Unknown parameter: colour:red"));
    EXPECT_EQ(pause.Stage(), stage);

    ActionPauseWhileCharactersMove still;
    logged = Logged([&] {
        // The two names are collected in order. For this kind the waiting flag counts as an
        // unknown child, so it is logged and not set.
        EXPECT_TRUE(Read(still, "<charactersNames>Fox</charactersNames><charactersNames>Mayor</charactersNames>"
                                "<donotwaitforfinish>true</donotwaitforfinish>"));
    });
    EXPECT_THAT(still.CharactersNames, ElementsAre("Fox", "Mayor"));
    EXPECT_FALSE(still.DoNotWaitForFinish);
    EXPECT_THAT(logged, HasSubstr("Unknown parameter: donotwaitforfinish:true"));
    // A known child with a bad value is more serious than an unknown one: it fails the read. The
    // log names both the child and its value.
    EXPECT_THAT(Logged([&] { EXPECT_FALSE(Read(pause, "<duration>soon</duration>")); }), HasSubstr("duration soon"));
}

TEST_F(ActionXmlTest, TheOlderFormsStagesMakeNoActionsOrConditionsAndNeverHoldTheQueue)
{
    const auto quest = std::make_shared<Quest>();
    // One stage element's children, the expected result of the read, and a text the log must
    // contain. An empty text means the log is not checked.
    struct Case {
        std::string children;
        bool read;
        std::string logged;
    };
    for (const Case& c :
         {Case{"", true, ""}, Case{"<note>kept for later</note>", true, ""},
          Case{R"(<action type="goto"><character>Fox</character></action>)", false, "Unknown action type: goto"},
          Case{R"(<condition type="timeofday"/>)", false, "Unknown condition type: timeofday"},
          Case{R"(<action type="dance"/>)", false, "Unknown action type: dance"}}) {
        ActionStage read;
        bool result = true;
        const std::string logged = Logged([&] {
            result =
                read.ReadXML(engine::XmlElement::Parse("<stage>" + c.children + "</stage>", "test"), quest, "opening");
        });
        EXPECT_EQ(result, c.read) << c.children;
        // The quest and the name are set even when the read fails, so they are checked for each
        // case.
        EXPECT_EQ(read.ParentQuest, quest);
        EXPECT_EQ(read.Name, "opening");
        EXPECT_TRUE(read.ActionQueue.empty() && read.Conditions.empty());
        if (!c.logged.empty())
            EXPECT_THAT(logged, HasSubstr(c.logged));
    }

    const auto runner = ActionManager::CreateInstance(true);
    // The first stage is empty and the second holds an action that cannot be read. The list as a
    // whole still counts as read, but neither stage is queued.
    AddAsset("SettingsBundles/Actions/Old.xml",
             R"(<cutscene name="old"><stage name="a"/><stage name="b"><action type="pause"/></stage></cutscene>)");
    // The cutscene element may be the root, as above, or sit inside an outer element, as here.
    AddAsset("SettingsBundles/Actions/Wrapped.xml", R"(<cutscenes><cutscene name="w"><stage/></cutscene></cutscenes>)");
    // Well-formed, but with no cutscene element in it, so the read fails. The next asset fails
    // earlier, since its stage element is never closed.
    AddAsset("SettingsBundles/Actions/None.xml", R"(<stages><stage/></stages>)");
    AddAsset("SettingsBundles/Actions/Broken.xml", R"(<cutscene><stage></cutscene>)");
    EXPECT_TRUE(ActionManager::ReadXMLList("Old", quest));
    EXPECT_TRUE(ActionManager::ReadXMLList("Wrapped", quest));
    // A stage without actions refuses to start, so one left at the front of the queue would hold
    // back the stages behind it.
    EXPECT_TRUE(runner->StageQueue.empty()) << "empty stages would never start";
    EXPECT_FALSE(ActionManager::ReadXMLList("None", quest));
    EXPECT_FALSE(ActionManager::ReadXMLList("Broken", quest));
    EXPECT_FALSE(ActionManager::ReadXMLList("", quest));
    // An asset that does not exist is logged by name as well as reported with false.
    EXPECT_THAT(Logged([&] { EXPECT_FALSE(ActionManager::ReadXMLList("Missing", quest)); }),
                HasSubstr("Asset not found Missing"));
}
