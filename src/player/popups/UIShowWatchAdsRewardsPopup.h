#pragma once

#include "core/Pending.h"
#include "shop/ads/PlayType.h"
#include "ui/windows/UIPopupWindow.h"

/// Grants the rewards of a placement whose video was watched.
class UIShowWatchAdsRewardsPopup : public UIPopupWindow {
public:
    void SetData(PlayType, int /*count*/, bool /*isInHud*/, Action callback)
    {
        Pending();
        if (callback)
            callback();
    }
};
