/*
 * Builds the cell lists and rays of the bomb mixes as constants, and gives each explosion class a
 * reference to one of them. GetExplosion picks the class for a pair of bomb types. MixExplosion
 * keeps just that reference, so the patterns live at namespace scope and outlast the explosions.
 * They are filled in during static initialisation, so no explosion may be constructed before that
 * has run.
 */
#include "match3/specials/explosions/MixExplosionShapes.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/explosions/Blast.h"

namespace Match3Engine {

namespace {

using Constants::Shape;
using Pattern = MixExplosion::Pattern;
using enum Constants::MixExplosionType;

// A shape of this reach spans 19 cells from end to end, centre included. Offsets are relative to
// the bomb, so many of them lie off the board.
constexpr int Reach = 9;

/// The cells within `reach` whose distances from the centre, across and up, `keeps` accepts. They come ring by ring,
/// and each ring runs clockwise from the middle of its left side.
Shape Rings(int reach, bool (*keeps)(int across, int up))
{
    // With reach 1 and a filter that accepts everything, the order is (0, 0), (-1, 0), (-1, 1),
    // (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1).
    Shape cells;
    const auto visit = [&](Position cell) {
        if (keeps(std::abs(cell.x), std::abs(cell.y)))
            cells.push_back(cell);
    };
    // The centre is no ring of its own, so it is offered here. The filter may still turn it down,
    // as the one in ThreeRows does.
    visit({0, 0});
    for (int k = 1; k <= reach; ++k) {
        // The five legs add up to 8k steps, which is the whole ring. The left side is split in two
        // because the walk starts at its middle.
        const std::pair<Position, int> legs[]{
            {{0, 1}, k}, {{1, 0}, 2 * k}, {{0, -1}, 2 * k}, {{-1, 0}, 2 * k}, {{0, 1}, k}};
        Position cell{-k, 0};
        // A cell is visited before the step away from it, so a corner belongs to the leg that
        // leaves it and no cell comes twice.
        for (const auto& [step, length] : legs)
            for (int i = 0; i < length; ++i, cell = cell + step)
                visit(cell);
    }
    return cells;
}

// The side is 2 * reach + 1 cells, so a reach of 2 gives 5x5.
Shape Square(int reach)
{
    return Rings(reach, [](int, int) { return true; });
}

bool OnDiagonal(int across, int up)
{
    return across == up;
}

bool OnCross(int across, int up)
{
    return across == 0 || up == 0;
}

bool OnStar(int across, int up)
{
    return OnCross(across, up) || OnDiagonal(across, up);
}

/// Below comes before above.
Shape Column()
{
    // Written out because Rings would give the cell above before the one below. The order is (0,
    // 0), (0, -1), (0, 1), (0, -2) and so on.
    Shape cells{{0, 0}};
    for (int k = 1; k <= Reach; ++k)
        cells.insert(cells.end(), {{0, -k}, {0, k}});
    return cells;
}

Shape ThreeColumns()
{
    // The inner 3x3 has an order of its own. The filter below starts at up == 2, so none of these
    // nine cells is added again: 9 + 48 make 57.
    Shape cells{{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {1, 1}, {1, -1}, {0, 0}, {0, -1}, {-1, -1}};
    const Shape outer = Rings(Reach, [](int across, int up) { return across <= 1 && up > 1; });
    cells.insert(cells.end(), outer.begin(), outer.end());
    return cells;
}

/// The centre column is left to the three columns that go off before.
Shape ThreeRows()
{
    // Only column 0 is left out. The six cells at across 1 and up 0 or 1 are in ThreeColumns as
    // well.
    return Rings(Reach, [](int across, int up) { return across > 0 && up <= 1; });
}

const Pattern FishRow{Mix_F_H, Rings(Reach, [](int, int up) { return up == 0; }), {{"Ray_H"}}};
const Pattern FishColumn{Mix_F_V, Column(), {{"Ray_V"}}};
// The last 0 replaces the default ray delay, so the walk does not wait for the rays.
const Pattern FishSquare{Mix_F_Square, Square(2), {{"Ray_Square_"}}, 0};
const Pattern Cross{Mix_H_V, Rings(Reach, OnCross), {{"Ray_H"}, {"Ray_V"}}};
const Pattern WideCross{
    Mix_3H_3V, Rings(Reach, [](int across, int up) { return across <= 1 || up <= 1; }), {{"Ray_3H_3V"}}};
// One ray effect is used three times, shifted by one unit down and up. WideColumn does the same
// sideways.
const Pattern WideRow{Mix_3H, ThreeRows(), {{"Ray_H", {0, -1, 0}}, {"Ray_H"}, {"Ray_H", {0, 1, 0}}}};
const Pattern WideColumn{Mix_3V, ThreeColumns(), {{"Ray_V", {-1, 0, 0}}, {"Ray_V"}, {"Ray_V", {1, 0, 0}}}};
// The same 25 cells as FishSquare, but with another ray and the default delay.
const Pattern Square5{Mix_5x5, Square(2), {{"Ray_5x5"}}};
const Pattern Square7{Mix_Square_Square, Square(3), {{"Ray_Square_"}}};
const Pattern Square9{Mix_9x9, Square(4), {{"Ray_9x9"}}};
// This pattern and the five after it share Mix_XX, so the type alone does not tell them apart.
const Pattern Diagonals{Mix_XX, Rings(Reach, OnDiagonal), {{"Ray_X"}}};
const Pattern SmallDiagonals{Mix_XX, Rings(1, OnDiagonal), {{"Ray_X_mini"}}};
const Pattern DiagonalsAndRow{
    Mix_XX, Rings(Reach, [](int across, int up) { return across == up || up == 0; }), {{"Ray_X"}, {"Ray_H"}}};
const Pattern DiagonalsAndColumn{
    Mix_XX, Rings(Reach, [](int across, int up) { return across == up || across == 0; }), {{"Ray_X"}, {"Ray_V"}}};
const Pattern Star{Mix_XX, Rings(Reach, OnStar), {{"Ray_X"}, {"Ray_H_V"}}};
// The star already holds most of the 5x5. The square adds the eight cells like (1, 2) and (2, 1).
const Pattern StarAndSquare{
    Mix_XX,
    Rings(Reach, [](int across, int up) { return OnStar(across, up) || std::max(across, up) <= 2; }),
    {{"Ray_X"}, {"Ray_H_V"}, {"Ray_Square"}}};

} // namespace

MixExplosion_F_H::MixExplosion_F_H() : MixExplosion(FishRow) {}
MixExplosion_F_V::MixExplosion_F_V() : MixExplosion(FishColumn) {}
MixExplosion_F_Square::MixExplosion_F_Square() : MixExplosion(FishSquare) {}
MixExplosion_H_V::MixExplosion_H_V() : MixExplosion(Cross) {}
MixExplosion_3H_3V::MixExplosion_3H_3V() : MixExplosion(WideCross) {}
MixExplosion_3H::MixExplosion_3H() : MixExplosion(WideRow) {}
MixExplosion_3V::MixExplosion_3V() : MixExplosion(WideColumn) {}
MixExplosion_5x5::MixExplosion_5x5() : MixExplosion(Square5) {}
MixExplosion_Square4_Square4::MixExplosion_Square4_Square4() : MixExplosion(Square7) {}
MixExplosion_9x9::MixExplosion_9x9() : MixExplosion(Square9) {}
MixExplosion_X::MixExplosion_X() : MixExplosion(Diagonals) {}
MixExplosion_X_mini::MixExplosion_X_mini() : MixExplosion(SmallDiagonals) {}
MixExplosion_X_Hor::MixExplosion_X_Hor() : MixExplosion(DiagonalsAndRow) {}
MixExplosion_X_Ver::MixExplosion_X_Ver() : MixExplosion(DiagonalsAndColumn) {}
MixExplosion_X_H_V::MixExplosion_X_H_V() : MixExplosion(Star) {}
MixExplosion_X_H_V_Square4::MixExplosion_X_H_V_Square4() : MixExplosion(StarAndSquare) {}

// Static, so the cells of the cross can be had without making an explosion.
const Shape& MixExplosion_H_V::GetExplosionMapHV()
{
    return Cross._explosionMap;
}

// Both sweeps are started and not awaited, so this routine ends at once while they run side by
// side.
Routine MixExplosion_H_V::Impulse(Ref<Bomb> bomb)
{
    using namespace Blast;
    constexpr int FarEdge = 8;
    constexpr float WavePause = 0.06f;
    const Ref<Slot> slot = bomb->GetChip()->GetSlot();
    if (!slot)
        co_return;

    // A bomb at (2, 5) gives max(6, 3) = 6, and 6 * 0.06 = 0.36 goes to each impulse of both
    // sweeps.
    const float maxDistance = static_cast<float>(std::max(std::abs(FarEdge - slot->x), std::abs(FarEdge - slot->y)));
    // The distance is captured by value because the sweeps go on after the locals of this routine
    // are gone.
    const Push push = [maxDistance](const Chip& chip, Vec3 direction, int) {
        AnimationAssistant::main->AnimateImpulse(chip.artRoot, direction, SweepForce, SweepDuration,
                                                 maxDistance * WavePause);
    };
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        StartOnBoard(SweepSides(Centre::Of(*slot), axis, WavePause, push));
}

std::shared_ptr<MixExplosion> Constants::GetExplosion(BombType bombTypeA, BombType bombTypeB)
{
    using enum BombType;
    // Sorting makes the order of the two bombs irrelevant. In the tests below the lower enum value
    // must stand first, or the pair never matches.
    const auto [low, high] = std::minmax(bombTypeA, bombTypeB);
    // Two equal types below Bomb_FishFly give the cross too.
    if (high < Bomb_FishFly)
        return std::make_shared<MixExplosion_H_V>();
    if (low < Bomb_FishFly && high == Bomb_Square)
        return std::make_shared<MixExplosion_3H_3V>();

    const auto is = [pair = std::pair(low, high)](BombType first, BombType second) {
        return pair == std::pair(first, second);
    };
    if (is(Bomb_H, Bomb_FishFly))
        return std::make_shared<MixExplosion_F_H>();
    if (is(Bomb_V, Bomb_FishFly))
        return std::make_shared<MixExplosion_F_V>();
    if (is(Bomb_FishFly, Bomb_Square))
        return std::make_shared<MixExplosion_5x5>();
    if (is(Bomb_FishFly, Bomb_X))
        return std::make_shared<MixExplosion_X>();
    if (is(Bomb_H, Bomb_X))
        return std::make_shared<MixExplosion_X_Hor>();
    if (is(Bomb_V, Bomb_X))
        return std::make_shared<MixExplosion_X_Ver>();
    if (is(Bomb_Square, Bomb_Square))
        return std::make_shared<MixExplosion_Square4_Square4>();
    if (is(Bomb_Square, Bomb_X))
        return std::make_shared<MixExplosion_X_H_V_Square4>();
    if (is(Bomb_X, Bomb_X))
        return std::make_shared<MixExplosion_X_H_V>();
    // Some pairs have no mix, such as two Bomb_FishFly, so the caller has to expect null.
    return nullptr;
}

} // namespace Match3Engine
