/*
 * Shows the goal rows of a level, makes them jump shortly after opening, and can run a countdown
 * on a video offer. SetData should come before OpenWindow, because JumpRoutine animates the rows
 * it has collected. Once the panel has disappeared, OnTaskPanelDisappearComplete hands control to
 * the HUD.
 */
#include "match3/screens/entry/UITaskPanelWindow.h"

#include "core/DateTimeUtils.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskDescInfo.h"
#include "ui/widgets/UIUpdater.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr float ShowTime = 1.6f;
constexpr float JumpDelay = 0.2f;
constexpr int OfferSeconds = 3;

// The seconds are followed by a fixed, smaller zero, so 3 reads as 3.0; the decimal never counts.
std::string CountdownText(int seconds)
{
    return fmt::format("<size=100%>{}.<size=80%>0<size=100%>", seconds);
}

} // namespace

ENGINE_TYPE(UITaskPanelWindow, UIBaseWindow);

void UITaskPanelWindow::Describe(TypeBuilder<UITaskPanelWindow>& type)
{
    ENGINE_REQUIRED(type, LevelTasks, TaskInfoTemplate, watchAdContainer, fxOnWatchBtn, closeButton, panelBgSp,
                    DiffBgOnAdsContainerSp, countdownText, countdownTimer);
    ENGINE_FIELDS(type, panelBgSprite, DiffBgOnAdsContainerSprite);
    ENGINE_METHODS(type, OnTapAction, OnStartCountDown, OnTaskPanelDisappearComplete);
}

void UITaskPanelWindow::SetData(const std::optional<OrderedMap<int, int>>& desc)
{
    const int difficulty = LevelMapAssistant::getkvLevelBalanceLevelDiffcult(LevelLoadController::GetCurrentLevelNum());
    // Only a new goal list rebuilds the rows and forgets an earlier tap. Without one, both stay
    // and just the look and the offer are reset.
    if (desc) {
        uICollectTask.clear();
        isTapped = false;
        LevelTasks->DestroyChildren();
        for (const auto& [id, count] : *desc) {
            const auto row = Instantiate(TaskInfoTemplate, LevelTasks)->GetComponent<UICollectTaskDescInfo>();
            row->SetIcon(id);
            row->SetData(id, count, difficulty);
            uICollectTask.push_back(row);
        }
    }
    SetDiffImages(difficulty);
    watchAdContainer->SetActive(false);
    fxOnWatchBtn->SetActive(false);
    waitTime = ShowTime;
}

void UITaskPanelWindow::SetDiffImages(int hard)
{
    panelBgSp->SetSprite(panelBgSprite.at(hard));
    DiffBgOnAdsContainerSp->SetSprite(DiffBgOnAdsContainerSprite.at(hard));
}

void UITaskPanelWindow::OpenWindow()
{
    Log("0924.22 ShowTaskPanelPhase OpenWindow");
    UIBaseWindow::OpenWindow();
    // The close button stays hidden until JumpRoutine has set the rows jumping, 0.2 seconds later.
    closeButton->SetActive(false);
    StartRoutine(JumpRoutine());
    VideoOffer::ReportPageView(nameId);
    Log("UITaskPanelWindow waitTime:{}", waitTime);
}

Routine UITaskPanelWindow::JumpRoutine()
{
    co_await Seconds(JumpDelay);
    TargetItemJump();
    closeButton->SetActive(true);
}

void UITaskPanelWindow::TargetItemJump()
{
    // The row's position is passed along, so each row can tell its place in the jump.
    for (int i = 0; i < std::ssize(uICollectTask); ++i)
        uICollectTask[i]->PlayJumpAnimation(i);
}

void UITaskPanelWindow::OnStartCountDown()
{
    // SetData hides the offer, so the countdown runs only if the container has been shown since.
    if (!watchAdContainer->IsActiveSelf())
        return;
    countdownText->SetText(CountdownText(OfferSeconds));
    countdownText->GetComponent<ClipPlayer>()->Play("Tick");
    // Ends a countdown still running before a new one begins.
    countdownTimer->StopUpdater();
    countdownTimer->StartUpdater(
        [this, end = DateTimeUtils::GetCurrentLocalTime() + OfferSeconds] {
            // Remaining time is worked out from the clock rather than counted down. With an end at
            // 103, time 101 leaves 2 and turns on the button effect, 103 still shows 0, and 104
            // gives -1, which puts the text back to 3 and stops the timer.
            const int left = end - DateTimeUtils::GetCurrentLocalTime();
            countdownText->SetText(CountdownText(left < 0 ? OfferSeconds : left));
            if (left == OfferSeconds - 1)
                fxOnWatchBtn->SetActive(true);
            if (left < 0)
                countdownTimer->StopUpdater();
        },
        1);
}

void UITaskPanelWindow::OnTaskPanelDisappearComplete()
{
    Log("UITaskPanelWindow 20190913-- OnTaskPanelDisappearComplete");
    if (const auto hud = HUDController::Instance())
        hud->FUEHowToPlayPhase();
}
