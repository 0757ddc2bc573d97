#pragma once

#include <memory>
#include <string>

class AnimalAreaPack;
class JournalAnimalArea;

/// The player's state in one animal area, which has quests and a track of levels of its own.
struct AnimalAreaData {
    /// False, and nothing spent, when the area has fewer coins.
    bool TrySubstractCoins(int coins)
    {
        if (currentCoins < coins)
            return false;
        currentCoins -= coins;
        return true;
    }

    std::string key;
    int currentCoins = 0;
    /// The last level that was won.
    int currentLevel = 0;
    int maxLevel = 0;
    std::shared_ptr<AnimalAreaPack> questPack;
    std::shared_ptr<JournalAnimalArea> journalAnimalArea;
};
