/*
 * Turns a named town character, halts its movement and ends the step, all within one Start call,
 * so there is no Update to wait for. StopNode carries the stored values and copies them into a new
 * ActionStop for each request.
 */
#include "cutscenes/actions/ActionStop.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(StopNode, ActionNode);
static const NodeGroupAttribute group = NodeGroupAttribute::File<StopNode>(NodeGroupAttribute::GroupConstants::MOVE);

void StopNode::Describe(engine::TypeBuilder<StopNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, DirectionToLookAfter, Immediate);
}

std::shared_ptr<ActionBase> StopNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionStop>();
    action->CharacterName = CharacterName;
    action->DirectionToLookAfter = DirectionToLookAfter;
    action->immediate = Immediate;
    return action;
}

void ActionStop::Start()
{
    ActionBase::Start();
    // Must come before the lookup, which uses the name that may be filled in here.
    FillCharacterName(CharacterName);
    const auto game = GameController::Instance();
    const Ref<BaseCharacter> character = game ? game->GetCharacterByName(CharacterName) : nullptr;
    if (character && character->MovementController) {
        _characterMoveController = character->MovementController;
        if (immediate)
            _characterMoveController->SetDirectionImmediate(DirectionToLookAfter);
        else
            _characterMoveController->SetDirection(DirectionToLookAfter);
        _characterMoveController->ForceStop();
    }
    // Also reached when the game, the character or its movement controller is missing, so an
    // unknown name cannot hold up the cutscene.
    Finish();
}
