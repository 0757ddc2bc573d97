/*
 * Fills the panel with the paused level's goals, dressed for its difficulty, and then either
 * resumes the session or gives the level up. SetData has to run before each opening, since closing
 * destroys the goal rows. Quitting takes two presses, and the active state of LoseAwardObj is what
 * remembers the first one. The second press records the loss and leads to the try-again window, or
 * out of the level when the player cannot play again.
 */
#include "match3/screens/endings/UIQuitMatch3Window.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "shop/offers/SpecialOffersController.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "ui/windows/UIMainController.h"

using namespace Match3Engine;

namespace {

void LeaveWithoutLives()
{
    const auto game = GameController::Instance();
    if (!game->IsAnyBoosterExists()) {
        // Assigned before the level is quit below, so the handler is in place by the time the
        // garden loads.
        game->OnGardenLoaded = [game] {
            if (game->SpecialOffers())
                game->SpecialOffers()->ShowRandomSpecialOffer(SpecialOfferLocation::NoLives);
        };
    }
    if (const auto popup = UIMainController::Instance()->GetWindow<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES)) {
        popup->SwitchButtonFromMapScene();
        popup->OpenWindowInQueue();
    }
    game->QuitMatch3Level();
}

} // namespace

ENGINE_TYPE(UIQuitMatch3Window, UIBaseWindow);

void UIQuitMatch3Window::Describe(TypeBuilder<UIQuitMatch3Window>& type)
{
    ENGINE_REQUIRED(type, TaskItemTemplate, TaskItemsContainer, LoseAwardObj, BackMask, fireworkDescribe, _panelSp);
    ENGINE_FIELDS(type, DiffTitle, _panelBG, DiffTitleSp);
    ENGINE_METHODS(type, ButtonPlayAction, ButtonCloseAction);
}

void UIQuitMatch3Window::SetData(const LevelEnding::Goals& goals)
{
    const int hard = LevelEnding::Difficulty();
    collectingData = goals;
    for (const auto& title : DiffTitle)
        title->SetSprite(DiffTitleSp.at(hard));
    _panelSp->SetSprite(_panelBG.at(hard));
    LevelEnding::ListGoals(TaskItemsContainer, TaskItemTemplate, goals);
}

void UIQuitMatch3Window::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    LevelEnding::ShowWallet();
    HUDController::HideHUD();
    BackMask->SetActive(false);
    // Hidden again on each opening; otherwise the first press on close would count as the second
    // and quit without a warning.
    LoseAwardObj->SetActive(false);
    fireworkDescribe->SetText(LevelEnding::LifeCostText());
}

void UIQuitMatch3Window::CloseWindow()
{
    TaskItemsContainer->DestroyChildren();
    UIBaseWindow::CloseWindow();
}

void UIQuitMatch3Window::TryCloseWindowByEscapeButton()
{
    if (IsWindowCompletelyOpen())
        ButtonCloseAction();
}

void UIQuitMatch3Window::ButtonPlayAction()
{
    if (!IsWindowVisible() || !GameController::Instance())
        return;
    SessionAssistant::main->ContinueSession();
    CloseWindow();
}

void UIQuitMatch3Window::ButtonCloseAction()
{
    if (!IsWindowVisible())
        return;
    if (!LoseAwardObj->IsActiveSelf()) {
        LoseAwardObj->SetActive(true);
        engine::TweenPlayer::RestartAll(LoseAwardObj);
        BackMask->SetActive(true);
        return;
    }
    CloseWindow();
    // Comes before CanPlayAgain, so that the answer takes in whatever the loss has changed.
    LevelEnding::Lose(LevelEnding::Exit::Quit);
    if (!LevelEnding::CanPlayAgain())
        return LeaveWithoutLives();
    // CloseWindow has destroyed the rows but not collectingData, so the goals can still be passed
    // on.
    LevelEnding::OpenTryAgain(collectingData);
    AudioAssistant::SwitchMusicPlayPause(false);
}
