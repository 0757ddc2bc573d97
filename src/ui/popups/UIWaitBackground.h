#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Keeps the player from the screen while a purchase or a restore is under way.
class UIWaitBackground : public UIBaseWindow {};
