#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Knows which episode of the map a level opens.
class UIEpisodePopup : public UIPopupWindow {
public:
    bool IsNewEpisodeUnlocked(int /*level*/)
    {
        Pending();
        return false;
    }
    void TryUpdateEpisodeImage() { Pending(); }
};
