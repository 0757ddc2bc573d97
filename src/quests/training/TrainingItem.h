#pragma once

#include "core/Basics.h"
#include "quests/training/AnimalType.h"
#include "quests/training/CutsceneState.h"
#include "town/shop/ShopStatus.h"
#include "town/upgrades/UpgradableItemWithPrice.h"

#include <optional>

class ConditionNode;

/// One training of an animal: a short run of levels of its own side track, or steps bought with currency, and a
/// cutscene when all are done. Its state lives on the asset: the controller sets it from the settings and the save.
class TrainingItem : public engine::Resource {
public:
    static void Describe(TypeBuilder<TrainingItem>& type);

    /// Once all steps are done: plays the closing cutscene the first time and records that it played.
    virtual void PlayCutSceneAction();
    /// Plays the closing cutscene again, once it has played.
    virtual void PlayForceCutSceneAction();
    /// Opens the task window of the next level while steps are missing.
    virtual void PlayAction();
    /// Pays for the next step while there is one and the player has the price.
    virtual void BuyAction();

    /// The price of the next step; none once every priced step is done.
    std::optional<Price> GetCurrentPrice() const;
    /// Whether the settings open it and its cutscene has not played.
    bool Available() const { return status != Shop::Status::locked && !Finished(); }
    bool Finished() const { return cutsceneState == CutsceneState::Finished; }

    /// The row's picture, made from `iconPrefab`; empty when it has none.
    Ref<SceneObject> GetIconPrefab() const;
    /// Its name and its description in the player's language.
    std::string LocalizedName() const;
    std::string LocalizedDescription() const;

    /// Also the start of its text keys.
    std::string key;
    std::string animalName;
    Training::AnimalType animalType = Training::AnimalType::tigers;
    /// The status the settings give it.
    Shop::Status status = Shop::Status::locked;
    /// Among the training cutscenes.
    std::string cutsceneName;
    /// The template of its icon among the common resources.
    std::string iconPrefab;
    UpgradableItemWithPrice upgrade;
    /// What opens it in the journal; the last one decides.
    std::vector<Asset<ConditionNode>> conditions;
    /// The status during play.
    Shop::Status currentStatus = Shop::Status::locked;
    CutsceneState cutsceneState = CutsceneState::NotOpen;

private:
    /// Puts the closing cutscene in the queue, in place of what it holds, and starts the queue.
    void StartCutscene() const;
};
