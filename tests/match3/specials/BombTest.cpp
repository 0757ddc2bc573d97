/*
 * Checks which cells a bomb, a pair or a flying fish hits, in what order, and what is left behind.
 * A probe on each slot records the cell and frame of a hit, and the record is compared with a
 * function giving the expected wave for an offset from the centre. That record is shared, so it
 * must be emptied before the blast to be measured. Sketches list the top row first, while cells
 * count from the bottom left. Other tests break off a combo midway and look for flights, aims or
 * faults that outlive it.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "gametool/soak/BoardFaults.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/effects/flights/FlyFishBombAnimation.h"
#include "match3/specials/explosions/CrossExplosion.h"
#include "match3/specials/explosions/MapExplosionInstruction.h"
#include "match3/specials/explosions/MixExplosionShapes.h"
#include "support/BoardTest.h"
#include "support/HitProbe.h"

using namespace Match3Engine;
using enum BombType;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// For an offset from the blast's centre, the wave in which it is hit; none for a cell that is spared.
using Waves = std::function<std::optional<int>(int dx, int dy)>;

/// One wave over the cells whose distances across and up pass the test.
Waves AtOnce(bool (*covers)(int across, int up))
{
    // Offsets are made absolute here, so a shape is mirrored both ways and its test sees no
    // negative numbers. The parameter is a plain function pointer, so a lambda passed in must not
    // capture.
    return [covers](int dx, int dy) { return covers(std::abs(dx), std::abs(dy)) ? std::optional(0) : std::nullopt; };
}

// The wave is |dx + dy|, which is not the distance from the centre. In a row, dx = -3 falls in
// wave 3, but on the diagonals (2, 2) is in wave 4 while (2, -2) is in wave 0 with the centre.
Waves Outward(bool (*covers)(int across, int up))
{
    return
        [covers](int dx, int dy) { return AtOnce(covers)(dx, dy) ? std::optional(std::abs(dx + dy)) : std::nullopt; };
}

bool Row(int, int up)
{
    return up == 0;
}
bool Column(int across, int)
{
    return across == 0;
}
bool Diagonals(int across, int up)
{
    return across == up;
}
bool Cross(int across, int up)
{
    return across == 0 || up == 0;
}
bool Square5(int across, int up)
{
    return across <= 2 && up <= 2;
}

// The three columns go first. A cell in both groups, such as (1, 1), belongs to wave 0 and (3, 1)
// to wave 1, while (2, 2) is spared.
std::optional<int> ColumnsThenRows(int dx, int dy)
{
    return std::abs(dx) <= 1 ? std::optional(0) : std::abs(dy) <= 1 ? std::optional(1) : std::nullopt;
}

} // namespace

class BombTest : public BoardTest {
protected:
    /// No purple, so the default goal has no cell of its own; nothing matches.
    static constexpr char Plain[] =
        "rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr";
    static constexpr Position Middle{4, 4};

    static void StartWatching()
    {
        Start(Plain);
        for (const Ref<Slot>& slot : Board().allSlots)
            slot->AddAbility(Make<HitProbe>());
        // The list is static and would still hold the hits of the previous board.
        HitProbe::hits.clear();
    }

    static Ref<Bomb> Place(BombType kind, Position cell)
    {
        const auto bomb = Board().AddPowerup(cell.x, cell.y, 0, kind, 0)->GetComponent<Bomb>();
        Rest();
        return bomb;
    }

    static std::vector<Ref<FlyFishBombAnimation>> Fish() { return SceneObject::FindAll<FlyFishBombAnimation>(); }

    /// Compares each cell's first hit with the waves.
    static void ExpectHits(Position centre, const Waves& waves)
    {
        std::map<Position, std::int64_t> firstHits;
        // try_emplace keeps the first entry for a cell, so later hits from chained or second
        // blasts are passed over.
        for (const auto& [cell, frame] : HitProbe::hits)
            firstHits.try_emplace(cell, frame);

        std::map<int, std::set<std::int64_t>> framesByWave;
        for (const Ref<Slot>& slot : Board().allSlots) {
            const Position cell{slot->x, slot->y};
            const auto wave = waves(cell.x - centre.x, cell.y - centre.y);
            ASSERT_EQ(firstHits.contains(cell), wave.has_value()) << cell.ToString();
            if (wave)
                framesByWave[*wave].insert(firstHits[cell]);
        }
        // The map yields the waves in rising order. Each must fall in a single frame, later than
        // the wave before it; exchange stores that frame for the next round. Wave numbers may have
        // gaps, and the number of frames between waves is not checked.
        std::int64_t previous = 0;
        for (const auto& [wave, frames] : framesByWave) {
            ASSERT_EQ(frames.size(), 1u) << "wave " << wave;
            EXPECT_GT(*frames.begin(), std::exchange(previous, *frames.begin())) << "wave " << wave;
        }
    }

    // Lists the rows from the top down, as the sketches do, so the two can be compared by eye. A
    // dot stands for a cell without jam and for a hole alike.
    static std::string JamPicture()
    {
        std::string picture;
        for (int y = Board().Height() - 1; y >= 0; --y) {
            for (int x = 0; x < Board().Width(); ++x)
                picture += SlotAt(x, y) && SlotAt(x, y)->GetJam() ? 'j' : '.';
            picture += y > 0 ? " " : "";
        }
        return picture;
    }

    // Aims are counted on the slot and on the chip separately, so both must be back at zero once
    // no fish is under way.
    static void ExpectNothingAimedAt()
    {
        for (const Ref<Slot>& slot : Board().allSlots) {
            EXPECT_EQ(slot->focusedByUFO, 0);
            EXPECT_FALSE(slot->landingUFO);
            EXPECT_TRUE(!slot->GetChip() || slot->GetChip()->focusedByUFO == 0);
        }
    }
};

TEST_F(BombTest, ATappedBombHitsItsCellsOutward)
{
    const std::pair<BombType, Waves> cases[]{{Bomb_H, Outward(Row)},
                                             {Bomb_V, Outward(Column)},
                                             {Bomb_Square, Outward(Square5)},
                                             {Bomb_X, Outward(Diagonals)}};
    for (const auto& [kind, waves] : cases) {
        SCOPED_TRACE(engine::EnumName(kind));
        StartWatching();
        Place(kind, {3, 5});
        Tap({3, 5});
        ExpectHits({3, 5}, waves);
        EXPECT_EQ(MovesLeft(), 19);
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    }
}

TEST_F(BombTest, APairHitsAroundTheTargetCellWhicheverIsMoved)
{
    const std::tuple<BombType, BombType, Waves> cases[]{
        {Bomb_H, Bomb_H, AtOnce(Cross)},
        {Bomb_H, Bomb_V, AtOnce(Cross)},
        {Bomb_V, Bomb_V, AtOnce(Cross)},
        {Bomb_H, Bomb_Square, ColumnsThenRows},
        {Bomb_V, Bomb_Square, ColumnsThenRows},
        {Bomb_Square, Bomb_Square, AtOnce([](int x, int y) { return x <= 4 && y <= 4; })},
        {Bomb_X, Bomb_H, AtOnce([](int x, int y) { return x == y || y == 0; })},
        {Bomb_X, Bomb_V, AtOnce([](int x, int y) { return x == y || x == 0; })},
        {Bomb_X, Bomb_X, AtOnce([](int x, int y) { return x == y || Cross(x, y); })},
        {Bomb_X, Bomb_Square, AtOnce([](int x, int y) { return x == y || Cross(x, y) || Square5(x, y); })}};
    // Centred on (3, 3), two square bombs reach four cells and cover columns and rows 0 to 7,
    // which spares the last ones. From the middle of the 9 x 9 board they would cover everything,
    // and a blast that is too large would go unnoticed.
    constexpr Position From{2, 3}, To{3, 3};
    for (const auto& [first, second, waves] : cases) {
        for (const auto& [moved, target] : {std::pair(first, second), std::pair(second, first)}) {
            SCOPED_TRACE(engine::EnumName(moved) + " onto " + engine::EnumName(target));
            StartWatching();
            Place(moved, From);
            Place(target, To);
            Swap(From, To);
            ExpectHits(To, waves);
            // Two bombs go off for one swap: the count is the same 19 as after a single tap.
            EXPECT_EQ(MovesLeft(), 19);
            EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
        }
    }
}

TEST_F(BombTest, AFishHitsItsNeighboursAndThenDropsWhatItCarries)
{
    // RandomBomb stands here for a fish without cargo. Its test x + y == 0 holds for the landing
    // cell alone.
    const std::pair<BombType, bool (*)(int, int)> cases[]{{RandomBomb, [](int x, int y) { return x + y == 0; }},
                                                          {Bomb_H, Row},
                                                          {Bomb_V, Column},
                                                          {Bomb_Square, Square5},
                                                          {Bomb_X, Diagonals}};
    for (const auto& [cargo, covers] : cases) {
        for (const bool fishIsMoved : {true, false}) {
            SCOPED_TRACE(engine::EnumName(cargo) + (fishIsMoved ? ", fish moved" : ", cargo moved"));
            StartWatching();
            if (cargo == RandomBomb) {
                Place(Bomb_FishFly, Middle);
                gametool::TapCell(Middle);
            } else {
                Place(fishIsMoved ? Bomb_FishFly : cargo, {4, 3});
                Place(fishIsMoved ? cargo : Bomb_FishFly, Middle);
                gametool::SwapCells({4, 3}, Middle);
            }
            // Waits for the five hits of the launch, on the fish's own cell and the four beside
            // it, before comparing them.
            ASSERT_TRUE(RunUntil([] { return Fish().size() == 1 && HitProbe::hits.size() >= 5; }));
            ExpectHits(Middle, [](int dx, int dy) {
                return std::abs(dx) + std::abs(dy) <= 1 ? std::optional(std::abs(dx + dy)) : std::nullopt;
            });

            // Launch and landing are measured apart. Otherwise a cell hit at the launch would keep
            // that frame as its first hit.
            HitProbe::hits.clear();
            // Kept from here on, since Fish() no longer lists it after landing and the target is
            // read then.
            const auto fish = Fish().front();
            Rest();
            // The landing cell is hit last, by the fish itself.
            ExpectHits({fish->targetSlot->x, fish->targetSlot->y},
                       [covers](int dx, int dy) { return dx == 0 && dy == 0 ? 1 : AtOnce(covers)(dx, dy); });
            ExpectNothingAimedAt();
        }
    }
}

TEST_F(BombTest, MixedShapesRunClockwiseFromTheLeft)
{
    const auto start = [](const MixExplosion& explosion, int from, int count) {
        const auto first = explosion.GetExplosionMap().begin() + from;
        return Constants::Shape(first, first + count);
    };
    using Cells = Constants::Shape;
    EXPECT_EQ(MixExplosion_5x5().GetExplosionMap(), Constants::GetExplosionMap(Bomb_Square));
    EXPECT_EQ(MixExplosion_X().GetExplosionMap(), Constants::GetExplosionMap(Bomb_X));
    EXPECT_EQ(MixExplosion_F_V().GetExplosionMap(), Constants::GetExplosionMap(Bomb_V));
    // Read as rings: the centre, then left, up, right and down, then the next ring from the left
    // again.
    EXPECT_EQ(start(MixExplosion_H_V(), 0, 6), (Cells{{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-2, 0}}));
    EXPECT_EQ(start(MixExplosion_3H(), 0, 6), (Cells{{-1, 0}, {-1, 1}, {1, 1}, {1, 0}, {1, -1}, {-1, -1}}));
    EXPECT_EQ(start(MixExplosion_3V(), 9, 6), (Cells{{-1, 2}, {0, 2}, {1, 2}, {1, -2}, {0, -2}, {-1, -2}}));
    EXPECT_EQ(Constants::GetExplosion(Bomb_Square, Bomb_V)->GetExplosionMap().size(), 105u);
    EXPECT_EQ(Constants::GetExplosion(Bomb_Square, Bomb_Square)->GetExplosionMap().size(), 49u);
    // These two pairs have no mixed shape, so the result is empty and has to be checked before
    // use.
    EXPECT_FALSE(Constants::GetExplosion(Bomb_FishFly, Bomb_FishFly));
    EXPECT_FALSE(Constants::GetExplosion(Bomb_Rainbow, Bomb_H));
}

TEST_F(BombTest, BombsChainAndAllButTheSquareOneCountForTheirGoals)
{
    Start("rgby- byrgb -gxy|", {},
          GoalXml(ChipType::Bomb_H, 9) + GoalXml(ChipType::Bomb_V, 9, 2) + GoalXml(ChipType::Bomb_Square, 9, 3));
    // The tapped bomb clears row 0 and sets off the two others in it. The one at (4, 0) clears
    // column 4 and reaches the bomb at (4, 2). That makes four explosions, two of them Bomb_H and
    // one Bomb_V.
    Tap({0, 0});
    EXPECT_EQ(Collected(ChipType::Bomb_H), 2);
    EXPECT_EQ(Collected(ChipType::Bomb_V), 1);
    EXPECT_EQ(Collected(ChipType::Bomb_Square), 0);
    EXPECT_EQ(Session().bombExplodeEventsCount, 4);
}

TEST_F(BombTest, JamRunsAlongABlastUntilABoxWallOrHole)
{
    const gametool::Legend legend{{'H', R"(epdType="1" jam="1")"},
                                  {'X', R"(epdType="4" jam="1")"},
                                  {'B', R"(box="BOX_EMPTY" bx_lvl="2")"},
                                  {'W', R"(tile="2" wr="true")"}};
    // In the first row the jam runs both ways from the bomb at 3 and stops short of the box at 1.
    // In the fourth the box at 2 gets none but the cell behind it does, because that bomb hits an
    // area and not a line.
    const std::pair<const char*, const char*> cases[]{
        {"rBgHrgb", "..jjjjj"}, {"rgbHr#b", "jjjjj.."}, {"rgbHrWg", "jjjjj.."}, {"rgBXrgb", ".j.jjj."}};
    for (const auto& [row, jam] : cases) {
        SCOPED_TRACE(row);
        Start(row, legend);
        gametool::TapCell({3, 0});
        RunSeconds(0.45);
        EXPECT_EQ(JamPicture(), jam);
    }

    // In a combo, jam under either bomb will do, and each arm stops by itself.
    Start("rgbyr by#gb r|Hyr byrgb rgByr", legend);
    gametool::SwapCells({1, 2}, {2, 2});
    // (4, 2) is the far end of the row's arm. In column 2 the jam gets no further than (2, 1),
    // between the hole above the bombs and the box at the bottom.
    RunUntil([] { return SlotAt(4, 2)->GetJam() != nullptr; });
    EXPECT_EQ(JamPicture(), "..... ..... jjjjj ..j.. .....");
}

TEST_F(BombTest, FishSpreadOverTheGoalCellsFromTheTop)
{
    Start("pgbyrgp byrgbyr rgbyrgb byffbyr pgbyrgp");
    gametool::SwapCells({2, 1}, {3, 1});
    ASSERT_TRUE(RunUntil([] { return Fish().size() == 3; }));
    std::vector<Ref<Slot>> targets;
    for (const auto& fish : Fish())
        targets.push_back(fish->GetComponent<FlyFishBomb>()->targetSlot);
    // Two fish combined send out three. Their targets go from the top row down and from left to
    // right, so of the four purple chips the one at (6, 0) is left over.
    EXPECT_THAT(targets, ElementsAre(SlotAt(0, 4), SlotAt(6, 4), SlotAt(0, 0)));
    Rest();
    EXPECT_GE(Collected(ChipType::ChipPurple), 3);
    ExpectNothingAimedAt();
}

TEST_F(BombTest, AFishTurnsAwayFromACellThatIsClearedFirst)
{
    Start("BgbyrgB byrgbyr rgbfrgb", {{'B', R"(box="BOX_EMPTY" bx_lvl="1")"}}, GoalXml(ChipType::WoodenBox, 9));
    gametool::TapCell({3, 0});
    RunSeconds(0.8);
    const auto fish = Fish().at(0);
    ASSERT_EQ(fish->targetSlot, SlotAt(0, 2));
    // Clears the box while the fish is in the air. This box and the one it turns to make the two
    // collected.
    SlotAt(0, 2)->ProcessExplode();
    Rest();
    EXPECT_EQ(fish->targetSlot, SlotAt(6, 2));
    EXPECT_EQ(Collected(ChipType::WoodenBox), 2);
    ExpectNothingAimedAt();
}

TEST_F(BombTest, ASchoolOfThreeLinesUpInTwoStepsAndHitsItsCellTwice)
{
    StartWatching();
    const Vec3 start = Place(Bomb_FishFly, Middle)->WorldPosition();
    ChipAt(Middle.x, Middle.y)->GetComponent<FlyFishBomb>()->SpawnFishCount = 3;
    const int events = Session().bombExplodeEventsCount;
    gametool::TapCell(Middle);
    const auto offsets = [start] {
        std::vector<float> found;
        for (const auto& fish : Fish())
            found.push_back(std::round((fish->WorldPosition().x - start.x) * 10) / 10);
        // The search promises no order from left to right, so the offsets are sorted before
        // comparing.
        std::ranges::sort(found);
        return found;
    };
    // No fish is out after 0.1 s, the left one is after 0.2 s, and all three are after 0.35 s,
    // spaced 0.9 apart around the bomb.
    RunSeconds(0.1);
    EXPECT_THAT(offsets(), IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(offsets(), ElementsAre(-0.9f));
    RunSeconds(0.15);
    EXPECT_THAT(offsets(), ElementsAre(-0.9f, 0.f, 0.9f));
    const auto ownHits = std::ranges::count(HitProbe::hits, Middle, &HitProbe::Hit::cell);
    // Three fish leave in two steps, so the hits on the cell and the explosion events come to two,
    // not three.
    EXPECT_EQ(ownHits, 2);
    EXPECT_EQ(Session().bombExplodeEventsCount - events, 2);
    Rest();
    ExpectNothingAimedAt();
}

TEST_F(BombTest, AFishWithNothingWorthHittingStillLands)
{
    for (const int count : {1, FlyFishBomb::BottleFishCount}) {
        // The board is a single cell, so the fish has no other chip to aim at. Its flight must
        // still end and release its aims.
        Start("f");
        ChipAt(0, 0)->GetComponent<FlyFishBomb>()->SpawnFishCount = count;
        ChipAt(0, 0)->DestroyChip();
        ASSERT_TRUE(RunUntil([] { return !Fish().empty(); }));
        EXPECT_TRUE(RunUntil([] { return Fish().empty(); }));
        Rest();
        ExpectNothingAimedAt();
    }
}

TEST_F(BombTest, ALockedFishStaysOnTheBoardAndInTheCache)
{
    Start("rgf byr");
    ChipAt(2, 1)->SetLockDestroy(true);
    ChipAt(2, 1)->DestroyChip();
    Rest();
    EXPECT_EQ(Picture(), "rgf byr");
    // The lock made DestroyChip leave the bomb alone, so the cache has to go on listing it, in
    // step with the board.
    EXPECT_EQ(FieldAssistant::GetCachedItemsCount<FlyFishBomb>(), 1);
}

TEST_F(BombTest, ReplacingAFishBombWhileItLaunchesFreesTheBoard)
{
    // Between the first fish and the second, and after the last one.
    for (const double seconds : {0.22, 0.5}) {
        SCOPED_TRACE(seconds);
        Start(Plain);
        Place(Bomb_FishFly, Middle)->GetComponent<FlyFishBomb>()->SpawnFishCount = 3;
        gametool::TapCell(Middle);
        RunSeconds(seconds);
        ASSERT_FALSE(Fish().empty());
        // Replaces the bomb in the middle of its launch. If it kept its hold on the board or its
        // flights, Rest() would not leave a clean state behind.
        Board().AddPowerup(Middle.x, Middle.y, 0, Bomb_H, 0);
        Rest();
        EXPECT_THAT(Fish(), IsEmpty());
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
        ExpectNothingAimedAt();
    }
}

TEST_F(BombTest, RingExplosionsHitBombsAtOnceAndTheRestTogether)
{
    StartWatching();
    // Locked so that it does not go off when hit and add hits of its own. As a bomb it is struck
    // in wave 0, ahead of the rest of the ring.
    Place(Bomb_FishFly, {5, 4})->GetChip()->SetLockDestroy(true);
    const auto plus =
        std::make_shared<MapExplosionInstruction>(Constants::GetExplosionMap1(0), Constants::GetImpulseMap1(0), 0);
    Session().StartRoutine(plus->Do(SlotAt(4, 4)));
    RunSeconds(0.5);
    ExpectHits(Middle, [](int dx, int dy) {
        return std::abs(dx) + std::abs(dy) <= 1 ? std::optional(dx == 1 ? 0 : 1) : std::nullopt;
    });

    StartWatching();
    Session().StartRoutine(
        std::make_shared<CrossExplosion>(Constants::GetExplosionMap1(1), nullptr, 1)->Do(SlotAt(4, 4)));
    RunSeconds(1);
    // This is the 5 x 5 square without its corners, 21 cells: a corner gives 4 + 4 = 8.
    ExpectHits(Middle, AtOnce([](int x, int y) { return x * x + y * y <= 5; }));
}

TEST_F(BombTest, LeavingInTheMiddleOfAComboLeavesNothingBehind)
{
    for (const char* pair : {"-|", "-x", "xx", "ff", "fx"}) {
        for (const double seconds : {0.3, 0.75, 1.1, 1.9}) {
            SCOPED_TRACE(fmt::format("{} after {} s", pair, seconds));
            Start(fmt::format("rgbyr byrgb r{}yr byrgb", pair));
            gametool::SwapCells({1, 1}, {2, 1});
            RunSeconds(seconds);
            // Drops the old level midway. The new board has no match of its own, so a change in
            // the next two seconds comes from something that was left running.
            Start("gbypg ypgby rrbrp");
            RunSeconds(2);
            EXPECT_EQ(Picture(), "gbypg ypgby rrbrp");
            EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
            EXPECT_THAT(Fish(), IsEmpty());
        }
    }
}

TEST_F(BombTest, ABombOffTheBoardOrOfAFakeKindGoesOffWithoutItsShow)
{
    Start(Plain, {}, GoalXml(ChipType::Bomb_H, 9) + GoalXml(ChipType::Bomb_V, 9, 2));
    for (const Ref<Slot>& slot : Board().allSlots)
        slot->AddAbility(Make<HitProbe>());
    HitProbe::hits.clear();
    int explosions = Session().bombExplodeEventsCount;

    // Outside any cell it counts for its goal, and is gone without a blast.
    const Ref<Chip> loose = Board().GetNewBombByRadius(Vec3(0), 0, Bomb_H, 0);
    loose->DestroyChip();
    // The loose bomb keeps the session busy from the call until it is gone; the fake one below
    // must leave this count at 0.
    EXPECT_EQ(Session().matching, 1);
    Rest();
    EXPECT_FALSE(loose);
    EXPECT_THAT(HitProbe::hits, IsEmpty());
    EXPECT_EQ(Collected(ChipType::Bomb_H), 1);
    EXPECT_EQ(Session().bombExplodeEventsCount, ++explosions);

    // A fake kind blasts its cells without holding the board, and counts for no goal.
    const auto fake = Place(Bomb_V, Middle);
    // The kind is changed after placing, so a chip laid as a column bomb goes off as the fake and
    // still hits the column from its centre outward.
    fake->BombTypeCarried = Bomb_3V_Fake;
    fake->GetChip()->DestroyChip();
    EXPECT_EQ(Session().matching, 0);
    EXPECT_EQ(Session().bombExplodeEventsCount, ++explosions);
    Rest();
    ExpectHits(Middle, Outward(Column));
    EXPECT_EQ(Collected(ChipType::Bomb_V), 0);
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
}
