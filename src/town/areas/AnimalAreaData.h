#pragma once

#include <string>

/// The player's state in one animal area, which has a track of levels of its own.
struct AnimalAreaData {
    std::string key;
    /// The last level that was won.
    int currentLevel = 0;
};
