/*
 * Pins down the constant tables and lookups behind bombs: the cells a blast covers, the
 * conversions between bomb kinds and chip ids, the scores, and the explosion that two swapped
 * bombs make. No board is started, since these are free functions that depend on their arguments.
 * Shapes are compared by cell count and uniqueness, so a table may list its cells in another order
 * without failing here.
 */
#include "match3/board/Constants.h"

#include "engine/reflect/TypeInfo.h"
#include "match3/specials/explosions/MixExplosion.h"

#include <gtest/gtest.h>

using namespace Match3Engine;
using namespace Match3Engine::Constants;

namespace {

TEST(BlastShapes, NoBlastHitsACellTwice)
{
    // Cells are gathered over the waves of one blast together, so a cell repeated in a later wave
    // fails as well as one repeated within a shape. A single shape is passed in braces as a blast
    // of one wave.
    const auto distinctCells = [](const Waves& waves) {
        std::set<Position> cells;
        for (const Shape& shape : waves)
            for (const Position cell : shape)
                EXPECT_TRUE(cells.insert(cell).second) << cell.ToString();
        return cells.size();
    };
    EXPECT_EQ(distinctCells({GetExplosionMap(BombType::Bomb_H)}), 19u);
    EXPECT_EQ(distinctCells({GetExplosionMap(BombType::Bomb_Square)}), 25u);
    EXPECT_EQ(distinctCells({GetExplosionMap(BombType::Bomb_X)}), 37u);
    // Indexed by radius, so both lists need an entry for each radius from 0 to BOMB_MAX_RADIUS;
    // raising that constant means extending them.
    const size_t blastSizes[] = {5, 21, 37, 69};
    const size_t outlineSizes[] = {8, 16, 20, 28};
    for (int radius = 0; radius <= BOMB_MAX_RADIUS; ++radius) {
        EXPECT_EQ(distinctCells(*GetExplosionMap1(radius)), blastSizes[radius]);
        EXPECT_EQ(distinctCells({GetImpulseMap(radius)}), outlineSizes[radius]);
        // The size is not compared here; the call is made for its check against repeated cells.
        distinctCells(*GetImpulseMap1(radius));
    }
    EXPECT_FALSE(GetExplosionMap1(4));
    EXPECT_FALSE(GetImpulseMap1(-1));
}

TEST(BlastShapes, BombKindsAndChipIdsConvertBothWays)
{
    for (int id = ChipType::Bomb_H; id <= ChipType::Bomb_V; ++id)
        EXPECT_EQ(GetBombCollectID(GetBombType(id)), id);
    // Bomb_Splash lies outside the round trip: its chip id reads back as RandomBomb, although its
    // bomb kind does convert to the chip id.
    EXPECT_EQ(GetBombType(ChipType::Bomb_Splash), BombType::RandomBomb);
    EXPECT_EQ(GetChipTypeViaBombType(BombType::Bomb_X), ChipType::None);
    EXPECT_EQ(GetChipTypeViaBombType(BombType::RandomBomb), ChipType::None);
}

TEST(BlastShapes, ScoresFollowTheBombKind)
{
    using enum BombType;
    // A square earns 40 for each chip, 6 x 40 = 240 and 5 x 40 = 200, while a splash of three gets
    // 200 rather than 120.
    EXPECT_EQ(getScoreForCombineBomb(Bomb_Square, 6), 240);
    EXPECT_EQ(getScoreForCombineBomb(Bomb_Square, 5), 200);
    EXPECT_EQ(getScoreForCombineBomb(Bomb_X, 3), 0);
    EXPECT_EQ(getScoreForCombineBomb(Bomb_Splash, 3), 200);
    EXPECT_EQ(getScoreForCombineExplode(Bomb_Rainbow), 60);
    EXPECT_EQ(getScoreForCombineExplode(Bomb_Square), 540);
    EXPECT_EQ(getScoreForCombineExplode(Bomb_X), 0);
    EXPECT_EQ(getScoreForTreasureMap(4), 64000);
    EXPECT_EQ(getScoreForTreasureMap(5), 0);
    // A negative radius is outside the 0 to BOMB_MAX_RADIUS range that the shape tables cover.
    EXPECT_EQ(GetBombRadius(Bomb_Splash), -10);
    EXPECT_EQ(GetBombCollectID(Bomb_Splash), ChipType::None);
    EXPECT_EQ(GetChipTypeViaBombType(Bomb_Splash), ChipType::Bomb_Splash);
}

TEST(BlastShapes, TwoSwappedBombsMakeTheirCombinedExplosion)
{
    const auto made = [](int a, int b) -> std::string {
        const auto explosion = GetExplosion(static_cast<BombType>(a), static_cast<BombType>(b));
        if (!explosion)
            return "none";
        // Through a reference to the object, typeid gives the class that was really made instead
        // of the declared base.
        const MixExplosion& made = *explosion;
        const std::string name = engine::TypeInfo::NameOf(typeid(made));
        // 13 is the length of "MixExplosion_", so what remains is the part of the class name that
        // the cases list.
        return name.substr(name.rfind("MixExplosion_") + 13);
    };
    // The kinds are plain numbers so that values such as -1 and 5 can be passed too. -1 followed
    // by 0 or 3 gives what 1 would give, but after 2 or 4 it gives none.
    const std::tuple<int, int, const char*> cases[] = {{0, 1, "H_V"},    {-1, 0, "H_V"},
                                                       {0, 2, "F_H"},    {2, 1, "F_V"},
                                                       {2, 2, "none"},   {2, 3, "5x5"},
                                                       {4, 2, "X"},      {1, 3, "3H_3V"},
                                                       {-1, 3, "3H_3V"}, {4, 0, "X_Hor"},
                                                       {1, 4, "X_Ver"},  {3, 4, "X_H_V_Square4"},
                                                       {4, 4, "X_H_V"},  {3, 3, "Square4_Square4"},
                                                       {5, 0, "none"},   {4, -1, "none"},
                                                       {2, -1, "none"}};
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(made(a, b), expected) << a << ", " << b;
    // The order of the swap must not matter for kinds 0 to 4. The pairs with -1 are left out of
    // this promise.
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            EXPECT_EQ(made(a, b), made(b, a)) << a << ", " << b;
}

} // namespace
