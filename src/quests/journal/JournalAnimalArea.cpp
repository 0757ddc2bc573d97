/*
 * Builds the text keys of an area from its id: "Lake" gives "AnimalArea.Lake.Name" and
 * "AnimalArea.Lake.Desc". The unavailable name is shared by every area.
 */
#include "quests/journal/JournalAnimalArea.h"

#include "content/localization/Language.h"

#include <fmt/core.h>

std::string JournalAnimalArea::LocalizedName() const
{
    return Language::Get(fmt::format("AnimalArea.{}.Name", Id));
}

std::string JournalAnimalArea::UnavailableName()
{
    return Language::Get("AnimalArea.Unavailable.Name");
}

std::string JournalAnimalArea::LocalizedDescription() const
{
    return Language::Get(fmt::format("AnimalArea.{}.Desc", Id));
}
