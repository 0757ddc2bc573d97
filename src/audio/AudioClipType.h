#pragma once

#include "engine/base/Enum.h"

/// The standard sounds of windows and buttons.
ENGINE_ENUM(AudioClipType, Custom, DefaultButton, DefaultClick, DefaultCloseButton, DefaultWindowOpen,
            DefaultWindowClose, None, TouchCoin, Reward, TreasureChest);
