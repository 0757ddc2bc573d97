/*
 * Checks belts that carry boxes, chips and an emote one cell on after a move, the choice of the
 * piece drawn under each belt cell, and a portal that hands a chip over. The belt tests spend a
 * move with PassMove, which matches nothing, and let the board rest before they look at the cells.
 * The drawing tests need no level: they connect a single belt cell to made-up neighbours.
 */
#include "match3/blockers/BlockerTest.h"

#include "engine/scene/Time.h"
#include "gametool/soak/RandomPlayer.h"

#include "match3/blockers/conveyors/Portal.h"
#include "match3/blockers/conveyors/Transporter.h"
#include "match3/blockers/conveyors/TransporterBackArrow.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/input/ControlAssistant.h"

using namespace Match3Engine;

namespace {

using ConveyorsTest = BlockerTest;

/// A belt along the bottom row, with something on each of its first cells.
gametool::Legend Belt(std::vector<std::string> loads)
{
    gametool::Legend legend;
    // Short lists are filled up with empty loads, so there is one for each of the four steps. The
    // letter C, for example, gets step 3 and the third load.
    loads.resize(4);
    for (int step = 0; step < 4; ++step)
        legend[static_cast<char>('A' + step)] = fmt::format(R"(tp_idx="1" tp_step="{}" {})", step + 1, loads[step]);
    return legend;
}

constexpr char BeltPicture[] = "..... ..... ..... ..... ABCD.";

TEST_F(ConveyorsTest, NeighbouringBoxesAndChipsGoAllTheWayRound)
{
    Start(BeltPicture, Belt({R"(box="BOX_WITH_CHIP" bx_lvl="3")", R"(box="BOX_WITH_CHIP" bx_lvl="4")", R"(tile="57")",
                             R"(tile="57")"}));
    const Ref<Block> first = BlockAt(0, 0), second = BlockAt(1, 0);
    const Ref<Chip> pig = ChipAt(3, 0);
    // Four shifts bring all loads back to where they began. After the first, the boxes are at 1
    // and 2 and the pig has gone from 3 round to 0.
    for (int shift = 1; shift <= 4; ++shift) {
        const int events = SessionAssistant::EventCount();
        PassMove();
        // No frame has run since the move, so the input has to be locked by the move itself and
        // not by a later step of the belt.
        EXPECT_TRUE(ControlAssistant::IsLocked());
        Rest();
        // PassMove counts one event itself, so the belt must add at least one of its own.
        EXPECT_GE(SessionAssistant::EventCount(), events + 2);
        EXPECT_EQ(BlockAt(shift % 4, 0), first);
        EXPECT_EQ(BlockAt((shift + 1) % 4, 0), second);
        EXPECT_EQ(GridLevel(shift % 4, 0), 3);
        EXPECT_EQ(GridLevel((shift + 1) % 4, 0), 4);
        const int pigX = (shift + 3) % 4;
        EXPECT_EQ(ChipAt(pigX, 0), pig);
        // The pig comes right behind the first box, so its cell held that box one shift earlier.
        // Nothing of the box's hold may stay behind on the slot or on the pig.
        EXPECT_TRUE(SlotAt(pigX, 0)->gravity && !BlockAt(pigX, 0) && !pig->LockGravity());
    }
}

TEST_F(ConveyorsTest, BeltSkipsAMoveWithoutAStepAndTheLastMove)
{
    Start(BeltPicture, Belt({R"(tile="57")", R"(tile="57")", R"(tile="57")", R"(tile="57")"}), MovesXml(4));
    const Ref<Chip> pig = ChipAt(0, 0);
    PassMove();
    Rest();
    // This lowers the count without a user step, so the belt stands still and the pig stays at 1.
    SessionAssistant::SetMovesCount(2);
    Rest();
    EXPECT_EQ(pig->X(), 1);
    PassMove();
    Rest();
    EXPECT_EQ(pig->X(), 2);
    // This move takes the count from 1 to 0, and after the last move the belt no longer goes.
    PassMove();
    RunSeconds(2);
    EXPECT_EQ(pig->X(), 2);
}

TEST_F(ConveyorsTest, BeltWaitsForTheSpecialThatAMatchMakesOnIt)
{
    // At a third of a second a frame, longer than the belt's waits, its tenth move makes a square bomb on the belt
    // just as the belt would go.
    FieldData level = gametool::ReadLevel("tests/levels/mixed/belt_specials.xml");
    // The seed, the time scale and the player's own number together lead to the case described
    // above; changing one of them may miss it without failing the test.
    level.seed = 5;
    Start(std::move(level));
    engine::Time::SetScale(20);
    EXPECT_NE(gametool::RandomPlayer(5, false).Play(), gametool::RandomPlayer::Outcome::Stuck);
}

TEST_F(ConveyorsTest, EmoteMovesOneCell)
{
    Start(BeltPicture, Belt({R"(tile="57")", R"(tile="57")", R"(tile="57")", R"(tile="57")"}));
    Board().GetNewEmote(SlotAt(0, 0));
    PassMove();
    Rest();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(bool(SlotAt(x, 0)->GetAbility<EmoteAbility>()), x == 1) << x;
}

TEST_F(ConveyorsTest, PieceFollowsTheWayThroughTheCell)
{
    // The cell is 5,5. A way run backwards has its piece 18 further on: left to right is 8, right
    // to left 26. A neighbour that does not touch the cell, such as 0,5, counts as none and gives
    // an end piece, and with two of those the lone piece 36 is shown.
    const struct {
        Position prev, next;
        int piece;
    } cases[] = {{{4, 5}, {6, 5}, 8}, {{6, 5}, {4, 5}, 26}, {{5, 6}, {6, 5}, 5}, {{6, 5}, {5, 6}, 23},
                 {{4, 5}, {5, 4}, 6}, {{5, 4}, {4, 5}, 24}, {{4, 5}, {0, 5}, 0}, {{5, 6}, {5, 9}, 19},
                 {{9, 5}, {6, 5}, 2}, {{0, 0}, {9, 9}, 36}};
    for (const auto& [prev, next, piece] : cases) {
        const auto arrow =
            engine::Instantiate(engine::LoadTemplate<Transporter>("match3/blockers/conveyors#Transporter"))->backArrow;
        arrow->Connect({{5, 5}, prev, next}, [](Position) { return 1; }, "");
        for (int i = 0; i < 37; ++i)
            EXPECT_EQ(arrow->body[i]->IsActiveSelf(), i == piece) << prev.ToString() << next.ToString() << i;
    }
}

TEST_F(ConveyorsTest, DrawingWithoutThePieceForTheWayShowsTheCellBare)
{
    // Damaged art: the reversed pieces and the lone one are missing.
    for (const auto& [prev, next] : {std::pair<Position, Position>{{6, 5}, {4, 5}}, {{0, 0}, {9, 9}}}) {
        const auto arrow =
            engine::Instantiate(engine::LoadTemplate<Transporter>("match3/blockers/conveyors#Transporter"))->backArrow;
        // Only pieces 0 to 17 are left, while the two ways ask for 26 and 36, so Connect must cope
        // with an index past the end.
        arrow->body.resize(18);
        arrow->Connect({{5, 5}, prev, next}, [](Position) { return 1; }, "");
        EXPECT_TRUE(
            std::ranges::none_of(arrow->body, [](Ref<engine::SceneObject> piece) { return piece->IsActiveSelf(); }));
    }
}

TEST_F(ConveyorsTest, PortalCanHandAChipOverByItself)
{
    Start("..... ..... I.... ..... ....O", {{'I', R"(ptl_idx="-1" tile="57")"}, {'O', R"(ptl_idx="1")"}});
    const Ref<Portal> entry = SlotAt(0, 2)->GetPortal();
    const Ref<Chip> pig = ChipAt(0, 2);
    // The routine is started by hand and finds a chip on the exit at 4,0, so it has to wait with
    // the pig still at the entry.
    entry->StartRoutine(entry->MainRoutine());
    RunSeconds(0.5);
    EXPECT_EQ(ChipAt(0, 2), pig) << "the exit is taken";

    // Hiding that chip frees the exit, and the routine already running then brings the pig over
    // without a second start.
    ChipAt(4, 0)->HideChip();
    RunSeconds(0.5);
    EXPECT_EQ(ChipAt(4, 0), pig);
    // A lock left on the pig or on either slot would keep it out of later play.
    EXPECT_FALSE(pig->LockGravity() || SlotAt(0, 2)->locked || SlotAt(4, 0)->locked);
}

} // namespace
