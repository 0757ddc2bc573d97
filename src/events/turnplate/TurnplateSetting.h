#pragma once

#include "engine/assets/Assets.h"

/// The settings of the wheel of fortune.
class TurnplateSetting : public engine::Resource {
public:
    /// The seconds from a spin to its reminder.
    int offset24 = 0;
};
