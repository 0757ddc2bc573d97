#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// The wheel of prizes for a level that has run out of moves.
class UITurnplateWindow : public UIBaseWindow {
public:
    void SetData(int /*wheel*/, int /*step*/, Action /*onClose*/) { Pending(); }
    /// The result of the stop button's video.
    void ButtonAdvertisementActionCallback(bool /*success*/) { Pending(); }
};
