/*
 * Holds the trainings and answers questions about them. Init loads the settings and fills
 * trainingItems from them, and the other methods work on that list. The changing status is kept in
 * each item's currentStatus, which starts as the item's own status and is later set by key or from
 * the item's conditions. One item can be the current one, and completed levels count towards its
 * upgrade.
 */
#include "quests/training/TrainingController.h"

#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"
#include "match3/level/LevelLoadController.h"
#include "quests/training/TrainingItem.h"
#include "quests/training/TrainingSettings.h"

#include <cctype>

ENGINE_TYPE(TrainingController, Component);

void TrainingController::Describe(TypeBuilder<TrainingController>& type)
{
    ENGINE_FIELDS(type, isAvailable, isOn, isTrainingFUEWatched);
}

void TrainingController::Init()
{
    MonoSingleton::Init();
    // Settings come first, since InitItems takes its list from them and does nothing without them.
    InitSettings();
    InitItems();
}

void TrainingController::InitSettings()
{
    settings = AssetBundlesLoader::GetTrainingSettings("", SettingsName);
    if (!settings) {
        engine::LogWarning("Training has no settings {}", SettingsName);
        return;
    }
    // Reached only with settings; when they are missing, isOn keeps the value it had.
    isOn = settings->isOn;
}

void TrainingController::InitItems()
{
    if (!settings)
        return;
    for (const Asset<TrainingItem>& item : settings->trainings) {
        // An item listed twice is taken once, so lookups do not return it double. Running this
        // again also leaves the status of items already taken untouched.
        if (!item || std::ranges::find(trainingItems, item) != trainingItems.end())
            continue;
        item->currentStatus = item->status;
        trainingItems.push_back(item);
    }
}

// The result shares the items with the controller, so a change to one of them is seen on both
// sides.
TrainingController::Items TrainingController::GetTrainingItems(Training::AnimalType animalType) const
{
    Items found;
    std::ranges::copy_if(trainingItems, std::back_inserter(found),
                         [&](const Asset<TrainingItem>& item) { return item && item->animalType == animalType; });
    return found;
}

// Changes the first item with this key. An unknown key changes nothing.
void TrainingController::SetTrainingItemStatus(const std::string& key, Shop::Status status)
{
    const auto found = std::ranges::find_if(trainingItems, [&](const auto& item) { return item && item->key == key; });
    if (found != trainingItems.end())
        (*found)->currentStatus = status;
}

void TrainingController::CheckItemsConditions()
{
    for (const Asset<TrainingItem>& item : trainingItems) {
        if (!item)
            continue;
        for (const Asset<ConditionNode>& node : item->conditions) {
            // An empty entry or a node that yields no condition has no say.
            const auto condition = node ? node->GetCondition() : nullptr;
            if (!condition)
                continue;
            // The condition is updated before its state is read, so the status reflects the
            // present. An item without any usable condition never gets here and keeps its status.
            condition->Update();
            item->currentStatus = condition->GetState() ? Shop::Status::unlocked : Shop::Status::locked;
        }
    }
}

bool TrainingController::IsTrainingAvailable(const std::string& animalType) const
{
    // The enumerators are spelled in lower case, so "Tigers" becomes "tigers" and finds its
    // species. A word that names none gives false.
    std::string lower = animalType;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto species = engine::ParseEnum<Training::AnimalType>(lower);
    return species && IsTrainingAvailable(*species);
}

bool TrainingController::IsTrainingAvailable(Training::AnimalType animalType) const
{
    // The general switch comes first: while isAvailable is off, no item is looked at and the
    // answer is false.
    return isAvailable && std::ranges::any_of(trainingItems, [&](const Asset<TrainingItem>& item) {
               return item && item->animalType == animalType && item->Available();
           });
}

bool TrainingController::IsAnyTrainingAvailable() const
{
    return isAvailable &&
           std::ranges::any_of(trainingItems, [](const auto& item) { return item && item->Available(); });
}

bool TrainingController::IsAllTrainingFinished() const
{
    // True for an empty list as well, for example when the settings failed to load. Empty entries
    // do not hold the answer back.
    return std::ranges::all_of(trainingItems, [](const auto& item) { return !item || item->Finished(); });
}

void TrainingController::TryIncreaseCurrentTrainingItemProgress()
{
    if (currentTrainingItem)
        currentTrainingItem->upgrade.upgrade.TryIncreaseProgressByLevelComplete(
            Match3Engine::LevelLoadController::Match3Type, Match3Engine::LevelLoadController::LevelKey, nullptr);
}

void TrainingController::SetCurrentTrainingItem(const TrainingItem& item)
{
    // Compares addresses, not keys, so a copy of an item does not match. For an item that is not
    // in the list the current one stays as it was.
    const auto found = std::ranges::find_if(trainingItems, [&](const auto& own) { return own.get() == &item; });
    if (found != trainingItems.end())
        currentTrainingItem = *found;
}

std::string TrainingController::TrainingFUEName() const
{
    // Without settings the name is empty, so callers need no check for a missing asset.
    return settings ? settings->trainingFUEName : std::string();
}
