#include "game/screens/UISceneLoadingScreen.h"

#include "content/localization/Language.h"
#include "engine/assets/Template.h"
#include "engine/data/KeyValueStore.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/SceneLoader.h"
#include "gametool/script/Script.h"
#include "support/WindowTest.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class UISceneLoadingScreenTest : public WindowTest {
protected:
    UISceneLoadingScreenTest()
        : screen(manager->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN))
    {
        // As a returning player, so that the end of the preloading shows the play button and starts nothing.
        KeyValueStore::SetInt("NewUserEnter", 1);
        screen->OpenWindow();
        RunSeconds(1);
    }

    Ref<SceneObject> Part(const std::string& path) const { return screen->Owner()->Find(path); }
    float Bar() const { return Part("Bottom/Bar")->GetComponent<Slider>()->Value(); }
    std::string Percent() const { return Line("Bottom/Bar/Label"); }
    std::string Line(const std::string& path) const { return Part(path)->GetComponent<Text>()->GetText(); }

    Ref<UISceneLoadingScreen> screen;
};

TEST_F(UISceneLoadingScreenTest, TheTownsWindowsFillTheLastPartOfTheBarAndEndWithThePlayButton)
{
    const std::tuple<int, float, std::string> steps[] = {{1, 0.64f, "64%"}, {3, 0.72f, "72%"}, {5, 0.72f, "72%"}};
    for (const auto& [current, shown, text] : steps) {
        screen->StartLoadingWindow(current, 10);
        EXPECT_NEAR(Bar(), shown, 1e-4) << current;
        EXPECT_EQ(Percent(), text) << current;
    }
    EXPECT_FALSE(Part("Buttons")->IsActive());
    screen->StartLoadingWindow(10, 10);
    EXPECT_FLOAT_EQ(screen->ProgressShown(), 1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_TRUE(Part("Buttons")->IsActive());
    EXPECT_FALSE(Part("Bottom/Bar")->IsActive());
    // Nothing moves the bar back once the windows have reported.
    screen->ChangeLoadingMode(UISceneLoadingScreen::LoadingMode::Default);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(screen->ProgressShown(), 1);
}

TEST_F(UISceneLoadingScreenTest, ADownloadsBarClimbsAFifthOfTheWayAtATimeAndDropsAtOnce)
{
    // With no bundle left to fetch, the download stands at its end.
    SceneLoader::CreateInstance(false);
    screen->StartProgress();
    EXPECT_FLOAT_EQ(Bar(), 0);
    screen->ChangeLoadingMode(UISceneLoadingScreen::LoadingMode::Resources);
    for (const float shown : {0.2f, 0.36f, 0.488f}) {
        screen->UpdateProgressBar();
        EXPECT_NEAR(Bar(), shown, 1e-4);
    }
    EXPECT_EQ(Line("Bottom/Bar/Status"), Language::Get("LoadingScreen.downloadingres", "Common") + " 49%");
    EXPECT_EQ(Percent(), "(0/0)");

    // Without a loader the download is at nothing, and the bar follows at once.
    Destroy(SceneLoader::Instance()->Owner());
    RunFrames();
    screen->UpdateProgressBar();
    EXPECT_FLOAT_EQ(Bar(), 0);
    EXPECT_EQ(Line("Bottom/Bar/Status"), Language::Get("LoadingScreen.downloadingres", "Common") + " 0%");
}

TEST_F(UISceneLoadingScreenTest, TheBackKeyLeavesItOpenAndPlayHandsOverToABlackCut)
{
    gametool::Play("back\nwait 0.5");
    EXPECT_TRUE(screen->IsWindowCompletelyOpen());
    screen->StartLoadingWindow(10, 10);
    gametool::Play(
        "tap SceneLoadingScreen/Buttons/Play\nwait-for closed SceneLoadingScreen\nwait-for closed BlackScreen");
    EXPECT_FALSE(screen->Owner()->IsActive());
}

TEST_F(UISceneLoadingScreenTest, ACoverForAMomentCallsBackOnceAsItLifts)
{
    screen->HideWindowImmediately();
    int calls = 0;
    screen->OpenWindowWithCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen->IsWindowCompletelyClosed());
}

TEST_F(UISceneLoadingScreenTest, EachTipShowsTheSpecialThatItsCaptionNames)
{
    // A tip names the special as the level lessons do, and pictures the chip that the shape really makes.
    for (const auto& [tip, made, named] :
         {std::tuple{"Striped", "row", "line bomb"}, {"Bomb", "square", "bomb"}, {"Rainbow", "ball", "rainbow"}}) {
        const auto card = Instantiate(LoadTemplate(std::string("windows/startup/tooltips#") + tip), Part("Tooltips"));
        RunFrames();
        EXPECT_EQ(card->Find("Picture/Bomb")->GetComponent<Image>()->GetSprite()->Name(), made) << tip;
        EXPECT_NE(card->Find("Caption")->GetComponent<Text>()->GetText().find(named), std::string::npos) << tip;
    }
}

TEST_F(UISceneLoadingScreenTest, TheBombsTipPicturesFiveChipsInAnL)
{
    // Three chips in a row, as it showed once, make no bomb.
    const auto card = Instantiate(LoadTemplate("windows/startup/tooltips#Bomb"), Part("Tooltips"));
    RunFrames();
    EXPECT_EQ(card->Find("Picture/Match")->GetComponent<Image>()->GetSprite()->Name(), "l_match");
    EXPECT_EQ(card->Find("Picture")->ChildCount(), 3);
    gametool::Play("expect not overflow");
}

TEST_F(UISceneLoadingScreenTest, NoHintLeavesItsLastWordAloneOnALine)
{
    // The twelfth greets a new player; the others come at random, in either place.
    constexpr int Hints = 12;
    for (const char* label : {"Bottom/Hint", "LevelHint"}) {
        Part(label)->SetActive(true);
        for (int hint = 1; hint <= Hints; ++hint) {
            Part(label)->GetComponent<Text>()->SetText(
                Language::Get(fmt::format("LoadingScreen.Hint.{}", hint), "Common"));
            RunFrames();
            gametool::Play(fmt::format("expect not lone-word {}\nexpect not overflow\nexpect not raw-key", label));
        }
    }
}

} // namespace
