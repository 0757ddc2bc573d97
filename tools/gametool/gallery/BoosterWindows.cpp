/*
 * Gallery samples of the windows around a match-3 level: tasks, boosters, goals, level choice and
 * the closing screens. Most openers first write the player's progress, stock or level into shared
 * game state, then fill the window and open it. As that state is global, each sample has to set
 * the parts that its picture depends on.
 */
#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "gametool/board/Board.h"
#include "gametool/gallery/WindowSamples.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/UIBoosterElement.h"
#include "match3/screens/boosters/UIBoosterUnlockedWindow.h"
#include "match3/screens/boosters/UIBoughtBoosterPanel.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "match3/screens/entry/UIMatch3AliceWindow.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "match3/screens/entry/UIMatch3ToScreenWindow.h"
#include "match3/screens/entry/UITaskPanelWindow.h"
#include "match3/screens/hud/CompoundBomb.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

using Match3Engine::LevelLoadController;

// Sets the player's level, the highest level reached and the loader's current level together, so
// that a window sees the same number whichever one it reads.
void Reach(int level)
{
    GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = level;
    LevelLoadController::SetCurrentLevelNum(level);
}

// The returned sample copies the level and the preparation, since it runs later. The preparation
// comes after Reach and before SetData, so it can build on the level and still affect what the
// window is filled with. By default it does nothing, which spares a check for an empty function.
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
    // This window gets no SetData call; the sample only sets the level and the losing streak
    // before it opens.
    Reach(15);
    GameController::GetProgress().LosingStreak = 4;
    window.OpenPopup();
}

void OpenUnlocked(UIBoosterUnlockedWindow& window)
{
    window.SetData(BoosterType::OvenMitten)->OpenPopup();
}

// Makes a single piece from its template directly under the windows' root, without the window that
// would normally hold it, and returns it so that the caller can fill it.
template <class T>
Ref<T> PlacePiece(const std::string& path, Vec2 position)
{
    const Ref<T> made = engine::Instantiate(engine::LoadTemplate<T>(path), StageWindows()->windowsRoot);
    engine::RectTransform::Of(made->Owner()).SetAnchoredPosition(position);
    return made;
}

// The plain tile locked, without stock, with stock and chosen; the row of bought boosters; the count of joined bombs.
void ShowPieces()
{
    StageWindows();
    const auto game = GameController::Instance();
    // Four tiles, 260 apart, stand at -390, -130, 130 and 390, which centres the row.
    float x = -390;
    for (const auto& [level, count, chosen] :
         {std::tuple{1, 0, false}, {20, 0, false}, {20, 2, false}, {20, 2, true}}) {
        Reach(level);
        // Drops any earlier choice, so that only the round marked as chosen shows one.
        game->ClearSelectedBoosters();
        // AddBooster takes a change and not a total, so the current stock is subtracted: going
        // from 0 to 2 adds 2, the last round adds 0, and any stock left before the first round is
        // taken away.
        game->AddBooster(BoosterType::Bomb_Rainbow, count - game->GetBoosterCount(BoosterType::Bomb_Rainbow));
        if (chosen)
            game->SelectBooster(BoosterType::Bomb_Rainbow);
        // Each tile is updated within its own round, because the next round changes the level and
        // stock that all of them share.
        PlacePiece<UIBoosterElement>("windows/boosters/parts#PlainTile", {x, 350})->UpdateElement();
        x += 260;
    }
    const auto bought = PlacePiece<Match3Engine::UIBoughtBoosterPanel>("windows/boosters/parts#BoughtPanel", {0, 0});
    for (const BoosterType type : {BoosterType::Bomb_H_V, BoosterType::Bomb_X_Square, BoosterType::Bomb_Rainbow_Square,
                                   BoosterType::BonusMoves3})
        bought->Add(type);
    PlacePiece<CompoundBomb>("match3/hud/parts#BombCount", {0, -350})->SetCount(3);
    Wait(0.5);
}

void OpenGoals(UITaskPanelWindow& window)
{
    OpenLevel(2);
    // The goals are those of the level opened just above, so the two numbers must change together.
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
    // The window is opened first, and the figure is then shown in it.
    window.OpenWindow();
    window.ShowAlice(true);
}

// The suffixes keep the names of the task window's samples distinct; they differ in level, and the
// streak one also in its preparation.
const Registered<GalleryEntry> samples{
    TaskSample("", 12),
    TaskSample("-early", 3),
    TaskSample("-hard", 39),
    TaskSample("-hardest", 59),
    TaskSample("-streak", 40, BeOnAStreak),
    WindowSample<UIBuyBoosterWindow>("BuyBooster", OpenBuy),
    WindowSample<UIBuyBoosterWindow>("NoobHelp", OpenHelp),
    WindowSample<UIBoosterUnlockedWindow>("BoosterUnlocked", OpenUnlocked),
    {"boosters/Pieces", ShowPieces},
    WindowSample<UITaskPanelWindow>("TaskPanel", OpenGoals, 0.5),
    WindowSample<UIBaseWindow>("SelectLevel", OpenPicker),
    WindowSample<UIMatch3ToScreenWindow>("Match3ToScreen", OpenBonus),
    WindowSample<UIMatch3AliceWindow>("Match3Alice", OpenFigure),
    WindowSample("Match3StartWindow"),
};

} // namespace
} // namespace gametool
