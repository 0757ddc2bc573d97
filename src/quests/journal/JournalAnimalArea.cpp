#include "quests/journal/JournalAnimalArea.h"

#include "core/Pending.h"

bool JournalAnimalArea::Unlocked() const
{
    Pending();
    return false;
}
