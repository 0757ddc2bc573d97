/*
 * Feeds short recipe texts to the parser and checks the notes, names and errors that come out,
 * then renders some recipes and measures the samples themselves. The sound tests go through
 * RenderText, which renders the first recipe of a text.
 */
#include "sounds/Recipe.h"
#include "sounds/Render.h"
#include "sounds/Voice.h"

namespace sounds {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<float> RenderText(std::string_view text)
{
    return Render(ParseRecipes(text).at(0));
}

TEST(SoundRecipe, StepsBecomeTimedNotes)
{
    // At 120 bpm a beat is 0.5 s, so at=2 starts the tune at 1 s. The dash holds A4 for a second
    // beat, the dot is silent, and the pair in brackets starts together at beat 5, 2.5 s, and
    // again at 3 s: 1 + 2 * 2 = 5 notes.
    const auto notes = ParseRecipes("# tune\na bpm=120: flute A4 - . (A5,220>Bb3)*2\n  step=1 len=1 at=2").at(0).notes;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_FLOAT_EQ(notes[0].start, 1);
    EXPECT_FLOAT_EQ(notes[0].length, 1);
    EXPECT_FLOAT_EQ(notes[1].pitch, 880);
    EXPECT_FLOAT_EQ(notes[2].start, 2.5f);
    EXPECT_NEAR(notes[2].endPitch, 233.08, 0.01);
    EXPECT_FLOAT_EQ(notes[4].start, 3);
}

TEST(SoundRecipe, VariantsAreNumberedAndRise)
{
    const auto recipes = ParseRecipes("a variants=2 rise=12: pop 300");
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes[1].name, "a_2");
    // Twelve semitones are an octave, so 300 becomes 600.
    EXPECT_FLOAT_EQ(recipes[1].notes[0].pitch, 600);
}

TEST(SoundRecipe, MistakesNameTheirLine)
{
    for (const std::string bad : {"b: kazoo", "b: pop H4", "b: pop loud=2", "b pop", "b: pop step=0", "a: pop",
                                  "b:", "b: pop x)*2", "b: pop >", "../b: pop"})
        EXPECT_THAT([&] { ParseRecipes("a: pop\n" + bad); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")))
            << bad;
}

TEST(SoundRecipe, ANoteSoundsAtItsPitchAndGain)
{
    const auto samples = RenderText("a room=0 gain=.5: sine A4 len=1");
    int crossings = 0;
    // A sine rises through zero once a period, so one second of A4 gives about 440 crossings.
    for (size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(crossings, 440, 2);
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.01);
}

TEST(SoundRecipe, ALoopHasItsExactLengthAndNoClickAtTheSeam)
{
    const auto samples = RenderText("a bpm=120 loop=4: keys C3 E3 step=1 len=3");
    // Four beats at 120 bpm last 2 s.
    ASSERT_EQ(samples.size(), 2u * SampleRate);
    EXPECT_NEAR(samples.front(), samples.back(), 0.03);
    // The end must still sound, so fading to silence is no way to a smooth seam.
    EXPECT_GT(*std::max_element(samples.end() - 500, samples.end()), 0.05f);
}

} // namespace
} // namespace sounds
