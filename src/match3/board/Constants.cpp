/*
 * Holds the blast and impulse tables and answers lookups into them by bomb kind or radius, along
 * with conversions between bomb kinds and chip ids and the score rules. Small shapes are written
 * out by hand, long rays and outlines are computed, and the wave lists are put together from those
 * shapes. The tables are built during static initialisation in the order written, and they copy
 * their parts, so a shape must stand above the table that uses it. Most small lookups go through
 * `Lookup`, which replaces a bad index with a fallback.
 */
#include "match3/board/Constants.h"

#include "engine/base/Log.h"

namespace Match3Engine::Constants {
namespace {

using enum BombType;

// Long enough to cross a board of `MaxFieldWidth` columns from any cell, since the farthest column
// is 8 steps away. It also bounds the square that `Outline` scans.
constexpr int RayLength = 9;

const Shape ringP{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
// The full 3x3 block with its centre. The rings B to E that follow leave out the cells of the
// earlier ones, so a blast made of A and its successors hits no cell twice.
const Shape ringA{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Squared distances 4 and 5. Together with the 9 cells of `ringA` these 12 make a 5x5 block
// without its corners, which come first in `ringC`.
const Shape ringB{{2, 0},  {0, 2},   {-2, 0}, {0, -2}, {1, 2},  {1, -2},
                  {-1, 2}, {-1, -2}, {2, 1},  {2, -1}, {-2, 1}, {-2, -1}};
const Shape ringC{{2, 2}, {2, -2}, {-2, 2},  {-2, -2}, {3, 0},  {0, 3},  {0, -3}, {-3, 0},
                  {3, 1}, {1, 3},  {-1, -3}, {-3, -1}, {3, -1}, {-1, 3}, {-3, 1}, {1, -3}};
const Shape ringD{{3, 2},  {2, 3},  {-2, -3}, {-3, -2}, {3, -2}, {-2, 3},  {-3, 2}, {2, -3}, {4, 0},  {0, 4},
                  {0, -4}, {-4, 0}, {4, 1},   {4, -1},  {-4, 1}, {-4, -1}, {1, 4},  {1, -4}, {-1, 4}, {-1, -4}};
const Shape ringE{{3, 3},  {3, -3},  {-3, 3}, {-3, -3}, {4, 2},  {4, -2},
                  {-4, 2}, {-4, -2}, {2, 4},  {2, -4},  {-2, 4}, {-2, -4}};

// The cells at that squared distance.
const Shape q2{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
const Shape q4{{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
const Shape q5{{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
const Shape q8{{2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
const Shape q9{{3, 0}, {0, 3}, {0, -3}, {-3, 0}};
const Shape q10{{3, 1}, {1, 3}, {-1, -3}, {-3, -1}, {3, -1}, {-1, 3}, {-3, 1}, {1, -3}};
const Shape q13{{3, 2}, {2, 3}, {-2, -3}, {-3, -2}, {3, -2}, {-2, 3}, {-3, 2}, {2, -3}};
const Shape q16{{4, 0}, {0, 4}, {0, -4}, {-4, 0}};
const Shape q17{{4, 1}, {4, -1}, {-4, 1}, {-4, -1}, {1, 4}, {1, -4}, {-1, 4}, {-1, -4}};
const Shape q18{{3, 3}, {3, -3}, {-3, 3}, {-3, -3}};
const Shape q20{{4, 2}, {4, -2}, {-4, 2}, {-4, -2}, {2, 4}, {2, -4}, {-2, 4}, {-2, -4}};
// Twelve cells instead of the usual four or eight, because 25 is both 5*5 + 0 and 4*4 + 3*3.
const Shape q25{{5, 0},   {0, 5},  {-5, 0}, {0, -5}, {4, 3},  {4, -3},
                {-4, -3}, {-4, 3}, {3, 4},  {3, -4}, {-3, 4}, {-3, -4}};
const Shape q26{{5, 1}, {5, -1}, {-5, 1}, {-5, -1}, {1, 5}, {1, -5}, {-1, 5}, {-1, -5}};
const Shape q29{{5, 2}, {5, -2}, {-5, 2}, {-5, -2}, {2, 5}, {2, -5}, {-2, 5}, {-2, -5}};
const Shape q32{{4, 4}, {4, -4}, {-4, 4}, {-4, -4}};
const Shape q34{{5, 3}, {5, -3}, {-5, 3}, {-5, -3}, {3, 5}, {3, -5}, {-3, 5}, {-3, -5}};
const Shape q36{{6, 0}, {0, 6}, {-6, 0}, {0, -6}};
const Shape q37{{6, 1}, {6, -1}, {-6, 1}, {-6, -1}, {1, 6}, {1, -6}, {-1, 6}, {-1, -6}};
const Shape q40{{6, 2}, {6, -2}, {-6, 2}, {-6, -2}, {2, 6}, {2, -6}, {-2, 6}, {-2, -6}};
const Shape q41{{5, 4}, {5, -4}, {-5, 4}, {-5, -4}, {4, 5}, {4, -5}, {-4, 5}, {-4, -5}};
const Shape q45{{6, 3}, {6, -3}, {-6, 3}, {-6, -3}, {3, 6}, {3, -6}, {-3, 6}, {-3, -6}};

// All 25 cells, the centre first, then the 8 around it, then the outer 16, each ring walked from
// neighbour to neighbour.
const Shape square5x5{{0, 0},  {-1, 0}, {-1, 1}, {0, 1},  {1, 1},   {1, 0},   {1, -1}, {0, -1}, {-1, -1},
                      {-2, 0}, {-2, 1}, {-2, 2}, {-1, 2}, {0, 2},   {1, 2},   {2, 2},  {2, 1},  {2, 0},
                      {2, -1}, {2, -2}, {1, -2}, {0, -2}, {-1, -2}, {-2, -2}, {-2, -1}};

/// The centre, then one step further in each direction in turn.
Shape Rays(std::initializer_list<Position> directions)
{
    // With no directions the centre stays the only cell; with two, the shape has 1 + 2 * 9 = 19.
    Shape shape{{0, 0}};
    for (int step = 1; step <= RayLength; ++step)
        for (const Position direction : directions)
            shape.push_back({direction.x * step, direction.y * step});
    return shape;
}

/// The cells at those squared distances, row by row.
Shape Outline(std::initializer_list<int> squaredDistances)
{
    // Squared distances keep the test in whole numbers: {2, 4} picks the four diagonal neighbours
    // and the four cells two steps away in a straight line.
    Shape shape;
    for (int y = -RayLength; y <= RayLength; ++y)
        for (int x = -RayLength; x <= RayLength; ++x)
            if (std::ranges::count(squaredDistances, x * x + y * y) > 0)
                shape.push_back({x, y});
    return shape;
}

// Indexed by `BombType` from `Bomb_H` (0) to `Bomb_Rainbow` (5), so the order must match the enum.
// `Bomb_FishFly` and `Bomb_Rainbow` get just their own cell.
const std::array<Shape, 6> _explosionMap{Rays({{-1, 0}, {1, 0}}),
                                         Rays({{0, -1}, {0, 1}}),
                                         Rays({}),
                                         square5x5,
                                         Rays({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}),
                                         Rays({})};
// The number in the name is one more than the radius: this is radius 0. The four blasts cover 5,
// 21, 37 and 69 cells.
const Waves _explosionMap1{ringP};
const Waves _explosionMap2{ringA, ringB};
const Waves _explosionMap3{ringA, ringB, ringC};
const Waves _explosionMap4{ringA, ringB, ringC, ringD, ringE};

// Each outline lies just outside the blast of the same radius. The blast of radius 1 ends at
// squared distance 5, and the next distances that cells can have are 8, 9 and 10.
const std::array<Shape, 4> _impulseMap{Outline({2, 4}), Outline({8, 9, 10}), Outline({13, 16, 17}),
                                       Outline({25, 26, 29})};
const Waves _impulseMap1{q2, q4, q5, q8, q9, q10, q13};
const Waves _impulseMap2{q8, q9, q10, q13, q16, q17, q18, q20};
const Waves _impulseMap3{q16, q17, q18, q20, q25, q26, q29, q32, q34};
const Waves _impulseMap4{q25, q26, q29, q32, q34, q36, q37, q40, q41, q45};

/// `table[index]`, or `otherwise` outside it.
template <class T, class Index>
T Lookup(std::initializer_list<T> table, Index index, T otherwise)
{
    // A negative index wraps to a huge number, so one comparison guards both ends: -1 gives
    // `otherwise`, just as an index past the end does.
    const auto place = static_cast<size_t>(index);
    return place < table.size() ? table.begin()[place] : otherwise;
}

} // namespace

const Shape& GetExplosionMap(BombType bombType)
{
    // `at` throws `std::out_of_range` for kinds without a shape, such as `RandomBomb` or
    // `Bomb_Splash`.
    return _explosionMap.at(static_cast<size_t>(bombType));
}
const Waves* GetExplosionMap1(int radius)
{
    return Lookup<const Waves*>({&_explosionMap1, &_explosionMap2, &_explosionMap3, &_explosionMap4}, radius, nullptr);
}
const Waves* GetImpulseMap1(int radius)
{
    return Lookup<const Waves*>({&_impulseMap1, &_impulseMap2, &_impulseMap3, &_impulseMap4}, radius, nullptr);
}
const Shape& GetImpulseMap(int radius)
{
    // Throws for a radius outside 0 to 3, where `GetImpulseMap1` returns null.
    return _impulseMap.at(static_cast<size_t>(radius));
}
int GetBombRadius(BombType bombType)
{
    return Lookup({0, 0, 3, 1, 2, 4}, bombType, -10);
}

int GetBombCollectID(BombType bombType)
{
    // Listed in `BombType` order, which differs from the order of the ids: `Bomb_V` is 1 here but
    // has the highest id of the six, 26.
    return Lookup({ChipType::Bomb_H, ChipType::Bomb_V, ChipType::Bomb_FishFly, ChipType::Bomb_Square, ChipType::Bomb_X,
                   ChipType::Bomb_Rainbow},
                  bombType, ChipType::None);
}

int GetChipTypeViaBombType(BombType bombType)
{
    if (bombType == Bomb_Splash)
        return ChipType::Bomb_Splash;
    // `Bomb_X` is held back here although `GetBombCollectID` knows it; that is where the two
    // functions differ, apart from `Bomb_Splash`.
    return bombType == Bomb_X ? ChipType::None : GetBombCollectID(bombType);
}

BombType GetBombType(int bombChipId)
{
    // Listed in the order of the chip ids. Id 24 gives 24 - 21 = 3 and so `Bomb_FishFly`; id 20
    // gives -1 and so `RandomBomb`. The 64-bit subtraction can't overflow, whatever int comes in.
    return Lookup({Bomb_H, Bomb_Square, Bomb_X, Bomb_FishFly, Bomb_Rainbow, Bomb_V},
                  std::int64_t(bombChipId) - int(ChipType::Bomb_H), RandomBomb);
}

int getScoreForCombineBomb(BombType _bombtype, int solutionCount)
{
    // The solution count matters only for `Bomb_Square`, which scores 240 for exactly 6 and 200
    // otherwise.
    return Lookup({120, 120, 120, solutionCount == 6 ? 240 : 200, 0, 200, 200}, _bombtype, 0);
}

int getScoreForCombineExplode(BombType _bombtype)
{
    const int score = Lookup({60, 60, 60, 540, 0, 60}, _bombtype, 0);
    // Zero comes from the table for `Bomb_X` and from the fallback for a kind outside it; both are
    // logged.
    if (score == 0)
        engine::Log("score = 0, _bombtype = {}", static_cast<int>(_bombtype));
    return score;
}

int getScoreForTreasureMap(int _mapType)
{
    // Types 1 to 4 score; type 0 has an entry of 0 and is logged like an unknown one.
    const int score = Lookup({0, 4000, 16000, 32000, 64000}, _mapType, 0);
    if (score == 0)
        engine::Log("score = 0, _mapType = {}", _mapType);
    return score;
}

} // namespace Match3Engine::Constants
