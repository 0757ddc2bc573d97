#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Shows the id that was copied, and closes by itself.
class UICopyIDPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UICopyIDPopup>& type);

    void OpenWindow() override;

private:
    Routine CloseLater();

    float timeToClose = 0;
    Ref<engine::Text> text;
};
