#include "game/GameController.h"
#include "gametool/board/Board.h"
#include "gametool/gallery/WindowSamples.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/UIBoosterUnlockedWindow.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "match3/screens/entry/UIMatch3AliceWindow.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "match3/screens/entry/UIMatch3ToScreenWindow.h"
#include "match3/screens/entry/UITaskPanelWindow.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

using Match3Engine::LevelLoadController;

void Reach(int level)
{
    GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = level;
    LevelLoadController::SetCurrentLevelNum(level);
}

GalleryEntry TaskSample(const std::string& variant, int level, Action prepare = [] {})
{
    return WindowSample<UIMatch3TaskWindow>("UIMatch3TaskWindow" + variant, [=](UIMatch3TaskWindow& window) {
        Reach(level);
        prepare();
        window.SetData(false, false, false);
        window.OpenWindow();
    });
}

void BeOnAStreak()
{
    GameController::GetProgress().WinningStreak = 2;
    GameController::Instance()->AddBooster(BoosterType::Bomb_H, 4);
    GameController::Instance()->UseInfinityTimedRainbow(3900);
}

void OpenBuy(UIBuyBoosterWindow& window)
{
    window.SetData("match3", "match3_hammer", BoosterType::WoodenSpoon, 500)->OpenPopup();
}

void OpenHelp(UIBuyBoosterWindow& window)
{
    Reach(15);
    GameController::GetProgress().LosingStreak = 4;
    window.OpenPopup();
}

void OpenUnlocked(UIBoosterUnlockedWindow& window)
{
    window.SetData(BoosterType::OvenMitten)->OpenPopup();
}

void OpenGoals(UITaskPanelWindow& window)
{
    OpenLevel(2);
    window.SetData(LevelLoadController::GetLevelTasks(2));
    window.OpenWindow();
}

void OpenPicker(UIBaseWindow& window)
{
    OpenLevel(2);
    window.OpenWindow();
}

void OpenBonus(UIMatch3ToScreenWindow& window)
{
    window.SetData("Well done!", 50, 24, 0);
    window.OpenWindow();
}

void OpenFigure(UIMatch3AliceWindow& window)
{
    window.OpenWindow();
    window.ShowAlice(true);
}

const Registered<GalleryEntry> samples{
    TaskSample("", 12),
    TaskSample("-early", 3),
    TaskSample("-hard", 39),
    TaskSample("-hardest", 59),
    TaskSample("-streak", 40, BeOnAStreak),
    WindowSample<UIBuyBoosterWindow>("BuyBooster", OpenBuy),
    WindowSample<UIBuyBoosterWindow>("NoobHelp", OpenHelp),
    WindowSample<UIBoosterUnlockedWindow>("BoosterUnlocked", OpenUnlocked),
    WindowSample<UITaskPanelWindow>("TaskPanel", OpenGoals, 0.5),
    WindowSample<UIBaseWindow>("SelectLevel", OpenPicker),
    WindowSample<UIMatch3ToScreenWindow>("Match3ToScreen", OpenBonus),
    WindowSample<UIMatch3AliceWindow>("Match3Alice", OpenFigure),
    WindowSample("Match3StartWindow"),
};

} // namespace
} // namespace gametool
