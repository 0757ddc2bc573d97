/*
 * Samples the colour of a single image while FadeManager fades it in and out.
 */
#include "core/FadeManager.h"

#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using FadeManagerTest = EngineTest;

TEST_F(FadeManagerTest, BlendsFromClearWhiteAndRestartsFromTheFarEnd)
{
    Build(R"({"Image": {}, "FadeManager": {"FadeImage": "."}})");
    const auto fade = FadeManager::Instance();
    const engine::Color& color = fade->FadeImage->color;
    // Halfway from clear white to solid black, both red and alpha stand at 0.5.
    fade->Fade(true, 0.6f);
    RunSeconds(0.3);
    EXPECT_NEAR(color.r, 0.5, 0.03);
    EXPECT_NEAR(color.a, 0.5, 0.03);

    // Alpha restarts from 1, not from the 0.5 reached before.
    fade->Fade(false, 1);
    RunSeconds(0.1);
    EXPECT_NEAR(color.a, 0.9, 0.03);

    fade->Fade(true, 0);
    RunFrames();
    EXPECT_EQ(color, engine::Color::Black());
}

} // namespace
