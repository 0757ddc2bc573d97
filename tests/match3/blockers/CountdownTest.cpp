/*
 * Plays small boards with countdown chips and checks how their counter starts, how it falls as
 * moves are spent, what happens at zero, and how a bomb differs from an ice pack. StartWith builds
 * the board and level from a picture whose last row is y = 0. PlayTurn spends moves, and BombAt
 * hands back the component whose CountDownMoves the tests read or set. Session state is global, so
 * the loops call StartWith again for each case.
 */
#include "match3/blockers/BlockerTest.h"

#include "engine/text/WorldText.h"
#include "game/GameController.h"
#include "match3/blockers/countdown/CountdownBombIcePack.h"
#include "match3/elements/ice/IceAbility.h"
#include "match3/input/ControlAssistant.h"
#include "match3/specials/chips/Rainbow.h"

using namespace Match3Engine;

namespace {

class CountdownTest : public BlockerTest {
protected:
    /// `B` is a countdown chip, and `H` one under honey.
    static void StartWith(const char* picture, int id, int moves, int type = 0)
    {
        const std::string bomb = fmt::format(R"(tile="{}" joyEggColor="5")", id);
        Start(picture, {{'B', bomb}, {'H', bomb + R"( slm="1")"}, {'X', R"(box="BOX_WITH_CHIP" bx_lvl="1")"}},
              fmt::format(R"(<CountdownBombChips dropsId="{}" chance="0" max="2" moves="{}" type="{}"/>)", id, moves,
                          type) +
                  GoalXml(id, 9));
    }

    static void PlayTurn()
    {
        PassMove();
        RunSeconds(1);
    }

    // The cell must hold a chip. The result is null for one without the component, which the
    // distance test uses to pick out the bombs.
    static Ref<CountdownBomb> BombAt(int x, int y) { return ChipAt(x, y)->GetComponent<CountdownBomb>(); }
};

TEST_F(CountdownTest, StartsAtTheLevelsCountWithinBounds)
{
    // A count of 0 in the level is raised to 1 and 150 is cut to 99, so the counter stays between
    // those bounds.
    for (const auto& [moves, shown] : {std::pair(12, 12), {0, 1}, {150, 99}}) {
        StartWith("..... ..... B....", ChipType::CountdownBomb, moves);
        EXPECT_EQ(BombAt(0, 0)->CountDownMoves, shown);
    }
}

TEST_F(CountdownTest, BombStopsTheLevelAtZeroUntilMovesAreBought)
{
    // The three bombs share a count of 3, and the middle one must not count under its honey. Three
    // turns take the bomb at (0, 0) to zero, its text red from the first.
    StartWith("..... ..... B.H.B", ChipType::CountdownBomb, 3);
    const Ref<CountdownBomb> bomb = BombAt(0, 0);
    PlayTurn();
    EXPECT_GT(bomb->_movesText->color.r, 0.8f);
    PlayTurn();
    EXPECT_TRUE(SessionAssistant::IsPlaying());
    PlayTurn();
    EXPECT_FALSE(SessionAssistant::IsPlaying());
    EXPECT_EQ(SessionAssistant::logic->BombcountDownCount(), 1);
    EXPECT_EQ(BombAt(2, 0)->CountDownMoves, 3) << "under honey";

    ExtraBundle deal;
    // The deal reaches the bomb at (4, 0) as well: three moves given, less the turn played
    // afterwards, make 2.
    deal.ReturnCountdownBombMovesCount = 3;
    SessionAssistant::logic->ApplyGoods(deal);
    EXPECT_TRUE(SessionAssistant::IsPlaying());
    EXPECT_LT(bomb->_movesText->color.r, 0.5f);
    PlayTurn();
    EXPECT_EQ(BombAt(4, 0)->CountDownMoves, 2);
    EXPECT_FALSE(ControlAssistant::IsLocked());
}

TEST_F(CountdownTest, BombDestroyedByItsLastMoveIsCollected)
{
    StartWith("..... ..... B....", ChipType::CountdownBomb, 1);
    // PassMove is called without PlayTurn's extra second, so the blast comes right after the last
    // move. The bomb must then be collected, not counted as run out.
    PassMove();
    Blast({{0, 0}});
    EXPECT_TRUE(RunUntil([] { return Collected(ChipType::CountdownBomb) == 1; }));
    EXPECT_EQ(SessionAssistant::logic->BombcountDownCount(), 0);
}

TEST_F(CountdownTest, GivingUpBlastsEveryBombAndCostsALife)
{
    StartWith("....H ..... B....", ChipType::CountdownBomb, 1);
    const Ref<CountdownBomb> first = BombAt(0, 0), covered = BombAt(4, 2);
    const int hearts = GameController::Instance()->GetHearts();
    // Set by hand, so that no deal window waits to be closed.
    NewEvent();
    first->CountDownMoves = 0;
    first->chip->isFirstCountdownBomb = true;
    first->chip->DestroyChip();
    ASSERT_TRUE(RunUntil([&] { return first->isDestroying; }));
    EXPECT_TRUE(covered->isDestroying);
    EXPECT_EQ(GameController::Instance()->GetHearts(), hearts - 1);
}

TEST_F(CountdownTest, TheLastBlastSetsTheBombsOffByDistanceAndEqualOnesInBoardOrder)
{
    // The blast centre lies half a cell right of and below the bomb given up. Board order is by column, then by row.
    const struct {
        const char* board;
        Position givenUp;
        // For the first board, giving up (0, 0) puts the centre at (0.5, -0.5). Squared distances
        // are 0.5 for (1, 0), 2.5 for (0, 1) and 6.5 for both (1, 2) and (3, 0), which then go by
        // column.
        std::vector<Position> order;
    } cases[] = {
        {".BB.B B.BB. BB.BB", {0, 0}, {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 0}, {2, 2}, {3, 1}, {4, 0}, {4, 2}}},
        {".BB.B B.BB. BB.BB", {2, 1}, {{3, 0}, {3, 1}, {1, 0}, {2, 2}, {4, 0}, {1, 2}, {4, 2}, {0, 0}, {0, 1}}},
        // Eight bombs at one distance, on a board large enough that an unstable sort mixes them.
        {"....... ...BB.. ..BB.B. ..B..B. ...BB..",
         {3, 2},
         {{2, 1}, {2, 2}, {3, 0}, {3, 3}, {4, 0}, {4, 3}, {5, 1}, {5, 2}}},
    };
    for (const auto& [board, givenUp, order] : cases) {
        StartWith(board, ChipType::CountdownBomb, 1);
        std::vector<std::pair<Position, Ref<CountdownBomb>>> others;
        for (const Ref<Slot>& cell : Board().allSlots)
            if (const Ref<CountdownBomb> bomb = BombAt(cell->x, cell->y); bomb && Position{cell->x, cell->y} != givenUp)
                others.emplace_back(Position{cell->x, cell->y}, bomb);
        // Each cell of the blast is a new board event, so each event tells of the bomb set off before it.
        std::vector<Position> seen;
        const auto look = [&] {
            for (const auto& [cell, bomb] : others)
                if (bomb->isDestroying && std::ranges::find(seen, cell) == seen.end())
                    seen.push_back(cell);
        };
        SessionAssistant::OnEventCountWasChanged.Add(this, look);

        const Ref<CountdownBomb> first = BombAt(givenUp.x, givenUp.y);
        NewEvent();
        first->CountDownMoves = 0;
        first->chip->isFirstCountdownBomb = true;
        first->chip->DestroyChip();
        ASSERT_TRUE(RunUntil([&] { return first->isDestroying; }));
        // The last bomb has no later event to report it, so one more look is needed.
        look();
        // The callback holds references to this round's locals, so it must be off the event before
        // the next round.
        SessionAssistant::OnEventCountWasChanged.RemoveAll(this);
        EXPECT_EQ(seen, order) << givenUp.x << "," << givenUp.y;
    }
}

