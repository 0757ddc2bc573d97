/*
 * Turns stored idle nodes into runtime stages. Both lookups build their result through `StageOf`,
 * so a stage fetched by name carries the same name and weight as one from the full list. Empty
 * entries in `stage` are passed over.
 */
#include "cutscenes/IdleObject.h"

#include "cutscenes/ActionIdleNode.h"
#include "cutscenes/ActionStage.h"
#include "engine/reflect/Describe.h"

#include <stdexcept>

ENGINE_TYPE(IdleObject, engine::Resource);

namespace {

std::shared_ptr<ActionStage> StageOf(const ActionIdleNode& node)
{
    auto made = std::make_shared<ActionStage>();
    node.SetActions(made);
    // Set after `SetActions`, so the node's weight and name win over whatever that call leaves in
    // these two members.
    made->Weight = node.weight;
    made->Name = node.stageName;
    return made;
}

} // namespace

void IdleObject::Describe(engine::TypeBuilder<IdleObject>& type)
{
    ENGINE_FIELDS(type, cutSceneName, stage);
}

void IdleObject::GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const
{
    for (const auto& node : stage)
        if (node)
            stages.push_back(StageOf(*node));
}

std::shared_ptr<ActionStage> IdleObject::GetStageByName(const std::string& stageName) const
{
    for (const auto& node : stage)
        if (node && node->stageName == stageName)
            return StageOf(*node);
    // Reached when the list is empty or no node matches; `ActionAddActionStage` catches this, logs
    // the message and adds no stage.
    throw std::out_of_range("Idle behaviour " + Name() + " has no stage " + stageName);
}
