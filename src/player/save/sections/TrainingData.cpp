#include "player/save/sections/TrainingData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

void TrainingData::STraining::Describe(engine::TypeBuilder<STraining>& type)
{
    ENGINE_FIELDS(type, key, status, progress, cutsceneState);
}

void TrainingData::Describe(engine::TypeBuilder<TrainingData>& type)
{
    ENGINE_FIELDS(type, isAvailable, isTrainingFUEWatched, trainings);
}

void TrainingData::Update()
{
    Pending();
}

void TrainingData::Apply()
{
    Pending();
}
