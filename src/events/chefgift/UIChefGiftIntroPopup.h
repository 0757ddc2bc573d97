#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Explains the chef's gift: a tick for each level that the winning streak has reached, and the level's difficulty.
class UIChefGiftIntroPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "ChefGiftIntroPopup";

    static void Describe(TypeBuilder<UIChefGiftIntroPopup>& type);

    /// The level of every such popup, at most 3.
    static void LevelTo(int level);
    static int Level() { return level; }

    /// `callback` hears of a skip.
    void SetData(PopupCallback callback);
    /// Opens the window "ChefGiftIntroPopup"; an info button's handler.
    void OpenExplainWindow();
    void CloseExplainWindow();
    void OnClickPlayButton();
    /// Also the back key. Without a callback it does nothing.
    void OnSkipButtonClick();

    using UIPopupWindow::OpenPopup;
    void OpenPopup() override;
    void OpenWindowInQueue() override;
    void TryCloseWindowByEscapeButton() override { OnSkipButtonClick(); }

    bool isAuto = false;

private:
    static inline int level = 0;

    Ref<engine::Button> PlayBtn, CloseBtn;
    std::vector<Ref<engine::Image>> tick;
    Ref<engine::Text> Description;
    std::vector<Asset<engine::Sprite>> DiffIconSp;
    Ref<engine::Image> DiffIcon;
    std::vector<Asset<engine::Sprite>> DiffTitleSp;
    std::vector<Ref<engine::Image>> DiffTitle;
    PopupCallback resultCallback;
};
