#pragma once

#include "ui/windows/UIPopupWindow.h"

class MailInfo;

/// Shows a letter of the story.
class UIMailPopup : public UIPopupWindow {
public:
    Asset<MailInfo> origin;
};
