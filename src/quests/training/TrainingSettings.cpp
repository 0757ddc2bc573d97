/*
 * Registers the settings' fields for reflection; the trainings are listed as assets, so
 * TrainingItem must be complete here.
 */
#include "quests/training/TrainingSettings.h"

#include "engine/reflect/Describe.h"
#include "quests/training/TrainingItem.h"

ENGINE_TYPE(TrainingSettings, engine::Resource);

void TrainingSettings::Describe(TypeBuilder<TrainingSettings>& type)
{
    ENGINE_FIELDS(type, isOn, questIDToUnlockTraining, trainingFUEName, useDifferentGroups, trainings);
}
