#include "match3/board/Constants.h"

#include <gtest/gtest.h>

using namespace Match3Engine;
using namespace Match3Engine::Constants;

namespace {

TEST(BlastShapes, NoBlastHitsACellTwice)
{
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
    const size_t blastSizes[] = {5, 21, 37, 69};
    const size_t outlineSizes[] = {8, 16, 20, 28};
    for (int radius = 0; radius <= BOMB_MAX_RADIUS; ++radius) {
        EXPECT_EQ(distinctCells(*GetExplosionMap1(radius)), blastSizes[radius]);
        EXPECT_EQ(distinctCells({GetImpulseMap(radius)}), outlineSizes[radius]);
        distinctCells(*GetImpulseMap1(radius));
    }
    EXPECT_FALSE(GetExplosionMap1(4));
    EXPECT_FALSE(GetImpulseMap1(-1));
}

TEST(BlastShapes, BombKindsAndChipIdsConvertBothWays)
{
    for (int id = ChipType::Bomb_H; id <= ChipType::Bomb_V; ++id)
        EXPECT_EQ(GetBombCollectID(GetBombType(id)), id);
    EXPECT_EQ(GetBombType(ChipType::Bomb_Splash), BombType::RandomBomb);
    EXPECT_EQ(GetChipTypeViaBombType(BombType::Bomb_X), ChipType::None);
    EXPECT_EQ(GetChipTypeViaBombType(BombType::RandomBomb), ChipType::None);
}

} // namespace
