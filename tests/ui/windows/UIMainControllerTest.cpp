/*
 * Checks how the main controller finds, creates, orders and closes windows, from a single popup to
 * whole scenes of windows. Most tests add small windows or fetch real ones by name, open and close
 * them, and compare the active list, which is one string with the front entry first. Opening,
 * closing and queue turns take time, so the waits between steps are part of what is tested.
 * Damaged window files, quitting and the fit to the screen shape are covered too.
 */
#include "engine/app/Application.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "game/screens/UIGameWindow.h"
#include "support/WindowTest.h"
#include "ui/popups/UIQuitGamePopup.h"
#include "ui/popups/UIServicePopup.h"

using namespace engine;
using gametool::Play;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class UIMainControllerTest : public WindowTest {
protected:
    // The extra fields are pasted in front of nameId inside the JSON object, so a non-empty value
    // must end with a comma, as in "_preventEscape": true, below. The window hangs under
    // windowsRoot and is registered with the manager, but it is not opened here.
    Ref<UIBaseWindow> Add(const std::string& nameId, const std::string& fields = "")
    {
        const auto window =
            Build(R"({"extends": "ui/window#Screen", "UIBaseWindow": {)" + fields + R"("nameId": ")" + nameId + "\"}}",
                  manager->windowsRoot)
                ->GetComponent<UIBaseWindow>();
        manager->AddWindow(window);
        return window;
    }

    // Names are joined with a bar, so "A|Stage" means that A stands in front of Stage.
    std::string Active() const { return manager->GetAllActiveWindowNameId(); }

    /// Gives the file only its first half.
    static void CutShort(const std::string& file)
    {
        const std::string text = Files::Read(ProjectFolder() + "/assets/" + file).value();
        AddAsset(file, text.substr(0, text.size() / 2));
    }
    static void Garble(const std::string& file)
    {
        // The fixed seed yields the same 300 bytes in each run, so a failure can be repeated.
        RandomGenerator random(7);
        std::string bytes(300, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random.Range(0, 256));
        AddAsset(file, bytes);
    }

    /// What the game logged as a fault while `action` ran, and the engine errors it reported.
    static std::string Faults(const std::function<void()>& action)
    {
        std::string said;
        SetLogEnabled(true);
        SetLogEchoed(false);
        // The listener writes to a local string by reference, so it has to be removed before the
        // function returns. Info lines are skipped, and engine errors, which are collected
        // separately, are added after the log lines.
        const int listener = AddLogListener([&said](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info)
                said += line + "\n";
        });
        action();
        RemoveLogListener(listener);
        SetLogEnabled(false);
        for (const std::string& error : TakeErrors())
            said += error + "\n";
        return said;
    }

    bool NoticeShows() const
    {
        // A notice that was never made, or could not be made, counts as not showing.
        const auto notice = manager->GetWindow("LostConnection");
        return notice && notice->IsWindowVisible();
    }
};

TEST_F(UIMainControllerTest, MakesACatalogueWindowOnceAndLeavesItClosed)
{
    // The lookup without a type only finds windows that already exist. The typed one below makes
    // the window on first use and returns the same object afterwards.
    EXPECT_FALSE(manager->GetWindow("ServicePopup"));
    const auto popup = manager->GetWindow<UIServicePopup>("ServicePopup");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Owner()->IsActive());
    EXPECT_EQ(manager->GetWindow<UIServicePopup>("ServicePopup"), popup);
    // An existing window asked for as the wrong type gives null and not a bad cast. Names are also
    // matched by exact case, so "servicepopup" is unknown.
    EXPECT_FALSE(manager->GetWindow<UIQuitGamePopup>("ServicePopup"));
    for (const char* unknown : {"Nothing", "servicepopup", "LanguageMenu"})
        EXPECT_FALSE(manager->GetWindow<UIBaseWindow>(unknown)) << unknown;
}

TEST_F(UIMainControllerTest, AWindowOfADamagedFileTellsThePlayerEachTimeAndLogsTheFile)
{
    CutShort("windows/common/ServicePopup.mould");
    // Asking twice shows that the failure is not silently remembered: the second request must log
    // the file and raise the notice again. The notice is closed in between so that the second one
    // is seen to open anew.
    for (int ask = 0; ask < 2; ++ask) {
        const std::string said = Faults([&] { EXPECT_FALSE(manager->GetWindow<UIServicePopup>("ServicePopup")); });
        EXPECT_THAT(said, HasSubstr("windows/common/ServicePopup.mould")) << ask;
        Play("wait-for text \"Something went wrong\" LostConnection\ntap LostConnection/Panel/Buttons/Accept\n"
             "wait-for closed LostConnection");
    }
    // A window that is not in the catalogue still shows nothing.
    EXPECT_FALSE(manager->GetWindow<UIBaseWindow>("Nothing"));
    Play("wait 1");
    EXPECT_FALSE(NoticeShows());
}

