#include "match3/elements/ElementTest.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/BubbleAbility.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/covers/Shell.h"

using namespace Match3Engine;

using CoversTest = ElementTest;

TEST_F(CoversTest, RopesThenIceComeOffOneLayerPerEventAndFreeTheChip)
{
    StartApart("X######", {{'X', R"(lcks="11" isLckFlp="true" ice="4")"}},
               GoalXml(ChipType::TwoLevelLock, 2) + GoalXml(ChipType::IceShell, 2, 2));
    const Ref<Slot> slot = SlotAt(0, Row);
    const Ref<Chip> chip = slot->GetChip();
    MatchBeside(0, 0);
    EXPECT_EQ(slot->GetLock()->power, 2) << "a plain chip is not hurt from beside";
    Blast(0);
    slot->ProcessExplode();
    EXPECT_EQ(slot->GetLock()->power, 1);

    Blast(0);
    EXPECT_TRUE(!slot->GetLock() && slot->gravity && !chip->LockGravity());
    EXPECT_TRUE(chip->LockSwap() && chip->LockMatch());
    Blast(0);
    slot->ProcessExplode();
    EXPECT_EQ(chip->shell->power, 3);
    EXPECT_FALSE(chip->LockMatch());

    for (int hit = 0; hit < 3; ++hit)
        Blast(0);
    Rest();
    EXPECT_EQ(slot->GetChip(), chip);
    EXPECT_FALSE(chip->LockSwap() || chip->LockDestroy() || chip->LockReplace());
    EXPECT_EQ(Collected(ChipType::TwoLevelLock), 1);
    EXPECT_EQ(Collected(ChipType::IceShell), 1);
}

TEST_F(CoversTest, ABubbleTakesTheHitOfItsChip)
{
    StartApart("r######", {}, GoalXml(ChipType::BubbleMachine, 2));
    const Ref<Chip> chip = ChipAt(0, Row);
    const auto bubble = ContentAssistant::main->GetItem<BubbleAbility>("1005_BubbleAbility");
    EXPECT_THROW(bubble->Initialize(0), std::out_of_range);
    chip->AddAbility(bubble);
    SlotAt(0, Row)->ProcessExplode();
    MatchBeside(0, 0);
    EXPECT_TRUE(bubble);
    Blast(0);
    Rest();
    EXPECT_TRUE(chip && !bubble);
    EXPECT_EQ(Collected(ChipType::BubbleMachine), 1);
}

TEST_F(CoversTest, AGhostIsCaughtWithHitsInTwoEvents)
{
    StartApart("r######", {}, GoalXml(ChipType::MinionBall, 2));
    const Ref<MinionAbility> ghost = Board().GetNewMinion(0, Row, Vec3(0), ChipType::MinionBall, false);
    MatchBeside(0, 0);
    SlotAt(0, Row)->ProcessExplode();
    EXPECT_TRUE(ghost->isDizzled && ghost->level == 1);
    Blast(0);
    Rest();
    EXPECT_FALSE(ghost);
    EXPECT_EQ(Collected(ChipType::MinionBall), 1);
}

TEST_F(CoversTest, TheSpoonHintFadesWithoutShieldingTheChip)
{
    StartApart("r######");
    const Ref<Chip> chip = ChipAt(0, Row);
    const Ref<EmoteAbility> hint = Board().GetNewEmote(0, Row);
    EXPECT_EQ(Board().field->emotes(0, Row), 1);
    Blast(0);
    RunSeconds(1);
    EXPECT_FALSE(hint || chip);
    EXPECT_EQ(Board().field->emotes(0, Row), 0);
}
