#include "match3/board/Utils.h"

#include "engine/graphics/SpriteRenderer.h"
#include "match3/board/support/KitUtils.h"
#include "support/EngineTest.h"

using namespace Match3Engine;
namespace Kit = Dravik::GameCore;

namespace {

using UtilsTest = EngineTest;

TEST(BoardUtils, SidesMirrorAndSplitWithYUpward)
{
    EXPECT_EQ(Utils::MirrorSide(Side::Left), Side::Right);
    EXPECT_EQ(Utils::MirrorSide(Side::BottomRight), Side::TopLeft);
    EXPECT_EQ(Utils::MirrorSide(Side::LeftLineTop), Side::Null);
    EXPECT_EQ(Utils::SideOffsetY(Side::Top), 1);
    EXPECT_EQ(Utils::SideHorizontal(Side::TopRight), Side::Right);
    EXPECT_EQ(Utils::SideVertical(Side::BottomLeft), Side::Bottom);
    EXPECT_EQ(Utils::SideVertical(Side::Left), Side::Null);

    EXPECT_EQ(Kit::Utils::RotateSide(Kit::Side::BottomRight, 1), Kit::Side::Right);
    EXPECT_EQ(Kit::Utils::RotateSide(Kit::Side::Right, -1), Kit::Side::BottomRight);
    EXPECT_EQ(Kit::Utils::RotateSide(Kit::Side::Null, 0), Kit::Side::BottomRight);
    EXPECT_EQ(Kit::Utils::MirrorSide(Kit::Side::Top), Kit::Side::Bottom);
    EXPECT_FALSE(Kit::Utils::IsStraight(Kit::Side::TopRightX));
    EXPECT_FALSE(Kit::Utils::IsStraight(Kit::Side::Null));
    EXPECT_EQ(Kit::int2(2, 3) + Kit::Side::TopLeft, Kit::int2(1, 4));
    EXPECT_EQ(Kit::int2(2, 3) + Kit::Side::TopLeftX, Kit::int2(2, 3));

    const Vec3 turned = Utils::Rotate2DVec(Vec3(1, 0, 5), 90);
    EXPECT_NEAR(glm::length(turned - Vec3(0, 1, 0)), 0, 1e-5f) << "the z is dropped";
    EXPECT_EQ(Utils::StringReplaceAt("abc", 1, 'x'), "axc");
    EXPECT_EQ(Utils::StringReplaceAt("abc", 3, 'x'), "abc");
}

TEST(BoardUtils, ShufflesMoveEveryItemAndPicksFallBackToTheLastTried)
{
    for (int round = 0; round < 20; ++round) {
        std::vector<int> items{0, 1, 2, 3, 4};
        Utils::ShuffleList(items);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(items[i], i);
        std::vector<int> pair{0, 1};
        Utils::ShuffleList(pair);
        EXPECT_EQ(pair, (std::vector{1, 0}));
    }
    const std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(Utils::GetRandomElement(list, [](int item) { return item == 3; }), 3);
    EXPECT_EQ(Utils::GetRandomElement(std::vector<int>{}, [](int) { return true; }), 0);
    EXPECT_THAT(
        Utils::GetRandomElements(list, [](int item) { return item % 2 == 0; }, 5), testing::UnorderedElementsAre(2, 4));
}

TEST(BoardUtils, SmoothCurvesAreBezierSamples)
{
    const std::vector<Vec3> points{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}};
    const std::vector<Vec3> once = Utils::MakeSmoothCurve(points, 0.3f);
    ASSERT_EQ(once.size(), 3u) << "a smoothness below 1 counts as 1";
    EXPECT_EQ(once[1], Vec3(2, 1, 0));
    EXPECT_EQ(once[2], points[2]);

    Utils::SmoothCurve curve(points, 2.5f);
    curve.Update();
    EXPECT_EQ(curve.curvedPoints().size(), 6u) << "2.5 rounds to 2";
    curve.arrayToCurve()[2] = {8, 0, 0};
    curve.Update();
    EXPECT_EQ(curve.curvedPoints().back(), Vec3(8, 0, 0));
    Utils::SmoothCurve none({}, 3);
    none.Update();
    EXPECT_TRUE(none.curvedPoints().empty());
}

TEST_F(UtilsTest, WaitForNeedsTheConditionToHoldWithoutABreak)
{
    const Ref<engine::SpriteRenderer> host = Make<engine::SpriteRenderer>();
    int frame = 0;
    const RoutineHandle flickering = host->StartRoutine(Utils::WaitFor([&frame] { return ++frame % 2 == 0; }, 0.2f));
    const RoutineHandle steady = host->StartRoutine(Utils::WaitFor([] { return true; }, 0.2f));
    RunSeconds(0.1);
    EXPECT_TRUE(steady.IsRunning());
    RunSeconds(1);
    EXPECT_TRUE(steady.IsDone());
    EXPECT_TRUE(flickering.IsRunning());
}

} // namespace
