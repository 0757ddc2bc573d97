#pragma once

#include "core/Pending.h"
#include "player/SoftCurrencyType.h"
#include "ui/windows/UIPopupWindow.h"

/// The photo of a newly opened animal area with its reward, credited when the popup closes.
class UIAreaRewardPopup : public UIPopupWindow {
public:
    void SetData(const std::string& /*areaId*/, int /*rewardValue*/, SoftCurrencyType /*currencyType*/) { Pending(); }
};
