#pragma once

#include "ui/windows/UISimpleWindow.h"

class UIQuestJournal;

/// What the journal windows share: a cover that swallows taps while a quest element animates, and the quest list of
/// their main page.
class UIBaseJournalWindow : public UISimpleWindow {
public:
    static void Describe(TypeBuilder<UIBaseJournalWindow>& type);

    /// Shows the cover over the window.
    void BlockInput();
    void UnlockInput();

    Ref<SceneObject> InputBlocker;
    Ref<UIQuestJournal> questJournal;
};
