/*
 * Runs script text through Play against a panel with one button and a hidden cover. The effects
 * are read back from the probe's notes, the virtual clock or the picture files written, and a
 * script that fails throws a Failure whose text is matched in part. The fixture's constructor
 * spawns the panel, so each test starts with it already on the stage.
 */
#include "gametool/script/Script.h"

#include <unistd.h>

#include <filesystem>

#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/graphics/Picture.h"
#include "support/ProbeTest.h"

namespace gametool {
namespace {

using namespace engine;
using testing::HasSubstr;

class ScriptTest : public ProbeTest {
protected:
    ScriptTest()
    {
        // The cover fills the panel and comes after the button, so it takes the button's taps once
        // it is active. The label carries markup so that the tests can look for its plain words,
        // "Go on".
        AddAsset("test/Panel.mould", R"j({"RectTransform": {"size": [800, 800]}, "Probe": {}, "children": {
            "Yes": {"RectTransform": {"size": [200, 100]}, "Image": {}, "Button": {"onClick": "Hit(yes)"},
                    "children": {"Label": {"RectTransform": {"size": [200, 100]}, "Text": {"text": "<b>Go</b> on"}}}},
            "Cover": {"active": false, "RectTransform": {"size": [800, 800]}, "Image": {}}}})j");
        Play("spawn test/Panel\nframes 1");
        // Reading the notes also empties them, so that what the spawn left there does not mix with
        // what a test expects.
        Notes();
    }
};

TEST_F(ScriptTest, TapsReachAButtonByNameWordsOrPoint)
{
    // Three of the five gestures press the button: by path, by words and at the middle of the
    // screen. The point 5,5 lies outside it, and a drag that ends 300 away is no press.
    Play(R"(tap Panel/Yes   # a comment
            tap "text:Go on"
            screen 540x960
            tap 50%,50%
            tap 5,5
            drag Yes by 0,300)");
    EXPECT_EQ(Notes(), "Panel.yes Panel.yes Panel.yes");
}

TEST_F(ScriptTest, WaitsForWhatIsCoveredOrNotYetSo)
{
    const auto panel = SceneObject::FindFirst<Probe>();
    // The two delays must keep this order. The forced tap hits the cover and notes nothing, the
    // plain tap waits for the cover to go at 2, the number is then not yet 3, and wait-for holds
    // on until 4.
    panel->CallLater(2, [panel] { panel->Owner()->Find("Cover")->SetActive(false); });
    panel->CallLater(4, [panel] { panel->number = 3; });
    Play(R"(set Cover active true
            tap --anyway Yes
            tap Yes
            expect not field Panel Probe.number 3
            wait-for field Panel Probe.number 3
            expect text "Go on" Yes)");
    EXPECT_EQ(Notes(), "Panel.yes");
}

TEST_F(ScriptTest, AFailureNamesItsLineAndItsCause)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\n# two\ndance", "script:3: dance: unknown command"},
        {"wait soon", "'soon' is not a number"},
        {"back twice", "unexpected argument 'twice'"},
        {"type \"open", "quote is not closed"},
        {"expect text Stop", "found \"Go on\""},
        {"wait-for --seconds 1 not object Yes", "not so after 1 s"},
        {"tap Yes[2]", "no active object"},
        {"set Cover active true\ntap Yes", "is covered by StageCanvas/Panel/Cover"},
        {"set Yes Image.sprite nothing", "engine error"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT([&] { Play(script); }, testing::ThrowsMessage<Failure>(HasSubstr(message)));
    ExpectError("nothing");
}

TEST_F(ScriptTest, MovesTheClock)
{
    Clock::UseVirtual(DateTime(2025, 1, 1));
    // 6 May 07:08 less two days is 4 May 07:08, half an hour more is 07:38, and the wait adds the
    // 5 seconds.
    Play("clock \"2030-05-06 07:08\"\nclock -2d\nclock +30m\nwait 5");
    EXPECT_EQ(Clock::UtcNow().UnixSeconds(), DateTime(2030, 5, 4, 7, 38, 5).UnixSeconds());
}

TEST_F(ScriptTest, AStripShowsOneCroppedFrameAfterAnother)
{
    const auto panel = SceneObject::FindFirst<Probe>();
    // The cover appears between the two frames, so the same crop is not white at the strip's left
    // end and white at its right.
    panel->CallLater(0.5f, [panel] { panel->Owner()->Find("Cover")->SetActive(true); });
    const std::string path = DataFolder() + "/strip.png";
    Play("screen 108x192\nstrip --crop 20,60,10,10 " + path + " 2 1");

    const auto strip = Picture::Decode(Files::Read(path).value());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Height(), 10);
    EXPECT_NE(strip->At(5, 5), Pixel::From(Color::White()));
    EXPECT_EQ(strip->At(strip->Width() - 5, 5), Pixel::From(Color::White()));
}

TEST_F(ScriptTest, APictureWithABareNameGoesToTheScreenshotsFolderWhereverTheScriptRuns)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(DataFolder());
    // The process id keeps runs that go on side by side from writing or removing each other's
    // picture.
    const std::string name = "script-test-" + std::to_string(getpid()) + ".png";
    const std::filesystem::path kept = std::filesystem::path(ProgramFolder()).parent_path() / "screenshots" / name;
    Play("screenshot " + name);
    // The name is relative, so it has to be looked up before the working folder is put back.
    const bool inTheRunsFolder = std::filesystem::exists(name);
    std::filesystem::current_path(before);
    EXPECT_FALSE(inTheRunsFolder);
    EXPECT_TRUE(std::filesystem::exists(kept));
    std::filesystem::remove(kept);
}

} // namespace
} // namespace gametool
