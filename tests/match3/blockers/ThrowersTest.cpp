/*
 * Hits blocks that throw things onto the board and checks how many land, on which cells, and when
 * the thrower is ready again.
 */
#include "match3/blockers/BlockerTest.h"

#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/BubbleAbility.h"

using namespace Match3Engine;

namespace {

using ThrowersTest = BlockerTest;

int CountChips(int color)
{
    return static_cast<int>(
        FieldAssistant::main->GetSlots([=](Ref<Slot> cell) { return cell->GetChip() && cell->GetChip()->id == color; })
            .size());
}

TEST_F(ThrowersTest, TreeThrowsOnlyAtPlainChipsEveryThirdHitAndRegrows)
{
    Start("#-P rTg", {{'T', R"(isChipBase="true" tile="5")"}, {'P', R"(tile="57")"}});
    const Ref<Block> tree = BlockAt(1, 0);
    // Three hits take the tree to 0 and the fourth takes it no lower. Its throws turn the chips at
    // (0, 0) and (2, 0) and leave the pebble alone.
    for (int hit = 0; hit < 4; ++hit)
        MatchNear(1, 0);
    EXPECT_EQ(tree->level, 0);
    ASSERT_TRUE(RunUntil([&] { return tree->level == 3; }));
    Rest();
    EXPECT_EQ(Picture(), "#-? o%o");
    EXPECT_FALSE(SlotAt(0, 0)->locked);
}

TEST_F(ThrowersTest, RipeActiveTreeThrowsWithEveryHit)
{
    Start("r-g-b-y-r Sg-b-y-r-", {{'S', R"(tile="32")"}}, GoalXml(ChipType::Stone, 1));
    const auto tree =
        Build(
            R"({"extends": "match3/blockers/machines#Flowerbed00", "Flowerbed": {"id": 5, "typeFlowerbed": "ActiveRopes"}})")
            ->GetComponent<Flowerbed>();
    if (const Ref<Chip> chip = ChipAt(0, 0))
        chip->HideChip();
    tree->slot = SlotAt(0, 0);
    tree->Initialize();
    tree->slot->SetBlock(tree);
    tree->ForceTryCrush();
    ASSERT_TRUE(RunUntil([] { return CountChips(5) == 3; }));
    Rest();

    const int changes = Session().changes;
    // A plain TryCrush after the forced one must bring three more changes, with no further hits
    // needed.
    tree->TryCrush();
    EXPECT_TRUE(RunUntil([&] { return Session().changes == changes + 3; }));
}

TEST_F(ThrowersTest, BubbleMachineThrowsNoMoreThanItsGoalNeeds)
{
    Start("..... ..... ..... ..... M....", {{'M', R"(isBblBase="true")"}}, GoalXml(ChipType::BubbleMachine, 4));
    const auto machine = BlockAt<ThrowingBlock>(0, 0);
    // The goal needs 4: the first throw gives 3, the next only 1, and the last none, though the
    // machine still returns to level 3.
    for (const int bubbles : {3, 4, 4}) {
        machine->ForceTryCrush();
        ASSERT_TRUE(RunUntil([&] { return machine->level == 3; }));
        Rest();
        EXPECT_EQ(FieldAssistant::GetCachedItemsCount<BubbleAbility>(), bubbles);
    }
}

} // namespace
