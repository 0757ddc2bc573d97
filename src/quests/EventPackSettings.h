#pragma once

#include "cutscenes/IStagesContainer.h"
#include "engine/assets/Assets.h"

class ActionIdleNode;
class EventPack;

/// The conditions under which the event packs of the story open: one stage for each pack, named by the pack's id.
class EventPackSettings : public engine::Resource, public IStagesContainer {
public:
    static void Describe(engine::TypeBuilder<EventPackSettings>& type);

    /// Gives the pack the conditions of the stage of its id; a pack without one has none and is always open.
    void SetCondition(EventPack& pack) const;

    /// The settings hold conditions only: asking them for stages is an error.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const override;
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) const override;

    std::vector<engine::Asset<ActionIdleNode>> stage;
};
