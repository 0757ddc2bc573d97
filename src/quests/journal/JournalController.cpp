#include "quests/journal/JournalController.h"

#include "core/Pending.h"

void JournalController::ReadXml()
{
    Pending();
}

bool JournalController::UnlockAnyAnimalArea() const
{
    Pending();
    return false;
}

std::shared_ptr<JournalAnimalArea> JournalController::GetAnimalArea(const std::string&) const
{
    Pending();
    return nullptr;
}

void JournalController::UnlockStoryPhoto(const std::string&)
{
    Pending();
}

void JournalController::UnlockJournalFriend(const std::string&)
{
    Pending();
}

void JournalController::UnlockAnimalArea(const std::string&)
{
    Pending();
}
