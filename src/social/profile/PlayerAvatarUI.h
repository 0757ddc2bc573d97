#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// A player's picture in its frame.
class PlayerAvatarUI : public Component {
public:
    /// Makes it show the Facebook picture.
    void SetFBGetImageFlag(bool /*flag*/) { Pending(); }
};
