/*
 * Checks that RandFuncs draws from its own saved state, apart from the engine's shared generator,
 * and in a repeatable order. The tests seed that state, then compare results with a twin generator
 * of the same seed or with counts over many draws. The state is static, so a test that did not
 * seed first would depend on whatever ran before it.
 */
#include "core/RandFuncs.h"

#include "core/FastSample.h"

namespace {

using engine::Random;
using testing::ElementsAre;

void Seed(int seed)
{
    // The shared generator is seeded just to obtain a state, which is then stored as the starting
    // point of the RandFuncs sequence.
    Random::Seed(seed);
    RandFuncs::oldRndState = Random::State();
}

TEST(RandFuncs, OtherDrawsDoNotDisturbTheSequence)
{
    Seed(7);
    engine::RandomGenerator expected(7);
    for (int i = 0; i < 20; ++i) {
        Random::Value();
        EXPECT_EQ(RandFuncs::RndRange(1000), expected.Range(0, 1000));
        Random::Seed(i);
        EXPECT_EQ(RandFuncs::Rnd(), expected.Value());
    }
}

TEST(RandFuncs, RunningOffTheEndGivesTheLastPositiveWeight)
{
    Seed(1);
    // The second argument, 1e9, far exceeds the total weight of 3, so the walk passes the end and
    // must fall back to index 1, not to the trailing zeros.
    EXPECT_EQ(RandFuncs::Sample(std::array{1.f, 2.f, 0.f, 0.f}, 1e9f), 1);
    EXPECT_EQ(RandFuncs::SampleLists(std::array{1.f, 2.f, 0.f}, 1e9f), 1);
    EXPECT_EQ(RandFuncs::Sample(std::array{0.f, 0.f, 0.f}), 2);
    EXPECT_EQ(RandFuncs::Sample({}), -1);
}

TEST(RandFuncs, BothSamplersFollowTheWeights)
{
    Seed(3);
    const std::vector<float> weights = {3, 0, 1, 4};
    const FastSample fast(weights);
    std::array<int, 4> walked{}, aliased{};
    for (int i = 0; i < 8000; ++i) {
        ++walked.at(RandFuncs::Sample(weights));
        ++aliased.at(fast.Next());
    }
    // The weights sum to 8, so 8000 draws give about 1000 per unit of weight. The tolerance scales
    // too: weight 0 allows no draw at all.
    for (size_t i = 0; i < weights.size(); ++i) {
        EXPECT_NEAR(walked[i], weights[i] * 1000, weights[i] * 100);
        EXPECT_NEAR(aliased[i], weights[i] * 1000, weights[i] * 100);
    }
}

TEST(RandFuncs, ShuffleAndSelectionKeepTheirDraws)
{
    Seed(5);
    engine::RandomGenerator twin(5);
    std::vector<int> shuffled = RandFuncs::Indices(6), expected = shuffled;
    RandFuncs::Shuffle(shuffled);
    // Six draws, one per position and each over the full range, must be repeated in this order to
    // match.
    for (int& value : expected)
        std::swap(value, expected[twin.Range(0, 6)]);
    EXPECT_EQ(shuffled, expected);

    EXPECT_TRUE(RandFuncs::SampleRemove(3, 0).empty());
    // Asking for zero items still costs one draw, so the twin makes one as well before the states
    // are compared.
    twin.Value();
    EXPECT_EQ(RandFuncs::oldRndState, twin.State());
    EXPECT_THAT(RandFuncs::SampleRemove(5, 5), ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
