/*
 * Drives single cells of small boards and checks what they answer about matches, hits, touches,
 * boosters, walls, chip supply and highlights. Board texts list the top row first, while cell
 * coordinates count up from the bottom left. Stub layers count the hits that reach them, and a
 * recording visitor writes down what a touch finds, so the order of delivery can be compared as
 * well as the result. Several checks depend on no frame passing between calls, so adding a wait
 * there would change their meaning.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "match3/blockers/conveyors/Portal.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/Shell.h"
#include "match3/input/IHandlerVisitor.h"
#include "player/BoosterType.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

namespace {

struct Layer : Ability {
    int GetLayer() const override { return order; }
    void SetLayer(int layer) override { order = layer; }
    // Counts the hit even when it is refused; returning false lets it travel on to what lies
    // beneath.
    bool OnMatch() override { return ++matches, takes; }
    bool OnMatchNear(int) override { return ++nearMatches, true; }
    // Sets the layer's own flag, which the chip then reports as its own for as long as it carries
    // the layer.
    void LockSwapping() { _lockSwap = true; }

    int order = 0;
    int matches = 0;
    int nearMatches = 0;
    bool takes = true;
};

/// Notes what a touch reached.
struct Recorder : IHandlerVisitor {
    using IHandlerVisitor::OnClick;
    using IHandlerVisitor::OnSwap;
    void OnClick(Ref<Slot>) override { heard += "cell "; }
    void OnClick(Ref<Chip>) override { heard += "chip "; }
    void OnClick(Ref<Shell>) override { heard += "shell "; }
    void OnClick(Ref<Lock>) override { heard += "lock "; }
    void OnClick(Ref<Block>) override { heard += "block "; }
    void OnSwap(Ref<Chip>, Side) override { heard += "chip "; }
    // A null lock is written down too, which makes a swap that was turned away visible to the
    // test.
    void OnSwap(Ref<Lock> lock, Side) override { heard += lock ? "lock " : "no lock "; }

    std::string heard;
};

struct CellTest : BoardTest {
    /// Recolours the chips in place, without letting the board react.
    static void Paint(const std::vector<std::string>& rows)
    {
        for (const Ref<Chip>& chip : Board().allChips) {
            // The last text row is the bottom of the board. For chips above the text the unsigned
            // subtraction wraps: with two rows and Y = 3, 2 - 1 - 3 becomes a huge number and
            // fails the range test.
            const size_t row = rows.size() - 1 - chip->Y();
            const bool marked = row < rows.size() && chip->X() < std::ssize(rows[row]) && rows[row][chip->X()] == 'r';
            // Unmarked chips get ids that differ from each other, such as 112 at (2, 1), so no
            // match arises outside the marked shape.
            chip->id = marked ? 0 : 100 + chip->Y() * 10 + chip->X();
        }
    }

    static Ref<Layer> Cover(AbilityRoot& root)
    {
        const Ref<Layer> layer = Make<Layer>();
        root.AddAbility(layer);
        return layer;
    }
};

TEST_F(CellTest, ShapesAreCountedAndRanked)
{
    Start("..... ..... ..... .....");
    // A straight line has an ecps equal to its count, while squares and crossing lines score
    // higher. In the last case five chips hold both a line of three and a square: the square
    // decides, giving 8 and the corner TopRight, but the count is still 5.
    const struct {
        std::vector<std::string> rows;
        Position cell;
        int count, ecps;
        Side corner;
    } cases[] = {
        {{"rrr"}, {1, 0}, 3, 3, Side::Null},
        {{"rrrr"}, {0, 0}, 4, 4, Side::Null},
        {{"rrrrr"}, {2, 0}, 5, 5, Side::Null},
        {{"..r..", "rrrrr"}, {2, 0}, 6, 16, Side::Null},
        {{"r", "r", "rrr"}, {0, 0}, 5, 14, Side::Null},
        {{"rr", "rr"}, {0, 0}, 4, 8, Side::TopRight},
        {{"rr", "rr"}, {1, 1}, 4, 8, Side::BottomLeft},
        {{".rr", "rrr"}, {1, 0}, 5, 8, Side::TopRight},
    };
    for (const auto& [rows, cell, count, ecps, corner] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        // Repaints the whole board, so no shape from the previous case is left behind.
        Paint(rows);
        const auto solution = SlotAt(cell.x, cell.y)->slotForChip->MatchAnaliz();
        ASSERT_TRUE(solution);
        EXPECT_EQ(std::tuple(solution->count, solution->ecps, solution->cornerF), std::tuple(count, ecps, corner));
    }

    Paint({"rrr"});
    SlotAt(0, 0)->SetWall(Side::Right);
    EXPECT_TRUE(SlotAt(1, 0)->slotForChip->MatchAnaliz()) << "a wall doesn't stop a line";
    ChipAt(0, 0)->SetLockMatch(true);
    // With the first chip locked, two remain in the row, one short of a line.
    EXPECT_FALSE(SlotAt(1, 0)->slotForChip->MatchAnaliz());
}

TEST_F(CellTest, LayersTakeHitsFromTheTopAndLendTheirLocks)
{
    Start("rgb gbr rbr");
    const Ref<Chip> chip = ChipAt(1, 1);
    const Ref<Layer> lower = Cover(*chip);
    const Ref<Layer> upper = Cover(*chip);
    // Layers stack upwards from the chip: the first cover gets its layer plus 1, the second plus
    // 2.
    EXPECT_EQ(upper->order, chip->GetLayer() + 2);
    lower->LockSwapping();
    EXPECT_TRUE(chip->LockSwap());

    upper->takes = false;
    // The upper layer refuses the hit and the lower one takes it, so the chip itself is spared.
    EXPECT_TRUE(chip->OnMatch());
    EXPECT_EQ(std::pair(upper->matches, lower->matches), std::pair(1, 1));
    EXPECT_FALSE(chip->destroing);

    chip->RemoveAbility(lower);
    EXPECT_FALSE(chip->LockSwap());
    // The remaining layer still refuses, and with nothing left beneath it the hit reaches the
    // chip.
    chip->OnMatch();
    EXPECT_TRUE(chip->destroing);
}

TEST_F(CellTest, ACellTakesOneMatchAndOneNearMatchInAFrame)
{
    Start("rgb gbr rbr");
    const Ref<Layer> onChip = Cover(*ChipAt(0, 1));
    // This layer lies on the middle cell itself and not on its chip; it has a matched neighbour on
    // both sides.
    const Ref<Layer> beside = Cover(*SlotAt(1, 1));
    Cover(*ChipAt(2, 1));
    SlotAt(0, 1)->ProcessMatch();
    // The same frame as the call before, so it must not count; the match at (2, 1) likewise brings
    // the middle cell no second near match.
    SlotAt(0, 1)->ProcessMatch();
    SlotAt(2, 1)->ProcessMatch();
    EXPECT_EQ(std::pair(onChip->matches, beside->nearMatches), std::pair(1, 1));
    // With the three flags set, the hit goes through although the cell was already matched in this
    // frame.
    SlotAt(0, 1)->ProcessMatch(true, true, true);
    EXPECT_EQ(onChip->matches, 2);
}

TEST_F(CellTest, WallsCutLinksBothWaysAndADiagonalNeedsTwo)
{
    Start("rgb gbr rbr");
    const Ref<Slot> corner = SlotAt(0, 0);
    corner->SetWall(Side::Top);
    // One SetWall call cuts the link on the neighbour's side too, while indexing by side still
    // finds the neighbour across the wall.
    EXPECT_FALSE(SlotAt(0, 1)->bottomSlot);
    EXPECT_EQ((*corner)[Side::Top], SlotAt(0, 1));
    EXPECT_TRUE(corner->TopIsBlocked());
    // The cell is in the left column, so after the top wall its one remaining source is the
    // diagonal (1, 1). The right wall closes that as well.
    EXPECT_FALSE(corner->IsSlotTop3SlotsBlocked());
    corner->SetWall(Side::Right);
    EXPECT_FALSE(SlotAt(1, 1)->bottomLeftSlot);
    EXPECT_TRUE(corner->IsSlotTop3SlotsBlocked());
}

TEST_F(CellTest, ATouchReachesWhatCoversTheChip)
{
    Start("Lgb gbr rBr", {{'L', R"(tile="0" lcks="1" ice="1")"}, {'B', R"(box="BOX_EMPTY" bx_lvl="1")"}});
    Recorder recorder;
    // Returns the notes and empties them, so each check sees its own touch alone.
    const auto heard = [&recorder] { return std::exchange(recorder.heard, ""); };
    SlotAt(0, 2)->OnPointerClick(recorder);
    // Shell first, then lock, and the chip under them hears nothing.
    EXPECT_EQ(heard(), "shell lock ");
    SlotAt(1, 0)->OnPointerClick(recorder);
    EXPECT_EQ(heard(), "block ");
    SlotAt(1, 1)->OnPointerClick(recorder);
    EXPECT_EQ(heard(), "chip ");
    ChipAt(2, 1)->HideChip();
    SlotAt(2, 1)->OnPointerClick(recorder);
    EXPECT_EQ(heard(), "cell ");

    SlotAt(1, 1)->focusedByUFO = 1;
    SlotAt(1, 1)->OnPointerSwap(recorder, Side::Right);
    EXPECT_EQ(heard(), "no lock ") << "a cell that a flying bomb aims at keeps its chip";
}

TEST_F(CellTest, LocksAndBlocksTakeABoosterBeforeTheChip)
{
    Start("Ggb gbr rBr", {{'G', R"(tile="0" grs="2" lcks="1")"}, {'B', R"(box="BOX_EMPTY" bx_lvl="2" grs="1")"}});
    // Grass 2 plus lock 1 makes 3, and 1 without the grass. The box cell adds its level 2 to grass
    // 1.
    EXPECT_EQ(SlotAt(0, 2)->GetBlocksOnSlot(), 3);
    EXPECT_EQ(SlotAt(0, 2)->GetBlocksExceptGrassOnSlot(), 1);
    EXPECT_EQ(SlotAt(1, 0)->GetBlocksOnSlot(), 3);

    const Ref<Chip> chip = ChipAt(0, 2);
    const int events = Session().bombExplodeEventsCount;
    EXPECT_TRUE(SlotAt(0, 2)->ProcessBooster(BoosterType::WoodenSpoon));
    EXPECT_FALSE(SlotAt(1, 1)->ProcessBooster(BoosterType::OvenMitten));
    // Both boosters raise the event count, including the one whose call returned false.
    EXPECT_EQ(Session().bombExplodeEventsCount, events + 2);
    RunSeconds(1);
    // The spoon was spent on the lock: it is gone, and the same chip is still in place.
    EXPECT_EQ(ChipAt(0, 2), chip);
    EXPECT_FALSE(chip->destroing);
    EXPECT_FALSE(SlotAt(0, 2)->GetLock());
}

TEST_F(CellTest, HoldersMoveChipsAndKeepTheGridInStep)
{
    Start("rgb gbr rbr");
    const Ref<Chip> chip = ChipAt(0, 0);
    SlotAt(0, 0)->slotForChip->SetChip(nullptr);
    EXPECT_EQ(ChipAt(0, 0), chip) << "none changes nothing";

    // The target cell is emptied first. The field keeps chip ids in a grid of its own beside the
    // holders, so a move has to clear the old entry and write the new one.
    ChipAt(1, 0)->HideChip();
    EXPECT_EQ(Board().field->chips(1, 0), -1) << "a chip that is removed leaves no id behind";
    SlotAt(1, 0)->slotForChip->SetChip(chip);
    EXPECT_FALSE(SlotAt(0, 0)->GetChip());
    EXPECT_EQ(Board().field->chips(0, 0), -1);
    EXPECT_EQ(Board().field->chips(1, 0), chip->id);
    EXPECT_EQ(chip->parentSlot, SlotAt(1, 0)->slotForChip);
    EXPECT_EQ(chip->prevSlot, SlotAt(0, 0)->slotForChip);
    EXPECT_EQ(chip->Owner()->Parent(), SlotAt(1, 0)->Owner());
}

TEST_F(CellTest, SupplyComesThroughPassableCellsAndPortalsButNotRoundARing)
{
    Start("rgbr ~~~~ rbgb");
    // The search for supply looks through the passable cell at (0, 1) and ends at the ordinary one
    // above it.
    EXPECT_FALSE(SlotAt(0, 0)->TopIsBlocked());
    SlotAt(0, 1)->SetWall(Side::Top);
    EXPECT_TRUE(SlotAt(0, 0)->TopIsBlocked()) << "a wall above the passable cell";
    EXPECT_TRUE(SlotAt(1, 0)->TopLeftIsBlocked()) << "a passable cell feeds nothing diagonally";
    EXPECT_FALSE(SlotGravity::isSlotNeedGravity(SlotAt(0, 1))) << "a passable cell never waits for a chip";

    // Partners carry the same number with opposite signs: -1 leads to 1. Nothing carries -2, so
    // the portal with 2 has no partner and its cell is fed from above like an ordinary one.
    Start("rgbr Obgy Igrb ..U.", {{'I', R"(ptl_idx="-1")"}, {'O', R"(ptl_idx="1")"}, {'U', R"(ptl_idx="2")"}});
    const Ref<Slot> exit = SlotAt(0, 2);
    EXPECT_TRUE(exit->SlotIsPortalOut());
    EXPECT_FALSE(SlotAt(2, 0)->SlotIsPortalOut()) << "a portal without a partner";
    EXPECT_FALSE(SlotAt(2, 0)->IsSlotTop3SlotsBlocked());

    // An exit that chips pass through, right above its own entry, would lead the walk round for ever.
    exit->passable = true;
    EXPECT_TRUE(exit->TopIsBlocked());
}

TEST_F(CellTest, ShowingAHighlightCompletesAHideFirst)
{
    Start("rgb gbr rbr");
    const Ref<Slot> slot = SlotAt(1, 1);
    const Ref<engine::SpriteRenderer> overlay = slot->slotIllumination;
    slot->ShowSelection();
    RunFrames(2);
    // This hide is still running when the next show begins. If it weren't finished first, its end
    // could switch the overlay off after the quicker show was done.
    slot->HideSelection(0.5f, 0);
    slot->ShowSelection(0.2f, 0);
    RunSeconds(1);
    EXPECT_TRUE(overlay->Owner()->IsActive());
    EXPECT_FLOAT_EQ(overlay->color.a, 1);

    slot->ShowCollapseChipsToBombIllum(2);
    const engine::Color blue = overlay->color;
    slot->ShowCollapseChipsToBombIllum(7);
    RunSeconds(1);
    // Alpha is zeroed on both sides because the fade changes it; just the tint is compared.
    EXPECT_EQ(overlay->color.WithAlpha(0), blue.WithAlpha(0)) << "an id that is no colour keeps the tint";
    EXPECT_NEAR(overlay->color.a, 0.6f, 1e-4);
    slot->HideCollapseChipsToBombIllum();
    RunSeconds(1);
    EXPECT_FALSE(overlay->Owner()->IsActive());
}

} // namespace
