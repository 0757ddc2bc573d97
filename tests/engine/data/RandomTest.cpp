/*
 * Checks the generator both as an object and through the shared Random state.
 */
#include "engine/data/Random.h"

namespace engine {
namespace {

TEST(Random, ARestoredStateIgnoresDrawsInBetween)
{
    RandomGenerator undisturbed(42);
    RandomState saved = undisturbed.State();
    for (int i = 0; i < 100; ++i) {
        Random::SetState(saved);
        EXPECT_EQ(Random::Range(0, 1000), undisturbed.Range(0, 1000));
        saved = Random::State();
        // Moves the shared state on after it was saved; the next round must undo this.
        Random::InsideUnitSphere();
    }
    EXPECT_NE(RandomGenerator(42).Value(), RandomGenerator(43).Value());
}

TEST(Random, CoversItsRangeEvenlyEvenFromAZeroState)
{
    Random::SetState({});
    std::map<int, int> counts;
    // The upper bound is left out: five values, about 10,000 draws each.
    for (int i = 0; i < 50'000; ++i)
        ++counts[Random::Range(-2, 3)];
    ASSERT_EQ(counts.size(), 5u);
    for (int value = -2; value < 3; ++value)
        EXPECT_NEAR(counts[value], 10'000, 400);
}

TEST(Random, EveryDrawTakesOneStep)
{
    RandomGenerator reals, ranges;
    for (int i = 0; i < 3; ++i)
        reals.Value();
    EXPECT_EQ(ranges.Range(4, 4), 4);
    // This width does not fit an int.
    ranges.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ranges.Range(1.f, -1.f);
    // Equal states show that even the empty range used up a draw.
    EXPECT_EQ(reals.State(), ranges.State());
}

} // namespace
} // namespace engine
