#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// Takes a picture of the screen and offers to share it.
class UIShareWindow : public UIBaseWindow {
public:
    void SetData(const std::string& /*title*/, const std::string& /*subject*/, const std::string& /*body*/,
                 const std::string& /*imagePath*/)
    {
        Pending();
    }

    /// Just before the picture is taken.
    Event<> onCaptureScreenShot;
};
