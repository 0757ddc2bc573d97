/*
 * Turns the condition nodes of a stage into the live conditions of the event pack with the same
 * id, which the pack then tests to decide whether it is open. The stage queries of the interface
 * throw.
 */
#include "quests/EventPackSettings.h"

#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ActionIdleNode.h"
#include "cutscenes/ConditionNode.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "quests/QuestPack.h"

#include <algorithm>

ENGINE_TYPE(EventPackSettings, engine::Resource);

void EventPackSettings::Describe(engine::TypeBuilder<EventPackSettings>& type)
{
    ENGINE_FIELDS(type, stage);
}

void EventPackSettings::SetCondition(EventPack& pack) const
{
    // Empty entries are passed over, and the first stage with the pack's id wins.
    const auto found =
        std::ranges::find_if(stage, [&](const auto& node) { return node && node->stageName == pack.Id; });
    if (found == stage.end()) {
        engine::Log("Not found eventPack {}", pack.Id);
        return;
    }
    for (const engine::Asset<ConditionNode>& node : (*found)->condition) {
        if (!node)
            continue;
        // Conditions are appended to those the pack already has, so one call for each pack is
        // enough.
        if (auto condition = node->GetCondition())
            pack.Conditions.push_back(std::move(condition));
    }
}

void EventPackSettings::GetActionStages(std::vector<std::shared_ptr<ActionStage>>& /*stages*/) const
{
    throw engine::Error("EventPackSettings holds no stages");
}

std::shared_ptr<ActionStage> EventPackSettings::GetStageByName(const std::string& /*stageName*/) const
{
    throw engine::Error("EventPackSettings holds no stages");
}