TEST_F(UIMainControllerTest, ADamagedNoticeIsOnlyLogged)
{
    // The notice that would report the broken popup is broken as well. The failure must end in the
    // log, with both files named and the stage still in front, and must not set off one failed
    // notice after another.
    Garble("windows/common/LostConnection.mould");
    CutShort("windows/common/ServicePopup.mould");
    const std::string said = Faults([&] {
        EXPECT_FALSE(manager->GetWindow<UIServicePopup>("ServicePopup"));
        EXPECT_FALSE(manager->GetWindow<UIBaseWindow>("LostConnection"));
    });
    EXPECT_THAT(said, HasSubstr("windows/common/ServicePopup.mould"));
    EXPECT_THAT(said, HasSubstr("windows/common/LostConnection.mould"));
    EXPECT_EQ(Active(), "Stage");
}

TEST_F(UIMainControllerTest, QueuedWindowsOpenOneByOneHalfASecondApart)
{
    const auto a = Add("A"), b = Add("B"), c = Add("C");
    RunSeconds(1);
    // B is queued twice but gets a single turn: once it closes C follows, and after C only the
    // stage is left.
    for (const auto& window : {a, b, b, c})
        window->OpenWindowInQueue();
    EXPECT_EQ(Active(), "A|Stage");
    a->CloseWindow();
    // 0.45 seconds is just short of the half-second gap, so nothing may have opened yet. The 0.6
    // seconds further down are just past it, so C must be there.
    RunSeconds(0.45);
    EXPECT_EQ(Active(), "Stage");
    RunSeconds(2);
    EXPECT_EQ(Active(), "B|Stage");
    b->CloseWindow();
    RunSeconds(0.6);
    EXPECT_EQ(Active(), "C|Stage");
    c->CloseWindow();
    RunSeconds(1);
    EXPECT_EQ(Active(), "Stage");
}

TEST_F(UIMainControllerTest, AQueuedWindowThatIsGoneGivesItsTurnToTheNext)
{
    const auto a = Add("A"), b = Add("B"), c = Add("C");
    RunSeconds(1);
    for (const auto& window : {a, b, c})
        window->OpenWindowInQueue();
    // B goes with its scene while it waits.
    DestroyImmediately(b->Owner());
    a->CloseWindow();
    RunSeconds(1);
    EXPECT_EQ(Active(), "C|Stage");
}

TEST_F(UIMainControllerTest, TheBackKeyGoesToTheTopOfTheActiveList)
{
    const auto a = Add("A"), b = Add("B", R"("_preventEscape": true,)"),
               loose = Add("Loose", R"("_preventQueue": true,)");
    // Opening A again moves it to the front and does not list it twice, hence "A|B|Stage". The
    // loose window sets _preventQueue and so opens without entering the list.
    for (const auto& window : {a, b, a, loose})
        window->OpenWindow();
    EXPECT_EQ(Active(), "A|B|Stage");
    // The first key closes A. The second reaches B, which refuses it through _preventEscape, and
    // must not pass through to the stage behind.
    Play("key escape\nkey escape");
    EXPECT_EQ(Active(), "B|Stage");
    a->OpenWindow();
    // Closing everything takes B as well, in spite of its _preventEscape, but leaves the loose
    // window visible because it is not in the list.
    manager->CloseAllWindowByEscape();
    EXPECT_EQ(Active(), "Stage");
    EXPECT_TRUE(loose->IsWindowVisible());
}

TEST_F(UIMainControllerTest, TheBackKeyGoesToAPopupOverAChildWindowOfItsScreenOpenedLater)
{
    gametool::StageTownScreen();
    const auto popup = manager->GetWindow<UIServicePopup>("ServicePopup");
    popup->OpenPopup(nullptr, "A notice", "OK", "");
    Play("wait 1");
    const auto dialogue = manager->GetWindow("CharacterDialogue");
    dialogue->OpenWindow();
    Play("wait 1");
    // The dialogue was opened last and heads the list, yet the key must close the popup behind it
    // in the list. Order alone therefore does not decide who gets the key when the front entry is
    // a child window of the screen.
    ASSERT_EQ(Active(), "CharacterDialogue|ServicePopup|GameUI");
    Play("key escape\nwait 1");
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_TRUE(dialogue->IsWindowVisible());
}

