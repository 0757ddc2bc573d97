#pragma once

#include "cutscenes/IStagesContainer.h"
#include "engine/assets/Assets.h"

class ActionIdleNode;

/// A stored idle behaviour: the stages that a town character draws from by weight. Stored as a settings asset
/// `{"type": "IdleObject", "stage": [...]}`. The stages carry their node's weight in `Weight`; their user sets
/// `BaseWeight`.
class IdleObject : public engine::Resource, public IStagesContainer {
public:
    static void Describe(engine::TypeBuilder<IdleObject>& type);

    /// One new stage for each idle node, named and weighted.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const override;
    /// The first idle node of that name as a stage.
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) const override;

    /// Its name for the author.
    std::string cutSceneName = "idle1";
    std::vector<engine::Asset<ActionIdleNode>> stage;
};
