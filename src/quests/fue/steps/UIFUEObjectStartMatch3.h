#pragma once

#include "quests/fue/UIFUEObject.h"

class UIGameWindow;
class UIMatch3TaskWindow;

/// Leads from the town's play button through the level's goals to its start.
class UIFUEObjectStartMatch3 : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectStartMatch3>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnStartMatch3ButtonClick();
    /// Moves on to the start button, once, by a tap or when the goals have been shown long enough.
    void OnTasksClick();
    void OnStartLevelButtonClick();

private:
    Ref<UIGameWindow> uiGameWindow;
    Ref<UIMatch3TaskWindow> uiMatch3TaskWindow;
    bool tasksClickTrigger = false;
    float tasksShowTime = 5;
};
