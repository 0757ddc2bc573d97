/*
 * Declares the part of the save that holds two flags about the trainings and a list of them, where
 * each entry carries its own key, shop status, progress and cutscene state.
 */
#pragma once

#include "player/save/BaseData.h"
#include "quests/training/CutsceneState.h"
#include "town/shop/ShopStatus.h"

/// The save's record of the animals' trainings.
class TrainingData : public BaseData {
public:
    struct STraining {
        static void Describe(engine::TypeBuilder<STraining>& type);

        std::string key;
        Shop::Status status{};
        int progress = 0;
        CutsceneState cutsceneState{};
    };

    static void Describe(engine::TypeBuilder<TrainingData>& type);

    void Update() override;
    void Apply() override;

    bool isAvailable = false;
    bool isTrainingFUEWatched = false;
    std::vector<STraining> trainings;
};
