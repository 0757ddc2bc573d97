/*
 * Carries the trainings' state between their controller and the save, matching items to records by
 * key. Update refreshes or adds records and never removes one, so progress outlives an item that
 * the controller doesn't list. Apply writes the records back into the items that it finds.
 */
#include "player/save/sections/TrainingData.h"

#include "engine/reflect/Describe.h"
#include "quests/training/TrainingController.h"
#include "quests/training/TrainingItem.h"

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
    const auto controller = TrainingController::Instance();
    if (!controller)
        return;
    isAvailable = controller->isAvailable;
    isTrainingFUEWatched = controller->isTrainingFUEWatched;
    for (const Asset<TrainingItem>& item : controller->trainingItems) {
        // The list may have empty places, and the key can't be read from one.
        if (!item)
            continue;
        const STraining record{.key = item->key,
                               .status = item->currentStatus,
                               .progress = item->upgrade.upgrade.currentProgress,
                               .cutsceneState = item->cutsceneState};
        // With records a and b, and a controller that has a and an unlocked c, a is rewritten, b
        // stays as it was and c is added. An item that has a record is rewritten whatever its
        // status is now.
        const auto entry = std::ranges::find(trainings, item->key, &STraining::key);
        if (entry != trainings.end())
            *entry = record;
        else if (item->currentStatus == Shop::Status::unlocked)
            // An item the player has never had leaves the save alone.
            trainings.push_back(record);
    }
}

void TrainingData::Apply()
{
    const auto controller = TrainingController::Instance();
    if (!controller)
        return;
    controller->isAvailable = isAvailable;
    controller->isTrainingFUEWatched = isTrainingFUEWatched;
    const auto& items = controller->trainingItems;
    for (const STraining& entry : trainings) {
        // The null check has to come before the key is compared, as an empty place would be
        // dereferenced otherwise.
        const auto item = std::ranges::find_if(items, [&](const auto& own) { return own && own->key == entry.key; });
        // A record without an item is passed over here but stays in the list, and so is written
        // again with the next save.
        if (item == items.end())
            continue;
        (*item)->upgrade.upgrade.currentProgress = entry.progress;
        (*item)->currentStatus = entry.status;
        (*item)->cutsceneState = entry.cutsceneState;
    }
}
