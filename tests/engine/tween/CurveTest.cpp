/*
 * Checks the maths beneath the tweens without running any frames: easing functions, curves read
 * from JSON and paths walked by distance. Expected values are worked out by hand for a few points,
 * while loops over small steps look for jumps, overshoot and uneven speed.
 */
#include "engine/tween/Curve.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/tween/Path.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Ease, KnownValuesAndNoJumps)
{
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutCirc, 0.4f), 0.8f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
    // Neighbouring samples are 0.001 apart, so a gap in any formula shows as a large difference.
    // Step is left out because jumping is its purpose.
    for (const Ease ease : EnumValues<Ease>())
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.05) << EnumName(ease);
}

TEST(Curve, ReadsEveryForm)
{
    const struct {
        const char* text;
        // A list of numbers is spread evenly over 0 to 1. In the fourth case 0.125 is a quarter of
        // the way from 0 to 4, which gives 1. Keys may come unsorted, and an ease belongs to the
        // stretch that leads to its key, so Step holds 3 until time 2. Of two keys at the same
        // time, the later one counts from there on.
        float time, value;
    } cases[] = {{"1.5", 9, 1.5f},
                 {R"("InQuad")", 0.5f, 0.25f},
                 {"[0, 4, 1]", 0.5f, 4},
                 {R"(["Linear", 0, 4, 0])", 0.125f, 1},
                 {R"([[2, 8, "Step"], [1, 3]])", 1.9f, 3},
                 {"[[1, 3], [2, 8]]", 0, 3},
                 {"[[1, 3], [1, 5], [2, 5]]", 1.5f, 5},
                 {"[]", 0, 0}};
    for (const auto& [text, time, value] : cases) {
        const Curve curve = Curve::FromJson(Json::Parse(text));
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << text;
        // Writing the curve out and reading it back must not change its value.
        EXPECT_FLOAT_EQ(Curve::FromJson(curve.ToJson()).Evaluate(time), value) << text;
    }
    for (const char* text : {R"("Wobbly")", "[[1]]", R"([[0, "a"]])", "[0, [1, 2]]", "{}"})
        EXPECT_THROW(Curve::FromJson(Json::Parse(text)), Error) << text;
}

TEST(Curve, SmoothKeysNeverOvershoot)
{
    // A steep rise followed by an almost flat stretch is where a smooth curve would tend to swing
    // above its key and come back down.
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [0.05, 0.9], [1, 1]]"));
    for (int i = 0; i < 100; ++i)
        ASSERT_LE(curve.Evaluate(i / 100.f), curve.Evaluate((i + 1) / 100.f));
}

TEST(Path, IsWalkedAtAnEvenSpeed)
{
    // The doubled first point makes a stretch of length 0, which must not disturb the walk. The
    // whole is 1 + 3 = 4 long, so halfway is 2: one along x, then one up.
    const std::vector<Vec3> corner = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    EXPECT_TRUE(SamePosition(Path(corner, PathType::Linear, 10).PointAt(0.5f), {1, 1, 0}));

    const Path smooth(corner, PathType::CatmullRom, 10);
    EXPECT_EQ(smooth.PointAt(1), corner.back());
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(glm::distance(smooth.PointAt(i / 20.f), smooth.PointAt((i + 1) / 20.f)), 0.21, 0.03);
    // A path without any length has no speed to even out and stays at its point.
    EXPECT_EQ(Path({Vec3(2), Vec3(2)}, PathType::CatmullRom, 10).PointAt(0.5f), Vec3(2));
}
