#pragma once

#include "core/MonoSingleton.h"
#include "quests/training/TrainingItem.h"

class TrainingSettings;

/// The trainings of the town's animals: every item of the settings "TrainingSettings" with the state the save gives
/// it, whether the player has training at all, and which item's level was started last.
class TrainingController : public MonoSingleton<TrainingController> {
public:
    using Items = std::vector<Asset<TrainingItem>>;

    static void Describe(TypeBuilder<TrainingController>& type);

    /// Takes the settings and adds the items it does not have yet.
    void Init() override;

    /// The items of one species, in the settings' order.
    Items GetTrainingItems(Training::AnimalType animalType) const;

    // The first item with the key gets the status; a key of no item changes nothing.

    void SetTrainingItemStatus(const std::string& key, Shop::Status status);
    void UnlockTrainingItem(const std::string& key) { SetTrainingItemStatus(key, Shop::Status::unlocked); }

    /// Each item's conditions decide whether the journal shows it.
    void CheckItemsConditions();

    /// Whether the player has training and an open item of the species, named in any letter case; false for a name
    /// that is no species.
    bool IsTrainingAvailable(const std::string& animalType) const;
    bool IsTrainingAvailable(Training::AnimalType animalType) const;
    bool IsAnyTrainingAvailable() const;
    /// True also without items.
    bool IsAllTrainingFinished() const;

    /// Counts the level just played for the item whose level was started last, when it is of that item's track.
    void TryIncreaseCurrentTrainingItemProgress();
    /// The item whose level was started last; empty before any.
    const Asset<TrainingItem>& CurrentTrainingItem() const { return currentTrainingItem; }
    /// Remembers the controller's own copy of that item.
    void SetCurrentTrainingItem(const TrainingItem& item);

    const Asset<TrainingSettings>& Settings() const { return settings; }
    std::string TrainingFUEName() const;

    static constexpr char SettingsName[] = "TrainingSettings";

    /// The player has training (saved).
    bool isAvailable = false;
    /// The build has training: the settings' switch.
    bool isOn = false;
    /// The training tutorial is done (saved).
    bool isTrainingFUEWatched = false;
    /// The items of the settings, in order. Empty entries are passed over.
    Items trainingItems;

private:
    void InitSettings();
    void InitItems();

    Asset<TrainingSettings> settings;
    Asset<TrainingItem> currentTrainingItem;
};
