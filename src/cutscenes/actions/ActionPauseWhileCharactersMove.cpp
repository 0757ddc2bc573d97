/*
 * Holds the cutscene while any of the named characters walks. `Start` turns the names into
 * characters once, and each `Update` looks at all of them afresh, so one that sets off again while
 * the step still waits is waited for too. The step ends in an `Update`, not in `Start`, even when
 * nobody is moving.
 */
#include "cutscenes/actions/ActionPauseWhileCharactersMove.h"

#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(PauseWhileCharactersMoveNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<PauseWhileCharactersMoveNode>(NodeGroupAttribute::GroupConstants::MOVE);

void PauseWhileCharactersMoveNode::Describe(engine::TypeBuilder<PauseWhileCharactersMoveNode>& type)
{
    ENGINE_FIELDS(type, CharactersNames);
}

std::shared_ptr<ActionBase>
PauseWhileCharactersMoveNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionPauseWhileCharactersMove>();
    // This node is a plain `ActionNode`, so its list is copied by hand; a new field needs a line
    // here as well as in `Describe`.
    action->CharactersNames = CharactersNames;
    return action;
}

void ActionPauseWhileCharactersMove::Start()
{
    ActionBase::Start();
    const auto game = GameController::Instance();
    // Without a game the list stays empty, and the first `Update` finds nobody walking and
    // finishes.
    if (!game)
        return;
    // A name that is not in the town is not waited for.
    for (const std::string& name : CharactersNames)
        if (const Ref<BaseCharacter> character = game->GetCharacterByName(name))
            _characters.push_back(character);
}

// One walker is enough to keep waiting: with three names of which one is unknown, two characters
// are held, and if the first stands and the second walks, the loop returns at the second. A
// reference that is empty is passed over.
void ActionPauseWhileCharactersMove::Update()
{
    // A character without a walker, or whose walker was halted, stands still.
    for (const Ref<BaseCharacter>& character : _characters)
        if (character && character->MovementController && character->MovementController->IsWalking())
            return;
    Finish();
}

void ActionPauseWhileCharactersMove::Finish()
{
    ActionBase::Finish();
    engine::LogWarning("All Chars finish move");
}

bool ActionPauseWhileCharactersMove::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                             const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Items("charactersNames", CharactersNames).LogUnknown();
    return ReadXmlFields(subtree, stage, reader, false);
}
