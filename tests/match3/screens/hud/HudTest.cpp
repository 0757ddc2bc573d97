/*
 * Checks the parts around the board: time formats, backdrop scale, goal table and panel, the
 * helper character with its hint bubble, the energy bar and the energy bottle. Most tests change a
 * game value or call a widget directly, then read the clip or sprite that is showing. Clips, hints
 * and liquid need time to follow, so frames are run or the clock is moved on before such results
 * are read.
 */
#include "match3/screens/hud/HUDController.h"

#include "content/ResourceManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/data/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/EnergyBar.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/screens/hud/ScreenAspect.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/session/rules/TaskDataBase.h"
#include "support/BoardTest.h"

using namespace engine;
using namespace Match3Engine;

namespace {

using HudTest = BoardTest;

TEST_F(HudTest, FormatsTimes)
{
    EXPECT_EQ(HUDController::GetTimeFormat(59), "00:59");
    // 25 hours and 61 seconds are one day, one hour, one minute and one second. The day is
    // dropped, and hours appear only in this longer time, not in the one above.
    EXPECT_EQ(HUDController::GetTimeFormat(25 * 3600 + 61), "01:01:01");
    // The fraction is cut off, not rounded: 125.7 is two minutes and five seconds. Minutes are not
    // carried into hours, so 6000 seconds read 100:00.
    EXPECT_EQ(UILevelProgressPanel::ToTimerFormat(125.7f), "02:05");
    EXPECT_EQ(UILevelProgressPanel::ToTimerFormat(6000), "100:00");
}

TEST_F(HudTest, ScalesTheBackdropByTheScreenShape)
{
    // The scale does not follow the aspect in one direction: from 1.5 down to 1.4 it falls from
    // 1.1 to 1.022, and at 0.7 it is up at 2.4.
    for (const auto& [aspect, scale] :
         {std::pair{1.78f, 1.f}, {1.5f, 1.1f}, {1.79f, 1.0203f}, {1.4f, 1.022f}, {0.7f, 2.4f}})
        EXPECT_NEAR(ScreenAspect::ScaleFor(aspect), scale, 1e-4) << aspect;
}

TEST_F(HudTest, TheGoalTableTakesInTheRowsOfEveryFeature)
{
    // The extra rows have to be registered before the table is asked for.
    AddAsset("match3/goals/test.asset",
             R"({"type": "TaskDataBase", "taskDatas": [{"id": 777, "name": "Hearts", "icon": "ui/icons#heart"}]})");
    const auto table = ResourceManager::GetTaskSettings();
    EXPECT_EQ(table->GetNameByID(777), "Hearts");
    // A chip of the game still has its icon, so the new rows are added to the table and do not
    // replace it. An unknown id gives no icon.
    EXPECT_TRUE(table->GetIconByID(ChipType::ChipRed));
    EXPECT_FALSE(table->GetIconByID(778));
}

TEST_F(HudTest, TheGoalPanelCountsTheGoalsOfTheLevelOnTheBoard)
{
    // Beyond the main track's last level, whose goals share these ids with other counts.
    for (const auto& [id, need] : {std::pair<int, int>{ChipType::Grass, 16}, {5, 7}}) {
        Start("gybg ppbp gbyg", {}, GoalXml(id, need));
        const auto slot = HUDController::GetCollectPanelSlotInfo(id);
        ASSERT_TRUE(slot) << id;
        EXPECT_EQ(slot->Count, need) << id;
    }
}

TEST_F(HudTest, TheHelperFeelsWithTheLevelAndHintsUntilTheBoardChanges)
{
    Start("gbypg yp*|y bygpb rrbrg");
    const auto helper = Character::Current();
    const auto playing = [&] { return helper->NpcSkeletonGraphicData->Current(); };
    helper->SetPose(CharacterSkeletonPose::idle);
    EXPECT_EQ(playing(), "idle");
    // With three moves left the same request for idle plays the frightened clip, so the clip
    // depends on the level as well as on the pose.
    SessionAssistant::logic->SetMovesCount(3);
    helper->SetPose(CharacterSkeletonPose::idle);
    EXPECT_EQ(playing(), "terror");
    helper->SetPose(CharacterSkeletonPose::crying);
    // Crying runs on into its loop, which is what plays after two seconds.
    RunSeconds(2);
    EXPECT_EQ(playing(), "failloop");

    // Rows are written from the top and counted from the bottom, so 3,2 is the `|` in the second
    // word, and the right picture must be a column.
    helper->ShowHintTips(ChipAt(2, 2), ChipAt(3, 2), ChipHintsUI::HintType::Combine);
    RunSeconds(1);
    ASSERT_TRUE(helper->GetComponentInChildren<ChipHintsUI>());
    EXPECT_EQ(helper->Owner()->FindDescendant("Right")->GetComponent<Image>()->GetSprite()->Name(), "column");
    // Counting an event is how the session notes a change of the board. The hint has to go by
    // itself within half a second.
    SessionAssistant::CountEvent();
    RunSeconds(0.5);
    EXPECT_FALSE(helper->GetComponentInChildren<ChipHintsUI>());
}

TEST_F(HudTest, TheHintBubbleShowsEachKindOfChipByItsOwnPicture)
{
    const auto bubble = Instantiate(LoadTemplate<ChipHintsUI>("match3/helper/bubbles#ChipHintBubble"));
    const auto picture = [&](const char* image) {
        return bubble->Owner()->Find(image)->GetComponent<Image>()->GetSprite()->Name();
    };
    // The colour of a plain chip picks its picture; other kinds have one each, and an unknown kind keeps the last.
    for (const auto& [kind, color, shown] : {std::tuple{ChipType::ChipGreen, 1, "green"},
                                             {ChipType::ChipCyan, 5, "orange"},
                                             {ChipType::Bomb_H, 2, "row"},
                                             {ChipType::Bomb_V, 2, "column"},
                                             {ChipType::Bomb_Square, 0, "square"},
                                             {ChipType::Bomb_FishFly, 0, "fish"},
                                             {ChipType::Bomb_Rainbow, 0, "ball"},
                                             {ChipType::Bomb_Splash, 0, "icon"},
                                             {ChipType::Grass, 3, "icon"}}) {
        // One bubble serves all cases, so their order matters: Grass still shows the icon because
        // Splash came just before it. The left chip stays the same throughout, which shows that a
        // change on the right does not spill over.
        bubble->SetData(ChipHintsUI::HintType::Collect, ChipType::ChipYellow, kind, 3, color);
        EXPECT_EQ(picture("Left"), "yellow") << kind;
        EXPECT_EQ(picture("Right"), shown) << kind;
        EXPECT_EQ(picture("Sign"), "arrow") << kind;
    }
}

TEST_F(HudTest, EnergyOnTheBarMakesTheHelperChargeAtMostEveryFourSeconds)
{
    Start("gbypg yp*|y bygpb rrbrg");
    const auto helper = Character::Current();
    const auto playing = [&] { return helper->NpcSkeletonGraphicData->Current(); };
    const auto bar = HUDController::Instance()->SkillEnergyBar;
    const auto pass = [](int seconds) { Clock::Jump(TimeSpan::FromSeconds(seconds)); };
    // Moves the clock past the four-second gap, so that nothing earlier can hold back the first
    // charge.
    pass(5);
    helper->SetPose(CharacterSkeletonPose::fear);
    // An empty bar asks for nothing, and no level bottle leaves the count as it is.
    bar->SetFilled(0);
    EXPECT_EQ(playing(), "terror");
    bar->SetFilled(0.5f);
    EXPECT_EQ(playing(), "idle");
    EXPECT_FLOAT_EQ(bar->Owner()->Find("Liquid")->GetComponent<Image>()->FillAmount(), 0.5f);
    // The two pictures complement each other: what the liquid fills is taken from the empty part.
    EXPECT_FLOAT_EQ(bar->Owner()->Find("Empty")->GetComponent<Image>()->FillAmount(), 0.5f);

    helper->SetPose(CharacterSkeletonPose::fear);
    // Only two seconds have passed since the charge at 0.5, so 0.6 leaves the frightened clip
    // playing, and the cheer asked for next does not replace it.
    pass(2);
    bar->SetFilled(0.6f);
    helper->SetPose(CharacterSkeletonPose::cheer);
    EXPECT_EQ(playing(), "terror");
    // This makes four seconds since the charge at 0.5. The refused one at 0.6 did not start the
    // wait again.
    pass(2);
    bar->SetFilled(0.7f);
    EXPECT_EQ(playing(), "idle");
}

TEST_F(HudTest, TheBottleFillsToItsBrimOnceAndRearmsWhenDrained)
{
    const auto bottle = Build(R"({"EnergyBottle": {"MaxLiquid": 10}})")->GetComponent<EnergyBottle>();
    std::string heard;
    bottle->OnBottleMilestoneReached.Add([&](auto) { heard += 'M'; });
    bottle->OnBottleFill.Add([&](auto) { heard += 'F'; });
    // With room for 10, the 8 passes the milestone, the 5 is cut to the 2 that still fit and fills
    // the bottle, and the 1 finds no room and reports nothing.
    for (const float amount : {8, 5, 1}) {
        bottle->AddLiquid(amount);
        RunSeconds(0.5);
    }
    EXPECT_EQ(bottle->Liquid(), 10);
    EXPECT_EQ(heard, "MF");

    // Draining makes the milestone due again, and 7 is enough to reach it without filling the
    // bottle.
    bottle->ResetBottle();
    RunSeconds(0.5);
    bottle->AddLiquid(7);
    RunSeconds(0.5);
    EXPECT_EQ(heard, "MFM");
}

} // namespace
