/*
 * Sends the player from a cutscene into a match-3 level, either by loading a given level directly
 * or by opening the level window. Both actions subscribe to the game's `OnMatch3Completed` when
 * they begin and unsubscribe when they end, normally or by force. They differ in what ends them:
 * the direct one needs a win, while the window one accepts any result and also ends when the
 * window is left without playing.
 */
#include "cutscenes/actions/ActionStartMatch3.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "match3/level/LevelLoadController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(StartMatch3Node, ActionNode);
ENGINE_TYPE(OpenMatch3WindowNode, ActionNode);
static const NodeGroupAttribute startGroup =
    NodeGroupAttribute::File<StartMatch3Node>(NodeGroupAttribute::GroupConstants::MATCH3);
static const NodeGroupAttribute windowGroup =
    NodeGroupAttribute::File<OpenMatch3WindowNode>(NodeGroupAttribute::GroupConstants::MATCH3);

void StartMatch3Node::Describe(engine::TypeBuilder<StartMatch3Node>& type)
{
    ENGINE_FIELDS(type, Match3Type, Match3Key, Level);
}

void OpenMatch3WindowNode::Describe(engine::TypeBuilder<OpenMatch3WindowNode>& /*type*/) {}

void ActionStartMatch3::Start()
{
    ActionBase::Start();
    StartMatch3();
}

void ActionStartMatch3::StartMatch3()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game)
        return;
    // The event is given a bare `this`, so each way of ending has to remove the handler before the
    // action goes away.
    game->OnMatch3Completed.Add(this, &ActionStartMatch3::OnMatch3Completed);
    // The level is passed through static fields of the loader, so they must be set before
    // `LoadMatch3` is called.
    Match3Engine::LevelLoadController::Match3Type = Match3Type;
    Match3Engine::LevelLoadController::LevelKey = Match3Key;
    Match3Engine::LevelLoadController::CurrentLevel = Level;
    if (SceneLoader::HasInstance())
        SceneLoader::Instance()->LoadMatch3();
    game->OnResetBottomMenuAndCloseAllTabs();
    game->HideGameUIHud();
}

void ActionStartMatch3::OnMatch3Completed(bool win)
{
    // A loss leaves the step running and subscribed, so a later win still ends it.
    if (win)
        Finish();
}

void ActionStartMatch3::Finish()
{
    ActionBase::Finish();
    if (const Ref<GameController> game = GameController::Instance())
        game->OnMatch3Completed.Remove(this, &ActionStartMatch3::OnMatch3Completed);
}

void ActionStartMatch3::ForceFinish()
{
    // A started level is under way or was lost; the cutscene no longer waits for it.
    if (ForceFinishWasWaiting())
        StartMatch3();
    else if (const Ref<GameController> game = GameController::Instance())
        game->OnMatch3Completed.Remove(this, &ActionStartMatch3::OnMatch3Completed);
}

void ActionOpenMatch3Window::Start()
{
    ActionBase::Start();
    StartMatch3();
}

void ActionOpenMatch3Window::StartMatch3()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game)
        return;
    // Reset on each opening, so a closed state seen earlier does not count towards the two
    // sightings that `Update` needs.
    sawClosed = false;
    game->OnOpenMatch3TaskWindow();
    game->OnMatch3Completed.Add(this, &ActionOpenMatch3Window::OnMatch3Completed);
}

void ActionOpenMatch3Window::Update()
{
    // The window's Play starts the level in the frame after the window has closed, so a window seen closed twice
    // with no level under way was left without playing.
    const auto task = UIMainController::HasInstance()
                          ? UIMainController::Instance()->GetWindow(UIConstants::WINDOW_MATCH3TASK)
                          : Ref<UIBaseWindow>();
    // A missing window, or no window controller at all, counts as closed.
    const bool closed = !task || task->IsWindowCompletelyClosed();
    // Closed in frame 1 only sets `sawClosed`. If Play was pressed, frame 2 finds a level under
    // way and the step keeps waiting for its result; if not, frame 2 finishes the step. A frame
    // with the window open sets `sawClosed` back to false and the count starts anew.
    if (closed && sawClosed && !SceneLoader::IsInLevel())
        return Finish();
    sawClosed = closed;
}

void ActionOpenMatch3Window::OnMatch3Completed(bool /*win*/)
{
    // Win or loss, one played level is enough here, unlike in `ActionStartMatch3`.
    Finish();
}

void ActionOpenMatch3Window::Finish()
{
    ActionBase::Finish();
    if (const Ref<GameController> game = GameController::Instance())
        game->OnMatch3Completed.Remove(this, &ActionOpenMatch3Window::OnMatch3Completed);
}

void ActionOpenMatch3Window::ForceFinish()
{
    // A step not yet begun still opens the window; one already begun only stops listening for the
    // result.
    if (ForceFinishWasWaiting())
        StartMatch3();
    else if (const Ref<GameController> game = GameController::Instance())
        game->OnMatch3Completed.Remove(this, &ActionOpenMatch3Window::OnMatch3Completed);
}
