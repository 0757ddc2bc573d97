/*
 * Gathers the steps and texts that the screens at the end of a level share. It keeps no state of
 * its own and works on the loaded level, the session and the player's hearts as they are at the
 * time of the call. `Lose` settles a lost match, `OpenTryAgain` offers the next try, and
 * `ListGoals` fills a container with the goals.
 */
#include "match3/screens/endings/LevelEnding.h"

#include "analytics/Match3AnalyiticsController.h"
#include "content/localization/Language.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace Match3Engine;

namespace LevelEnding {

int Difficulty()
{
    return LevelMapAssistant::getkvLevelBalanceLevelDiffcult(LevelLoadController::GetCurrentLevelNum());
}

bool CanPlayAgain()
{
    // Needs a living `GameController`, unlike `CostsLife`, which takes a missing one to mean that
    // a life is lost.
    const auto game = GameController::Instance();
    return game->GetHearts() > 0 || game->IsInfiniteLives();
}

bool CostsLife()
{
    const auto game = GameController::Instance();
    return !game || !game->IsInfiniteLives();
}

std::string LifeCostText()
{
    return Language::Get(CostsLife() ? "LevelQuitWindow.LoseWithoutActivity" : "LevelQuitWindow.KeepLives", "Match3");
}

bool IsNumberedTrack()
{
    return LevelLoadController::Match3Type == Match3Type::Default ||
           LevelLoadController::Match3Type == Match3Type::Additional;
}

void Lose(Exit exit)
{
    // The match is reported before the session ends and the heart is taken. `CostsLife` isn't
    // asked, so sparing the heart during infinite lives is left to `TrySubstractHeart`.
    Match3AnalyiticsController::EndMatch3(false, static_cast<int>(exit));
    SessionAssistant::main->EndSession(false, false);
    GameController::Instance()->TrySubstractHeart();
}

void OpenTryAgain(const Goals& goals)
{
    const auto window =
        UIMainController::Instance()->GetWindow<UITryLevelAgainWindow>(UIConstants::WINDOW_TRY_LEVEL_AGAIN);
    // The window gets its level and goals before it opens, so that it doesn't appear with those of
    // an earlier level.
    window->SetData(LevelLoadController::loadedLevelNum, false);
    window->SetCollect(goals);
    window->OpenWindow();
}

void RestoreMusic()
{
    AudioAssistant::SwitchMusicPlayPause(HUDController::GetMusicMute());
}

void ShowWallet()
{
    if (const auto hud = HUDController::Instance())
        hud->ShowCoinPanel();
}

void ListGoals(Ref<SceneObject> container, Ref<SceneObject> row, const Goals& goals,
               const std::function<void(UICollectTaskInfo&, const CollectingTask&)>& show)
{
    // Clears the rows of an earlier call, which would otherwise pile up. `row` mustn't be a child
    // of `container`, as it is copied only after this.
    container->DestroyChildren();
    for (const TaskPtr& goal : goals) {
        // A goal with a negative target gets no row.
        if (goal->TargetId() < 0)
            continue;
        const auto info = engine::Instantiate(row, container)->GetComponent<UICollectTaskInfo>();
        info->SetTaskPanelFontDiff(Difficulty());
        info->SetIcon(goal->TargetId());
        // Comes last, so `show` finds the font and icon set and may still change them.
        show(*info, *goal);
    }
}

void ListGoals(Ref<SceneObject> container, Ref<SceneObject> row, const Goals& goals)
{
    ListGoals(container, row, goals, [](UICollectTaskInfo& info, const CollectingTask& goal) {
        // Collecting can exceed the goal: 12 out of 10 is shown as 10 out of 10.
        info.SetTwoData(std::min(goal.Collected(), goal.Need()), goal.Need());
    });
}

} // namespace LevelEnding
