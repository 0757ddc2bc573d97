#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

enum class BoosterType;

/// Sells three of a booster.
class UIBuyBoosterWindow : public UIPopupWindow {
public:
    void SetData(const std::string& /*scene*/, const std::string& /*button*/, BoosterType, int /*price*/) { Pending(); }
};
