#include "engine/data/KeyValueStore.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/startup/UIBlackScreen.h"
#include "game/startup/UIFirstLoadWindow.h"
#include "gametool/gallery/WindowSamples.h"

namespace gametool {
namespace {

using Mode = UISceneLoadingScreen::LoadingMode;

/// The first opening, as the start shows it: the splash over the town, and the bar three tenths into the town's
/// windows.
void OpenSplash(UISceneLoadingScreen& screen)
{
    screen.ShowBackGround(true);
    screen.OpenWindow();
    screen.ChangeLoadingMode(Mode::Default);
    screen.StartLoadingWindow(3, 10);
}

/// A later start, once the town is ready: the play button.
void OpenPlay(UISceneLoadingScreen& screen)
{
    engine::KeyValueStore::SetInt("NewUserEnter", 1);
    OpenSplash(screen);
    screen.StartLoadingWindow(10, 10);
}

/// On the way into a level: the cream wall, a tooltip and a hint.
void OpenLevel(UISceneLoadingScreen& screen)
{
    screen.OpenWindow();
    Wait(0.2);
    screen.HideWindowImmediately();
    screen.SceneName = "Match3Scene";
    screen.OpenWindow();
    screen.ChangeLoadingMode(Mode::Default);
}

void OpenBlack(UIBlackScreen& screen)
{
    screen.OpenWindow([] {});
}

void OpenSecondSheet(UIFirstLoadWindow& window)
{
    window.OpenWindow();
    Wait(0.2);
    window.OnClickNextButton();
    window.OnClickNextButton();
}

const Registered<GalleryEntry> entries{
    WindowSample<UISceneLoadingScreen>("SceneLoadingScreen", OpenSplash),
    WindowSample<UISceneLoadingScreen>("SceneLoadingScreen-play", OpenPlay),
    WindowSample<UISceneLoadingScreen>("SceneLoadingScreen-level", OpenLevel),
    WindowSample<UIBlackScreen>("BlackScreen", OpenBlack, 0.2),
    WindowSample("StartScreen"),
    WindowSample<UIFirstLoadWindow>("UIFirstLoadWindow", &UIFirstLoadWindow::OpenWindow, 3.5),
    WindowSample<UIFirstLoadWindow>("UIFirstLoadWindow-second", OpenSecondSheet, 6),
};

} // namespace
} // namespace gametool
