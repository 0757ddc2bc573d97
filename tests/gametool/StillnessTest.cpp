#include "gametool/soak/Stillness.h"

#include <functional>

#include <gtest/gtest.h>

namespace gametool {
namespace {

/// Samples what `shows` gives for each moment, twice a second, as the monkey does after its gestures; the time of
/// the first sample that counts as stuck, if any.
std::optional<double> StuckAt(double seconds, const std::function<std::string(int)>& shows)
{
    Stillness stillness(60);
    for (int sample = 0; sample <= seconds * 2; ++sample)
        if (stillness.Sample(sample / 2.0, shows(sample)))
            return sample / 2.0;
    return std::nullopt;
}

TEST(StillnessTest, WhatCanBePressedCountsForNothingWhenNothingNewComes)
{
    const struct {
        const char* what;
        std::function<std::string(int)> shows;
    } cases[] = {
        // The pressable buttons are part of what is shown: pressing them changes nothing.
        {"a notice whose button does nothing", [](int) { return "town windows: Notice\nNotice/Buttons/OK"; }},
        // The lesson takes its swap, shows it under way and gives it back; every other move is refused.
        {"a lesson that gives its swap back",
         [](int sample) { return sample % 3 ? "level 2 moves: 19 busy: no" : "level 2 moves: 19 busy: swapping"; }},
        // A window that opens and closes, and another behind it, over and over.
        {"windows that only open and close in turn",
         [](int sample) {
             return std::to_string(sample % 4 == 1 ? 1 : sample % 4 == 3 ? 2 : 0);
         }},
    };
    for (const auto& [what, shows] : cases) {
        const auto stuck = StuckAt(300, shows);
        ASSERT_TRUE(stuck) << what;
        EXPECT_LE(*stuck, 62) << what;
    }
}

TEST(StillnessTest, AGameThatGoesOnIsNeverStuck)
{
    const struct {
        const char* what;
        std::function<std::string(int)> shows;
    } cases[] = {
        {"a board that changes with each move", [](int sample) { return "moves: " + std::to_string(sample / 4); }},
        // A video, a countdown or a level's loading card that shows the same for 59 s, then what comes after it.
        {"a wait just under a minute", [](int sample) { return std::to_string(sample / 118); }},
        // The same few windows in turn, and a new one in each minute.
        {"windows in turn, a new one now and then",
         [](int sample) { return std::to_string(sample % 2) + " " + std::to_string(sample / 100); }},
        // What it showed over a minute ago counts as new when it comes back.
        {"three pictures that take turns every 40 s", [](int sample) { return std::to_string(sample / 80 % 3); }},
    };
    for (const auto& [what, shows] : cases)
        EXPECT_EQ(StuckAt(600, shows), std::nullopt) << what;
}

TEST(StillnessTest, MeasuresTheLongestStillStretch)
{
    Stillness stillness(60);
    for (const auto& [time, print] :
         std::vector<std::pair<double, std::string>>{{100, "a"}, {110, "b"}, {130, "a"}, {150, "c"}, {160, "c"}})
        EXPECT_FALSE(stillness.Sample(time, print)) << time;
    EXPECT_EQ(stillness.Longest(), 40);
    EXPECT_EQ(stillness.StillFor(), 10);
    EXPECT_FALSE(stillness.Sample(209, "c"));
    EXPECT_TRUE(stillness.Sample(210, "c"));
    EXPECT_EQ(stillness.Longest(), 60);
}

} // namespace
} // namespace gametool
