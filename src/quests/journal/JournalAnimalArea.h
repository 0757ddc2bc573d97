#pragma once

/// An animal area's page in the journal.
class JournalAnimalArea {
public:
    bool Unlocked() const;
};
