/*
 * Drives plain chips through hits, locks and covers on a small sketched board, stepping time by
 * hand with RunSeconds, RunFrames and Rest. A Ref turns false once its chip is gone, so the checks
 * read the references themselves.
 */
#include "match3/elements/chips/SimpleChip.h"

#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/chips/ChipCreator.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

using SimpleChipTest = BoardTest;

namespace {

// The least that an Ability must define; its layer is fixed, so SetLayer has nothing to store.
struct Cover : Ability {
    int GetLayer() const override { return 0; }
    void SetLayer(int) override {}
};

} // namespace

TEST_F(SimpleChipTest, GoesQuicklyToAGoalAndSlowlyOtherwise)
{
    Start("rrbr gbyg ygbb", {}, GoalXml(ChipType::ChipRed, 50));
    // Rows are drawn from the top while y counts from the bottom: (0, 2) is the first r and (3, 0)
    // the last b.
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
    // At least one, as chips that fall in later may match too.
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

TEST_F(SimpleChipTest, ADummyChipGoesWithItsLastLayer)
{
    Start("rrbr gbyg ygbb");
    const Ref<Slot> slot = SlotAt(1, 1);
    // Empties the cell first, so that the dummy can take it.
    ChipAt(1, 1)->HideChip();
    const Ref<Chip> dummy = ContentAssistant::main->GetItem<Chip>(Constants::DUMMY_CHIP, slot->WorldPosition());
    slot->SetChip(dummy);
    const Ref<Cover> lower = Make<Cover>(), upper = Make<Cover>();
    dummy->AddAbility(lower);
    dummy->AddAbility(upper);
    dummy->RemoveAbility(lower);
    EXPECT_EQ(slot->GetChip(), dummy) << "a layer is left";
    dummy->RemoveAbility(upper);
    EXPECT_TRUE(dummy->destroing);
    EXPECT_FALSE(slot->GetChip());
    // The cell lets go at once, but the object itself lasts until a frame runs.
    RunFrames(1);
    EXPECT_FALSE(dummy);
}
