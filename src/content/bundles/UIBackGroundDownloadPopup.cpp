/*
 * Shows the state of the town's bundle loader in a popup and starts its download on request.
 * Nothing is pushed to the popup: Update reads the loader each time and sets the bar, the texts
 * and the buttons from it. The isOpen flag, set on opening and cleared on closing, decides which
 * progress is shown.
 */
#include "content/bundles/UIBackGroundDownloadPopup.h"

#include "content/bundles/BackGroundBundlesLoader.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

ENGINE_TYPE(UIBackGroundDownloadPopup, UIPopupWindow);

namespace {

/// Progress above this shows as done.
constexpr float NearlyDone = 0.99f;

// GameController and its loader must both exist, since the results are dereferenced unchecked.
// Update comes here even while the popup is closed.
const BackGroundBundlesLoader& TownLoader()
{
    return *GameController::Instance()->backGroundBundlesLoader();
}

} // namespace

void UIBackGroundDownloadPopup::Describe(TypeBuilder<UIBackGroundDownloadPopup>& type)
{
    ENGINE_REQUIRED(type, BtnStart, BtnPause, BtnClose, progressbar, progressText, progressTotalProgress,
                    progressSubProgress);
    ENGINE_METHODS(type, OnBtnStartClick, OnBtnPauseClick);
}

void UIBackGroundDownloadPopup::OpenPopup(bool forceDownload)
{
    OpenPopup();
    BtnClose->SetActive(!forceDownload);
}

void UIBackGroundDownloadPopup::OpenPopup()
{
    UIPopupWindow::OpenPopup();
    isOpen = true;
    UpdateButtonState(TownLoader().InLoadingBundles());
}

void UIBackGroundDownloadPopup::CloseWindow()
{
    UIPopupWindow::CloseWindow();
    isOpen = false;
}

void UIBackGroundDownloadPopup::Update()
{
    // Waiting means open with no run in progress, which shows zero and the start button. A closed
    // popup counts as full progress.
    const bool waiting = isOpen && !TownLoader().InLoadingBundles();
    OnProgressValueChanged(!isOpen ? 1 : waiting ? 0 : TownLoader().GetProgressValue());
    UpdateButtonState(!waiting);
}

void UIBackGroundDownloadPopup::OnProgressValueChanged(float progress)
{
    const bool done = progress > NearlyDone;
    const int64_t total = TownLoader().GetBundlesTotalSize();
    // Multiplied as double because a float cannot hold large byte counts exactly. Half of 200
    // bytes gives 100, while progress of 0.995 already shows the whole total, so the text does not
    // stop just short of it.
    const int64_t received = done ? total : static_cast<int64_t>(double(progress) * total);
    progressbar->SetValue(progress);
    progressText->SetText(ToString(progress, "00%"));
    progressTotalProgress->SetText(UIAnimationAssistant::CountSize(received) + "/" +
                                   UIAnimationAssistant::CountSize(total));
    progressSubProgress->SetText(fmt::format("{}/{}", done ? totalcount : 0, totalcount));
}

void UIBackGroundDownloadPopup::OnBtnStartClick()
{
    UpdateButtonState(true);
    GameController::Instance()->StartBackgroundBundlesLoad();
}

void UIBackGroundDownloadPopup::UpdateButtonState(bool loading)
{
    BtnStart->SetActive(!loading);
    BtnPause->SetActive(loading);
}
