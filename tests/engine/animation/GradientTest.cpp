/*
 * Checks how a gradient blends between its keys, what it gives outside them, and which key lists
 * it accepts.
 */
#include "engine/animation/Gradient.h"

#include "engine/data/Json.h"

namespace engine {

TEST(Gradient, SpreadsColoursAndHoldsItsEnds)
{
    // Colours without times are spread evenly, here at 0, 0.5 and 1.
    const Gradient gradient = Gradient::FromJson(Json::Parse(R"(["#ff0000", "#00ff00", "#00ff0000"])"));
    EXPECT_EQ(gradient.Evaluate(-1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(2), (Color{0, 1, 0, 0}));
    EXPECT_ANY_THROW(Gradient::FromJson(Json::Parse(R"([[0, "#ff0000"], [1]])")));
}

TEST(Gradient, AlphaKeysAloneFadeWhite)
{
    // Each pair is alpha, then time: 1 at 0.5 and 0 at 1, hence 0.5 at 0.75.
    const Gradient gradient{.alphaKeys = {{1, 0.5f}, {0, 1}}};
    EXPECT_EQ(gradient.Evaluate(0.75f), Color::White().WithAlpha(0.5f));
}

} // namespace engine