TEST_F(CountdownTest, IcePackFreezesItsNeighboursOnlyAtZero)
{
    // The pack at (4, 3) is hit with a move left and must freeze nothing. The one at (0, 0) runs
    // out, becomes a cyan chip and freezes itself, (1, 0) and (1, 1), but not the boxed cell (0,
    // 1).
    StartWith("....B ..... X.... B....", ChipType::CountdownBombIcePack, 1);
    Blast({{4, 3}});
    PlayTurn();
    EXPECT_EQ(ChipAt(0, 0)->id, ChipType::ChipCyan);
    std::vector<Position> frozen;
    for (const Ref<Slot>& cell : Board().allSlots)
        if (cell->GetChip() && cell->GetChip()->GetAbility<IceAbility>())
            frozen.push_back({cell->x, cell->y});
    std::ranges::sort(frozen);
    EXPECT_EQ(frozen, (std::vector<Position>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(RunUntil([] { return Collected(ChipType::CountdownBombIcePack) == 2; }));
    EXPECT_TRUE(SessionAssistant::IsPlaying());
}

TEST_F(CountdownTest, IcePackHitAfterTheWinIsNotLeftHalfDestroyed)
{
    StartWith("..... ..... B....", ChipType::CountdownBombIcePack, 5);
    SessionAssistant::logic->FinishLevel();
    ASSERT_TRUE(RunUntil([] { return SessionAssistant::logic->IsFinished(); }));
    Blast({{0, 0}});
    EXPECT_FALSE(ChipAt(0, 0)->destroing);
}

TEST_F(CountdownTest, OnlyIcePacksOfTypeZeroStopCountingAfterABurst)
{
    for (const int type : {0, 1}) {
        StartWith("....B ..... ..... B....", ChipType::CountdownBombIcePack, 1, type);
        // This pack now holds 1 + 5 = 6. The first turn makes it 5 while the other bursts; on the
        // second, type 0 stays at 5 and type 1 falls to 4.
        BombAt(4, 3)->AddExtraMoves(5);
        PlayTurn();
        PlayTurn();
        EXPECT_EQ(BombAt(4, 3)->CountDownMoves, type == 0 ? 5 : 4);
    }
}

TEST_F(CountdownTest, ARainbowBesideIcePacksOffersOnlyItsTap)
{
    // The rainbow's only partners are ice packs, and no plain swap matches.
    StartWith("rgby byrg Bgby *Brg", ChipType::CountdownBombIcePack, 5);
    for (const auto& move : Session().FindMoves())
        ASSERT_FALSE(move.solution) << move.fromX << "," << move.fromY << " " << move.toX << "," << move.toY;
    // The rainbow stands at (0, 0) with packs above and to the right. A move whose target is its
    // own cell is the tap.
    const auto moves = Session().FindRainbowMoves();
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(std::pair(moves[0].toX, moves[0].toY), std::pair(0, 0));

    // The swap that is not offered is the one that bounces.
    const int movesLeft = MovesLeft();
    Swap({0, 0}, {1, 0});
    EXPECT_EQ(MovesLeft(), movesLeft);
    ASSERT_TRUE(ChipAt(0, 0)->GetComponent<Rainbow>());
}

} // namespace
