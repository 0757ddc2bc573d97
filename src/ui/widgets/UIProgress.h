#pragma once

#include "core/Basics.h"

/// Something that shows how far the player has come.
class UIProgress : public Component {
public:
    virtual void SetData(int maxValue, int needValue, int oldValue, bool needAnimation) = 0;
};
