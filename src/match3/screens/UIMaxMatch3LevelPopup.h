#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Tells the player that there is no further level to play, or why the next one is not open yet.
class UIMaxMatch3LevelPopup : public UIPopupWindow {
public:
    ENGINE_NESTED_ENUM(BlockProgressType, Level, Quest);

    static void Describe(TypeBuilder<UIMaxMatch3LevelPopup>& type);

    /// With the text of `blockType`.
    void OpenWindow() override;
    /// With the text of that key.
    void OpenWindow(const std::string& text);
    void CloseWindow() override;
    /// It runs once, on closing.
    void SetCallback(Action action) { callback = std::move(action); }

    void RateUsAction();
    void FollowButtonAction();
    void OnClickRandLevelButton();

    BlockProgressType blockType = BlockProgressType::Level;

private:
    Action callback;
    Ref<engine::Text> mainLabel;
};
