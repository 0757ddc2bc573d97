#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// The stage of the story's dialogues.
class UICharacterDialogueWindow : public UIBaseWindow {
public:
    void OpenCutScene() { Pending(); }
    /// Shows the button that goes on; a tap calls `callback` once.
    void ShowAcceptButton(std::function<void()> callback)
    {
        Pending();
        // The dialogue is not there to be tapped, so nobody waits for the tap.
        if (callback)
            callback();
    }

    /// The next dialogue opens over the first opened debris.
    static inline bool showFlag = false;

    Ref<SceneObject> skipButton;
};
