#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UICollectTaskDescInfo;
class UIUpdater;

/// A banner that announces a level's goals and lets them jump into the HUD. When it has gone, the level's entry goes
/// on.
class UITaskPanelWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UITaskPanelWindow>& type);

    /// `desc` is the count of each goal id; without it the rows stay.
    void SetData(const std::optional<engine::OrderedMap<int, int>>& desc);
    void OpenWindow() override;
    void TryCloseWindowByEscapeButton() override { isTapped = true; }
    void OnTapAction() { isTapped = true; }
    void OnStartCountDown();
    void OnTaskPanelDisappearComplete();
    void SetDiffImages(int hard);
    void TargetItemJump();
    void CheckAd() {}

    bool isTapped = false;

private:
    Routine JumpRoutine();

    std::vector<Ref<UICollectTaskDescInfo>> uICollectTask;
    Ref<SceneObject> LevelTasks, TaskInfoTemplate, watchAdContainer, fxOnWatchBtn, closeButton;
    Ref<engine::Image> panelBgSp, DiffBgOnAdsContainerSp;
    /// By difficulty.
    std::vector<Asset<engine::Sprite>> panelBgSprite, DiffBgOnAdsContainerSprite;
    Ref<engine::Text> countdownText;
    Ref<UIUpdater> countdownTimer;
    float waitTime = 0;
};
