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
};
