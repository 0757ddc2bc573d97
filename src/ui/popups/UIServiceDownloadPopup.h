#pragma once

#include "ui/popups/UIServicePopup.h"

/// A service popup that follows a download with a bar.
class UIServiceDownloadPopup : public UIServicePopup {
public:
    static void Describe(TypeBuilder<UIServiceDownloadPopup>& type);

    /// The function gives 0 to 1, and is asked each frame until the popup closes.
    void SetProgress(std::function<float()> getProgressAction);
    void CloseWindow() override;

    void Update() override { UpdateText(); }

private:
    void UpdateText();

    std::function<float()> GetProgressAction;
    Ref<SceneObject> progress;
    Ref<engine::Slider> progressSlider;
    Ref<engine::Text> progressText;
};
