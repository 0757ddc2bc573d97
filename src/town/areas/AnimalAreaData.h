#pragma once

#include <string>

/// The player's state in one animal area, which has a track of levels of its own.
struct AnimalAreaData {
    bool TrySubstractCoins(int coins)
    {
        if (currentCoins < coins)
            return false;
        currentCoins -= coins;
        return true;
    }

    std::string key;
    /// The last level that was won.
    int currentLevel = 0;
    int currentCoins = 0;
};
