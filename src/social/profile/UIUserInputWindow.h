#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Asks the player for a word, such as a name, that later texts show. `callback` gets the text as its payload.
class UIUserInputWindow : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;

    void OpenPopup(PopupCallback callback, const std::string& /*prompt*/, int /*characterLimit*/,
                   const std::string& /*initialValue*/)
    {
        Pending();
        // Closed at once with nothing entered.
        if (callback)
            callback({});
    }
};
