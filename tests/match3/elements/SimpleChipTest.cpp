#include "match3/elements/chips/SimpleChip.h"

#include "match3/elements/chips/ChipCreator.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

using SimpleChipTest = BoardTest;

TEST_F(SimpleChipTest, GoesQuicklyToAGoalAndSlowlyOtherwise)
{
    Start("rrbr gbyg ygbb", {}, GoalXml(ChipType::ChipRed, 50));
    const Ref<Chip> wanted = ChipAt(0, 2), other = ChipAt(3, 0);
    wanted->DestroyChip();
    other->DestroyChip();
    EXPECT_EQ(Session().chipMatching, 2);
    RunSeconds(0.1);
    EXPECT_FALSE(wanted);
    EXPECT_TRUE(other);
    RunSeconds(0.2);
    EXPECT_FALSE(other);
    Rest();
    EXPECT_GE(Collected(ChipType::ChipRed), 1);
}

TEST_F(SimpleChipTest, ALockedChipAndAPlaceholderOutliveAHit)
{
    Start("rrbr gbyg Egbb", {{'E', R"(tile="20")"}});
    for (const Ref<Chip> chip : {ChipAt(3, 2), ChipAt(0, 0)}) {
        chip->SetLockDestroy(true);
        chip->DestroyChip();
        Rest();
        ASSERT_TRUE(chip);
        chip->SetLockDestroy(false);
        chip->DestroyChip();
        Rest();
        EXPECT_FALSE(chip);
    }
}

TEST_F(SimpleChipTest, LooseChipsComeByType)
{
    Start("rrbr gbyg ygbb");
    EXPECT_EQ(ChipCreator::GetChip(ChipType::Water)->id, 10);
    EXPECT_EQ(ChipCreator::GetChip(ChipType::Bomb_V)->Name(), "Bomb_V");
    EXPECT_FALSE(ChipCreator::GetChip(ChipType::Bomb_Rainbow)->GetSlot());
    EXPECT_FALSE(ChipCreator::GetChip(ChipType::Lamp, Vec3(1)));
}
