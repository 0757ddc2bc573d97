/*
 * Checks that frame durations turn into whole steps of a sixtieth of a second, with no time lost
 * or gained.
 */
#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacerTest, KeepsRealTimeAtAnyDisplayRate)
{
    for (const int rate : {20, 59, 60, 144}) {
        FramePacer pacer(1.0 / 60);
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame)
            steps += pacer.StepsFor(1.0 / rate);
        // Ten seconds at 60 steps a second make 600, however many frames they are cut into.
        EXPECT_EQ(steps, 600) << rate;
    }
}

TEST(FramePacerTest, RidesOutJitterAndForgetsAStall)
{
    FramePacer pacer(1.0 / 60);
    // Thirty seconds are worth 1800 steps. What exceeds the limit is dropped, or the frames below
    // would each return more than one.
    EXPECT_EQ(pacer.StepsFor(30), FramePacer::MaxCatchUp);
    for (const double jitter : {-0.002, 0.002, 0.003, -0.003})
        EXPECT_EQ(pacer.StepsFor(1.0 / 60 + jitter), 1);
}

} // namespace
} // namespace engine
