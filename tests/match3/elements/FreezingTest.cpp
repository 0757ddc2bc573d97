#include "match3/elements/ElementTest.h"

#include "match3/board/chips/Chip.h"
#include "match3/elements/ice/IceAbility.h"
#include "match3/elements/ice/IceBomb.h"
#include "match3/elements/ice/IceMushroom.h"
#include "match3/session/SessionAssistant.h"

using namespace Match3Engine;

namespace {

class FreezingTest : public ElementTest {
protected:
    static int IceAt(int x, int y = Row)
    {
        const Ref<IceAbility> ice = ChipAt(x, y) ? ChipAt(x, y)->GetAbility<IceAbility>() : nullptr;
        return ice ? ice->Power() : 0;
    }
};

} // namespace

TEST_F(FreezingTest, AChestnutFreezesItsUnprotectedNeighboursOnce)
{
    StartApart("#L##### grb#### #_#####", {{'L', R"(lcks="1")"}});
    SlotAt(1, Row)->locked = true;
    const Ref<Chip> pebble = Put(1, Board().GetNewIceChestnut({}, Vec3(0)), Row + 1);
    pebble->SetLockGravity(true);
    Blast(1, Row + 1);
    RunSeconds(1);
    EXPECT_EQ((std::array{IceAt(0, Row + 1), IceAt(2, Row + 1), IceAt(1, Row + 2), IceAt(1)}),
              (std::array{2, 2, 0, 2}));
    EXPECT_TRUE(pebble && !pebble->HasAbilities() && pebble->bonus == Chip::BonusType::None);

    const Ref<Chip> frozen = ChipAt(0, Row + 1);
    const Ref<Chip> filler = ChipAt(1, Row);
    for (int hit = 0; hit < 2; ++hit) {
        Blast(0, Row + 1);
        Blast(1);
    }
    EXPECT_TRUE(frozen && !frozen->HasAbilities());
    EXPECT_FALSE(filler) << "empty ice leaves nothing behind";
}

TEST_F(FreezingTest, AnIceBombGoesOffUnlessItIsWornDownInTime)
{
    StartApart("grb#grb");
    const Ref<IceBomb> ticking = Put(1, Board().GetNewIceBomb(2, 2, Vec3(0)));
    const Ref<IceBomb> defused = Put(5, Board().GetNewIceBomb(2, 2, Vec3(0)));
    Blast(5);
    Blast(5);
    EXPECT_EQ(defused->HP(), 1);
    SessionAssistant::SetMovesCount(MovesLeft() - 1);
    RunSeconds(1);
    EXPECT_TRUE(ticking);
    Blast(5);
    SessionAssistant::SetMovesCount(MovesLeft() - 1);
    RunSeconds(1);
    EXPECT_FALSE(ticking || defused);
    EXPECT_EQ((std::array{IceAt(0), IceAt(1), IceAt(2), IceAt(4), IceAt(5)}), (std::array{2, 2, 2, 0, 0}));
}

TEST_F(FreezingTest, AFrozenMushroomWaitsOnItsCollector)
{
    StartApart("C######", {{'C', R"(isEx="11")"}}, GoalXml(ChipType::IceMushroom, 2));
    const Ref<IceMushroom> mushroom = Put(0, Board().GetNewIceMushroom({}, Vec3(0)));
    Blast(0);
    RunSeconds(1);
    EXPECT_EQ(IceAt(0), 2);
    Blast(0);
    Blast(0);
    Rest();
    EXPECT_FALSE(mushroom);
    EXPECT_EQ(Collected(ChipType::IceMushroom), 1);
}
