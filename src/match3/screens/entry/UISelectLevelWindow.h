#pragma once

#include "ui/windows/UIBaseWindow.h"

/// For developers: a button for each level, which plays it in the place of the running one.
class UISelectLevelWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UISelectLevelWindow>& type);

    void OpenWindow() override;
    void StartLevel(int levelNum);

    int LevelsCount = 0;

private:
    Routine ListLevels();

    Ref<SceneObject> LevelButtonTemplate, ChildsContainer;
};
