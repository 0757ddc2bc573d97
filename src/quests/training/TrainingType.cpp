/*
 * Builds text keys for the tabs; the species' enum name is part of its key, so renaming one
 * changes the lookup.
 */
#include "quests/training/TrainingType.h"

#include "content/localization/Language.h"

std::string TrainingType::LocalizedAnimalTypeName() const
{
    return Language::Get("AnimalArea." + engine::EnumName(animalType) + ".Name");
}

std::string TrainingType::UnavailableAnimalTypeName()
{
    return Language::Get("AnimalArea.UnavailableName.Name");
}
