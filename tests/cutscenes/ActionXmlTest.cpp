#include "cutscenes/ActionStage.h"
#include "cutscenes/actions/ActionRewards.h"
#include "cutscenes/actions/AnimationActions.h"
#include "cutscenes/actions/CameraActions.h"
#include "cutscenes/actions/CharacterActions.h"
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/actions/MovementActions.h"
#include "cutscenes/actions/QuestActions.h"
#include "engine/data/Xml.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Actions read from the older XML form of cutscenes, each from the children of its own element.
class ActionXmlTest : public EngineTest {
protected:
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
    EXPECT_TRUE(Read(place, "<charactername>Mayor</charactername><characterprefabname>Bear</characterprefabname>"
                            "<positionx>1.5</positionx><positiony>-2</positiony><positionUp>3</positionUp>"
                            "<colour>blue</colour><donotwaitforfinish>True</donotwaitforfinish>"));
    EXPECT_EQ(place.characterName, "Mayor");
    EXPECT_EQ(place.characterPrefabName, "Bear");
    EXPECT_EQ(place.characterPosition, Vec3(1.5f, 3, -2)) << "depth and height";
    EXPECT_TRUE(place.DoNotWaitForFinish);
    EXPECT_EQ(place.Stage(), stage);

    ActionRemoveCharacter remove;
    EXPECT_TRUE(Read(remove, "<charactername>Mayor</charactername><donotwaitforfinish>true</donotwaitforfinish>"));
    EXPECT_EQ(remove.characterName, "Mayor");
    EXPECT_FALSE(remove.DoNotWaitForFinish) << "not a field of this kind's form";

    ActionGoTo walk;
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
    EXPECT_TRUE(Read(idle, "<character>Fox</character><add>Garden</add><add>Bench</add><remove>nap</remove>"));
    EXPECT_THAT(idle.ToAdd, ElementsAre("Garden", "Bench"));
    EXPECT_THAT(idle.ToRemove, ElementsAre("nap"));

    ActionBoolAnimation sleep;
    EXPECT_TRUE(Read(sleep, "<animation>Sleep</animation><setboolparametr>1</setboolparametr>"));
    EXPECT_TRUE(sleep.IsPlayAnimation);

    ActionCamera camera;
    EXPECT_TRUE(
        Read(camera, "<targetx>2</targetx><targety>7</targety><time>0.5</time><detachcamera>true</detachcamera>"));
    EXPECT_EQ(camera.Target, Vec2(2, 7));
    EXPECT_EQ(camera.Speed, 0.5f) << "its time is its speed";
    EXPECT_TRUE(camera.DetachCamera);

    ActionShowText text;
    EXPECT_TRUE(
        Read(text, "<character>Mayor</character><text>Dialogue.Hello</text><nameposition>Right</nameposition>"));
    EXPECT_EQ(text.Text, "Dialogue.Hello");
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
    EXPECT_THAT(Logged([&] { read = Read(zoom, "<zoomvalue>near</zoomvalue><immediately>true</immediately>"); }),
                HasSubstr("zoomvalue near"));
    EXPECT_FALSE(read);
    EXPECT_FALSE(zoom.immediately) << "nothing after the fault is read";

    ActionDailyReward reward;
    EXPECT_TRUE(Read(reward, "<donotwaitforfinish>true</donotwaitforfinish>"));
    EXPECT_FALSE(reward.DoNotWaitForFinish) << "it always waits for its popup";
    EXPECT_EQ(reward.Stage(), stage);

    ActionGoToCharacters several;
    EXPECT_FALSE(Read(several, "<character>Fox</character>"));
    EXPECT_EQ(several.Stage(), stage);
}
