#pragma once

#include "core/Basics.h"

class JournalAnimalArea;

/// What the player's journal holds.
class JournalController {
public:
    /// Reads the journal from its settings file.
    void ReadXml();
    /// Whether any animal area is unlocked.
    bool UnlockAnyAnimalArea() const;
    /// Null for an unknown key.
    std::shared_ptr<JournalAnimalArea> GetAnimalArea(const std::string& key) const;
    /// Each unlocks the entry of that id, when the journal holds one, and saves.
    void UnlockStoryPhoto(const std::string& photoId);
    void UnlockJournalFriend(const std::string& friendId);
    void UnlockAnimalArea(const std::string& areaId);
};
