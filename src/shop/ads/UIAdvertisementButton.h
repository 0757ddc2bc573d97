#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// Plays the rewarded video of its placement.
class UIAdvertisementButton : public Component {
public:
    /// `onNoVideo` comes when there is none to show.
    void OnShowButtonClick(const std::string& /*placement*/, Action onNoVideo)
    {
        Pending();
        onNoVideo();
    }
};
