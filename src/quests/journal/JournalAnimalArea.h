#pragma once

#include <string>

/// An animal area's page in the journal.
class JournalAnimalArea {
public:
    std::string Id;
    bool Unlocked = false;
    std::string UnlockedSprite;
    std::string LockedSprite;
    /// Written by the journal's area list: the quests of the area's pack, and how many of them are done.
    int MaxLevels = 0;
    int CurrentLevel = 0;

    const std::string& CurrentSpriteName() const { return Unlocked ? UnlockedSprite : LockedSprite; }
    std::string LocalizedName() const;
    static std::string UnavailableName();
    std::string LocalizedDescription() const;
};
