#pragma once

#include "cutscenes/IStagesContainer.h"
#include "engine/assets/Assets.h"

class ActionStageNode;

/// A stored cutscene: a list of stages that the runner plays in order. Stored as a settings asset
/// `{"type": "QuestObject", "stage": [...]}`; see the cutscene format in the docs.
class QuestObject : public engine::Resource, public IStagesContainer {
public:
    static void Describe(engine::TypeBuilder<QuestObject>& type);

    /// One new stage for each enabled stage node, unnamed.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const override;
    /// The first stage node of that name, enabled or not, as a stage of that name.
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) const override;

    /// Its name for the author.
    std::string cutSceneName = "cutscene1";
    std::vector<engine::Asset<ActionStageNode>> stage;
};
