#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

class Quest;

/// Offers to finish a quest's build timer at once, for coins.
class UISpeedUpPopup : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;

    /// Shows the quest's remaining time and price.
    void OpenPopup(PopupCallback callback, std::shared_ptr<Quest> /*targetQuest*/)
    {
        Pending();
        if (callback)
            callback({});
    }
};
