/*
 * Builds runtime stages from a cutscene's stored stage nodes. The full list leaves out empty and
 * disabled nodes, while the lookup by name leaves out just the empty ones, so a disabled stage can
 * still be fetched by its name.
 */
#include "cutscenes/QuestObject.h"

#include "cutscenes/ActionStage.h"
#include "cutscenes/ActionStageNode.h"
#include "engine/reflect/Describe.h"

#include <stdexcept>

ENGINE_TYPE(QuestObject, engine::Resource);

void QuestObject::Describe(engine::TypeBuilder<QuestObject>& type)
{
    ENGINE_FIELDS(type, cutSceneName, stage);
}

void QuestObject::GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const
{
    for (const auto& node : stage) {
        // Skipped nodes leave no gap: with nodes enabled, disabled, enabled, two stages are
        // appended and the third node's stage comes second.
        if (!node || !node->enable)
            continue;
        auto made = std::make_shared<ActionStage>();
        node->SetActions(made);
        stages.push_back(std::move(made));
    }
}

std::shared_ptr<ActionStage> QuestObject::GetStageByName(const std::string& stageName) const
{
    for (const auto& node : stage) {
        if (!node || node->stageName != stageName)
            continue;
        auto made = std::make_shared<ActionStage>();
        node->SetActions(made);
        made->Name = node->stageName;
        return made;
    }
    // An empty list ends here too, so a caller that cannot be sure of the name has to catch this.
    throw std::out_of_range("Cutscene " + Name() + " has no stage " + stageName);
}
