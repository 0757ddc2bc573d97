#pragma once

#include "ui/windows/UIPopupWindow.h"

class MailInfo;
class UIMailObject;

/// Shows a letter of the story in the view that the letter's kind names.
class UIMailPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIMailPopup>& type);

    void OpenWindow() override;
    /// Brings the town's coins counter up to date and notes the build that the player has seen.
    void CloseWindow() override;
    /// A letter with gifts is closed only by its button, which grants them.
    void TryCloseWindowByEscapeButton() override;

    /// Set by the opener.
    Asset<MailInfo> origin;
    Ref<SceneObject> window_base;
    Ref<UIMailObject> source;
};
