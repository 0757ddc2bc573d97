#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UISimpleWindow.h"

class UIMatch3TaskElement;

/// A plain way into the player's level: its number and a play button.
class UIMatch3StartWindow : public UISimpleWindow {
public:
    static void Describe(TypeBuilder<UIMatch3StartWindow>& type);

    void OpenWindow() override;
    void OnButtonPlayClick();
    void AddTaskElement();

protected:
    void CreateWindow() override;

private:
    Ref<SceneObject> TasksListContainer;
    Ref<UIMatch3TaskElement> TaskElevent;
    Ref<engine::Text> MatchLevelCountText;
    Ref<engine::Button> ButtonPlay;
};
