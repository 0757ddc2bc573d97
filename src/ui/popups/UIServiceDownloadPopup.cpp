/*
 * Polls a progress function each frame and shows the result as a percentage and a bar.
 */
#include "ui/popups/UIServiceDownloadPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

ENGINE_TYPE(UIServiceDownloadPopup, UIServicePopup);

void UIServiceDownloadPopup::Describe(TypeBuilder<UIServiceDownloadPopup>& type)
{
    ENGINE_REQUIRED(type, progress, progressSlider, progressText);
}

void UIServiceDownloadPopup::SetProgress(std::function<float()> getProgressAction)
{
    progress->SetActive(true);
    GetProgressAction = std::move(getProgressAction);
}

void UIServiceDownloadPopup::CloseWindow()
{
    UIServicePopup::CloseWindow();
    // Dropping the function stops the polling and frees what it captured.
    GetProgressAction = nullptr;
}

void UIServiceDownloadPopup::UpdateText()
{
    if (!GetProgressAction)
        return;
    const float share = GetProgressAction();
    // The cast cuts off the fraction: 0.876 shows 87%, and 100% needs a full share.
    progressText->SetText(fmt::format("{}%", static_cast<int>(share * 100)));
    progressSlider->SetValue(share);
}
