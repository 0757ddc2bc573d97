#include "town/buildings/BuildingInteractModifier.h"

#include "core/RandFuncs.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"

ENGINE_TYPE(BuildingInteractModifier, Component);
ENGINE_TYPE(BuildingInteractGoToModifier, BuildingInteractModifier);

void BuildingInteractModifier::Describe(TypeBuilder<BuildingInteractModifier>& type)
{
    ENGINE_FIELDS(type, objectName);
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
    if (!character)
        return;
    // The stage goes to the character's queue of actions, which its idle behaviour runs.
    Pending();
}
