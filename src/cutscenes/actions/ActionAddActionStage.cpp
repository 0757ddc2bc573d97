/*
 * Gives a town character an extra stage, read by name from a stored asset. `Start` does all the
 * work in one call: it finds the character, builds the stage, hands it to the character's AI and
 * finishes.
 */
#include "cutscenes/actions/ActionAddActionStage.h"

#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/IStagesContainer.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"

#include <exception>

ENGINE_TYPE(AddActionStageNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<AddActionStageNode>(NodeGroupAttribute::GroupConstants::CHARACTER);

void AddActionStageNode::Describe(engine::TypeBuilder<AddActionStageNode>& type)
{
    ENGINE_FIELDS(type, characterName, idleObject, stage, reset);
}

void ActionAddActionStage::Start()
{
    ActionBase::Start();
    AddActionStage();
    // Reached also when the character, the asset or the stage is not found, so whoever waits for
    // this action goes on.
    Finish();
}

void ActionAddActionStage::AddActionStage()
{
    // Must come before the lookup, which uses the name that this call leaves in the member.
    FillCharacterName(characterName);
    const auto game = GameController::Instance();
    character = game ? game->GetCharacterByName(characterName) : nullptr;
    if (!character)
        return;
    actionStage = ReadActionStageFromAsset(idleObject, stage);
    if (actionStage && character->CharacterAI)
        character->CharacterAI->AddStageToActionQueue(actionStage, reset);
}

// Reads the member `character` for the stage's owner, so `AddActionStage` sets that first. A
// missing asset gives null without a log line.
std::shared_ptr<ActionStage> ActionAddActionStage::ReadActionStageFromAsset(const std::string& idleObjectName,
                                                                            const std::string& stageName)
{
    const Asset<IStagesContainer> container =
        AssetBundlesLoader::GetActionAsset(ACTION_SCRIPTABLE_PATH, idleObjectName);
    if (!container)
        return nullptr;
    try {
        auto found = container->GetStageByName(stageName);
        found->Owner = ActionStage::StageType::Character;
        found->ActionOwner = character ? character->CharacterAI.Get() : nullptr;
        // A zero weight becomes a base weight of 1, while a weight of 5 stays 5.
        found->BaseWeight = found->Weight != 0 ? found->Weight : 1;
        return found;
    } catch (const std::exception& failure) {
        engine::Log("{}", failure.what());
        return nullptr;
    }
}