TEST_F(UIMainControllerTest, AWindowTurnsRoundInMidAnimation)
{
    const auto window = Add("A");
    window->OpenWindow();
    // Three frames are too few for the animation to finish, so the close starts from a half-open
    // window and the later open from a half-closed one. The owner must stay active throughout, and
    // the alpha must end at exactly 1.
    RunFrames(3);
    window->CloseWindow();
    RunFrames(3);
    EXPECT_EQ(window->CurrentState, WindowState::CloseAnimation);
    EXPECT_TRUE(window->Owner()->IsActive());
    window->OpenWindow();
    RunSeconds(1);
    EXPECT_TRUE(window->IsWindowCompletelyOpen());
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 1);
    window->CloseWindow();
    RunSeconds(1);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
    EXPECT_FALSE(window->Owner()->IsActive());

    // Shown at once in the middle of a close, it must not go on fading.
    window->ShowWindowImmediately();
    window->CloseWindow();
    RunFrames(3);
    window->ShowWindowImmediately();
    RunSeconds(1);
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(UIMainControllerTest, APopupReportsOnceWhileItIsStillVisible)
{
    const auto popup = manager->GetWindow<UIServicePopup>("ServicePopup");
    popup->OpenPopup(Recorder(), "?", "Yes", "No");
    Play("key escape");
    EXPECT_THAT(reports, ElementsAre()) << "it is still opening";
    // Only the first accept counts. The popup is then reopened, and once it is fully open the
    // escape key reports Denied. The last opening is ended by CloseWindow, which reports nothing,
    // so three openings leave two reports.
    popup->OnAcceptButtonClick();
    popup->OnAcceptButtonClick();
    popup->OpenPopup(Recorder(), false);
    Play("wait 1\nkey escape");
    popup->OpenPopup(Recorder(), false);
    popup->CloseWindow();
    EXPECT_THAT(reports, ElementsAre(PopupCallbackType::Accepted, PopupCallbackType::Denied));

    // The callback runs while the popup is still visible and opens it again from inside. The close
    // that follows the answer still wins, so the popup is hidden at the end.
    popup->OpenPopup(
        [&](auto) {
            EXPECT_TRUE(popup->IsWindowVisible());
            popup->OpenPopup(Recorder(), false);
        },
        false);
    popup->OnDeniedButtonClick();
    EXPECT_FALSE(popup->IsWindowVisible());
}

TEST_F(UIMainControllerTest, ASceneBringsItsWindowsWithTheirChildrenAndTakesThemAway)
{
    // "@t#Tabs" names a template in this asset and "@#A" one in the same file. Tabs starts open
    // and serves as the container for its two preloaded children.
    AddAsset("t.mould", R"({"templates": {
        "A": {"UIBaseWindow": {"nameId": "A"}}, "B": {"UIBaseWindow": {"nameId": "B"}},
        "Tabs": {"UIBaseWindow": {"nameId": "Tabs", "CurrentState": "Open", "ContainerForChilds": "/", "windowsToPreload": ["@#A", "@#B"]}},
        "Stage": {"UIBaseWindow": {"nameId": "Stage"}}}})");
    const auto scene = Build(R"({"UIScenePreloader": {"preloadPrefabs": ["@t#Tabs"], "unusedWindows": ["@t#Stage"]}})");
    RunFrames();
    // A window listed as unused is switched off while the scene lives and on again when the scene
    // goes. It keeps its place in the active list all the while, which is why Stage still appears
    // in the strings below.
    EXPECT_FALSE(manager->GetWindow("Stage")->Owner()->IsActive());
    const auto a = manager->GetWindow("Tabs")->SwitchAndGetChildWindow("A");
    a->SwitchWindow("B");
    EXPECT_EQ(Active(), "B|Tabs|Stage");

    Destroy(scene);
    // Destroy takes effect only as frames run, so two are given before the checks. The reference
    // to A then tests false by itself, because its object is gone.
    RunFrames(2);
    EXPECT_EQ(Active(), "Stage");
    EXPECT_FALSE(a);
    EXPECT_FALSE(manager->HasWindow("B"));
    EXPECT_TRUE(manager->GetWindow("Stage")->Owner()->IsActive());

    // Quitting with such a scene still loaded must be harmless too.
    Build(R"({"UIScenePreloader": {"preloadPrefabs": ["@t#Tabs"]}})");
    RunFrames();
    Frame::Shutdown();
    EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST_F(UIMainControllerTest, TheBackKeyInTownAsksBeforeQuitting)
{
    const Ref<UIGameWindow> town = gametool::StageTownScreen();
    // The first key opens the question, the second closes it and the third opens it again, so it
    // is on screen for the tap on Quit. None of the keys may quit by itself.
    Play("key escape\nwait-for window QuitGamePopup\nkey escape\nwait-for closed QuitGamePopup\nkey escape\nwait 1");
    EXPECT_EQ(manager->GetWindow("QuitGamePopup")->ParentWindow, town);
    EXPECT_FALSE(Application::IsQuitting());
    Play("tap text:Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(UIMainControllerTest, FitsItselfToTheScreen)
{
    // The aspect is height over width rounded to two places: 1920 / 1080 gives 1.78, 2048 / 1536
    // gives 1.33 and 2960 / 1440 gives 2.06.
    const std::tuple<int, int, float, float> screens[] = {
        {1080, 1920, 1.78f, 0}, {1536, 2048, 1.33f, 0.5925926f}, {1440, 2960, 2.06f, 0}};
    for (const auto& [width, height, aspect, match] : screens) {
        // The shape is measured when the controller starts, so the old one has to be shut down
        // before the size changes; the next Instance() call then measures the new screen.
        Frame::Shutdown();
        Screen::SetSize(width, height);
        EXPECT_EQ(UIMainController::Instance()->GetScreenAspect(), aspect);
        EXPECT_NEAR(UIMainController::Instance()->canvasScaler->Match(), match, 1e-6);
    }
    // The backdrop and the screens read the shape measured at start, even after the window changes it.
    Screen::SetSize(1080, 1920);
    RunFrames(2);
    EXPECT_EQ(UIMainController::Instance()->GetScreenAspect(), 2.06f);
}

} // namespace
