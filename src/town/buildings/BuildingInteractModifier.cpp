/*
 * Plays a short character scene when a building is tapped. StartInteract loads the stages of the
 * stored idle scene on each call, builds the weighted list and, if that succeeded, calls Action.
 * The go-to kind then draws a character and a stage, points the stage's walk at its own waypoint
 * and queues a duplicate of the stage on the character's AI.
 */
#include "town/buildings/BuildingInteractModifier.h"

#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "core/RandFuncs.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/IdleObject.h"
#include "cutscenes/actions/MovementActions.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>

ENGINE_TYPE(BuildingInteractModifier, Component);
ENGINE_TYPE(BuildingInteractGoToModifier, BuildingInteractModifier);

void BuildingInteractModifier::Describe(TypeBuilder<BuildingInteractModifier>& type)
{
    ENGINE_FIELDS(type, objectName);
}

bool BuildingInteractModifier::Init()
{
    stages.clear();
    const auto asset =
        AssetBundlesLoader::GetActionAsset(KelpConstants::PATH_TO_BUILDING_SCRIPTABLE_OBJECTS, objectName);
    idleObject = std::dynamic_pointer_cast<IdleObject>(asset);
    // The cast gives null both for a missing asset and for one of another type.
    if (!idleObject) {
        engine::LogError("{}/{} Transform:{}", KelpConstants::PATH_TO_BUILDING_SCRIPTABLE_OBJECTS, objectName, Name());
        return false;
    }
    idleObject->GetActionStages(stages);
    // Weights do not matter with a single stage, so it can play even at weight 0. With no stages
    // the list stays empty and the result is still true, which is why Action tests stagesByWeight.
    if (stages.size() < 2) {
        stagesByWeight = stages;
        return true;
    }
    const int total =
        std::accumulate(stages.begin(), stages.end(), 0,
                        [](int sum, const std::shared_ptr<ActionStage>& stage) { return sum + stage->Weight; });
    if (total == 0) {
        engine::LogError("The stages of {} weigh nothing", idleObject->cutSceneName);
        return false;
    }
    // Weights 1 and 3 give four entries, so the stages are drawn one and three times in four; a
    // stage of weight 0 gets no entry.
    stagesByWeight.clear();
    for (const auto& stage : stages)
        for (int i = 0; i < stage->Weight; ++i)
            stagesByWeight.push_back(stage);
    return true;
}

void BuildingInteractModifier::StartInteract()
{
    if (Init())
        Action();
}

void BuildingInteractGoToModifier::Describe(TypeBuilder<BuildingInteractGoToModifier>& type)
{
    ENGINE_FIELDS(type, pointName, directionToLook, targets);
}

void BuildingInteractGoToModifier::Action()
{
    if (targets.empty()) {
        engine::LogError("{} BuildingInteractGoToModifier \"Targets\" are empty.", Name());
        return;
    }
    const std::string& target = targets[RandFuncs::RndRange(0, static_cast<int>(targets.size()))];
    const auto character =
        GameController::HasInstance() ? GameController::Instance()->GetCharacterByName(target) : nullptr;
    if (!character || stagesByWeight.empty())
        return;
    const std::shared_ptr<ActionStage> stage =
        stagesByWeight[RandFuncs::RndRange(0, static_cast<int>(stagesByWeight.size()))];
    // The building sends the character to its own waypoint: the stage's first walk to a named point goes there.
    if (!pointName.empty()) {
        const auto walk = std::ranges::find_if(stage->ActionQueue, [](const std::shared_ptr<ActionBase>& action) {
            if (!action)
                return false;
            // typeid on a reference gives the object's real type and matches it exactly, so a
            // derived action is passed over and the static_cast below holds.
            const ActionBase& kind = *action;
            return typeid(kind) == typeid(ActionGoToNamedPoint);
        });
        if (walk != stage->ActionQueue.end()) {
            auto& named = static_cast<ActionGoToNamedPoint&>(**walk);
            named.Target = pointName;
            named.DirectionToLookAfter = directionToLook;
        }
    }
    const auto behaviour = character->CharacterAI;
    if (!behaviour)
        return;
    // The owner and weight are set, like the waypoint above, before the stage is duplicated; the
    // AI queues the duplicate, not the stage kept in the lists.
    stage->Owner = ActionStage::StageType::Character;
    stage->ActionOwner = behaviour.Get();
    stage->BaseWeight = stage->Weight;
    behaviour->AddStageToActionQueue(stage->DuplicateWithConditions(), true);
}
