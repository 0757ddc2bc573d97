#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// The stage of the story's dialogues.
class UICharacterDialogueWindow : public UIBaseWindow {
public:
    void OpenCutScene() { Pending(); }

    Ref<SceneObject> skipButton;
};
