#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

/// Shows the version, and leads to the terms, the privacy policy and the removal of the player's data.
class UIAboutPopup : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIAboutPopup>& type);

    void OpenWindow() override;
    void OnUseClick();
    void OnPolicyClick();
    void OnDeleteUserSaveClick();

private:
    Ref<engine::Text> textVersion;
};
