/*
 * Places, removes, turns and dresses town characters for cutscenes, looking each one up by name
 * through the game controller. Most actions do their work inside `Start` and end there, and repeat
 * the same work method when skipped; the one with a box stays open until the box opens or
 * disappears. A newly placed character is first created, then taken over from its own AI, and then
 * put in the storage cache, while a change of skin is recorded separately. A missing game,
 * character or storage makes the step do less, but the action still ends.
 */
#include "cutscenes/actions/CharacterActions.h"

#include "content/references/AssetDataBase.h"
#include "core/InvokeHelper.h"
#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "cutscenes/actions/SpawnBox.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "quests/Quest.h"
#include "quests/QuestSystem.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(AddCharacterNode, ActionNode);
ENGINE_TYPE(AddCharacterWithBoxNode, ActionNode);
ENGINE_TYPE(RemoveCharacterNode, ActionNode);
ENGINE_TYPE(SetDirectionNode, ActionNode);
ENGINE_TYPE(CharacterChangeSkinNode, ActionNode);
ENGINE_TYPE(SetSkinByQuestNode, ActionNode);

namespace {

const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<AddCharacterNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<AddCharacterWithBoxNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<RemoveCharacterNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<SetDirectionNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<CharacterChangeSkinNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<SetSkinByQuestNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
};

// Null when there is no game or it knows no such character; callers have to test for both at once.
Ref<BaseCharacter> FindCharacter(const std::string& name)
{
    const Ref<GameController> game = GameController::Instance();
    return game ? game->GetCharacterByName(name) : nullptr;
}

/// Puts the character of that template in place with its idle life on, and gives back the one of `characterName`.
Ref<BaseCharacter> PlaceCharacter(const std::string& prefabName, const std::string& characterName, Vec3 position)
{
    const Ref<GameController> game = GameController::Instance();
    if (!game)
        return nullptr;
    // The template and the character can have different names: with prefab "cat_winter" and name
    // "cat", the first is created and the second is looked up. The template must therefore yield a
    // character known by `characterName`, or the caller gets null and does nothing more with it.
    // An empty prefab name uses the character's name for both.
    const std::string& templateName = prefabName.empty() ? characterName : prefabName;
    game->CreateCharacterInScene(templateName, position, Vec3(0), true);
    return game->GetCharacterByName(characterName);
}

/// The character stands under the cutscene's control until an idle action lets it go.
void TakeOver(const Ref<BaseCharacter>& character)
{
    // A character without an AI is left entirely as it is, its waypoints included.
    if (!character->CharacterAI)
        return;
    // Creation has just switched the idle life on, so this pause has to come after
    // `PlaceCharacter`.
    character->CharacterAI->Pause(true);
    if (character->MovementController)
        character->MovementController->SetIgnoreWaypoints(true);
}

// Does nothing when no storage exists, so cutscenes also run without one.
void Record(const Ref<BaseCharacter>& character)
{
    if (StorageController::HasInstance())
        StorageController::Instance()->AddCharactersInCache(character);
}

/// The dress goes with the character's record, so that it comes back after a restart.
void RecordSkin(const Ref<BaseCharacter>& character)
{
    if (StorageController::HasInstance())
        StorageController::Instance()->RecordCharacterSkin(character);
}

} // namespace

void AddCharacterNode::Describe(engine::TypeBuilder<AddCharacterNode>& type)
{
    ENGINE_FIELDS(type, characterPrefabName, characterName, positionx, positiony, positionUp, applyStartDirection,
                  startDirection, immediate);
}

// Copied by hand because three numbers become one vector; a field added to `Describe` reaches the
// action only if it is copied here too.
std::shared_ptr<ActionBase> AddCharacterNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionAddCharacter>();
    action->characterPrefabName = characterPrefabName;
    action->characterName = characterName;
    // `positiony` is depth and `positionUp` is height: positionx 2, positiony 5 and positionUp 1
    // give (2, 1, 5).
    action->characterPosition = Vec3(positionx, positionUp, positiony);
    action->applyStartDirection = applyStartDirection;
    action->startDirection = startDirection;
    action->immediate = immediate;
    return action;
}

void AddCharacterWithBoxNode::Describe(engine::TypeBuilder<AddCharacterWithBoxNode>& type)
{
    ENGINE_FIELDS(type, characterPrefabName, boxName, characterName, direction, positionx, positiony, positionUp);
}

std::shared_ptr<ActionBase>
AddCharacterWithBoxNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionAddCharacterWithBox>();
    action->characterPrefabName = characterPrefabName;
    action->characterName = characterName;
    action->characterPosition = Vec3(positionx, positionUp, positiony);
    action->direction = direction;
    action->boxName = boxName;
    return action;
}

void RemoveCharacterNode::Describe(engine::TypeBuilder<RemoveCharacterNode>& type)
{
    ENGINE_FIELDS(type, characterName);
}

void SetDirectionNode::Describe(engine::TypeBuilder<SetDirectionNode>& type)
{
    ENGINE_FIELDS(type, characterName, direction, immediate);
}

void CharacterChangeSkinNode::Describe(engine::TypeBuilder<CharacterChangeSkinNode>& type)
{
    ENGINE_FIELDS(type, characterName, skinName);
}

void SetSkinByQuestNode::Describe(engine::TypeBuilder<SetSkinByQuestNode>& type)
{
    ENGINE_FIELDS(type, skinDatas);
}

// Placing

void ActionAddCharacter::Start()
{
    ActionBase::Start();
    AddCharacter();
    Finish();
}

void ActionAddCharacter::ForceFinish()
{
    ActionBase::ForceFinish();
    AddCharacter();
}

void ActionAddCharacter::AddCharacter()
{
    const Ref<BaseCharacter> character = PlaceCharacter(characterPrefabName, characterName, characterPosition);
    if (!character)
        return;
    // Without `applyStartDirection` the character keeps the direction it was created with.
    if (applyStartDirection && character->MovementController) {
        if (immediate)
            character->MovementController->SetDirectionImmediate(startDirection);
        else
            character->MovementController->SetDirection(startDirection);
    }
    // From here the order is fixed: the record is made last, when the character is already turned
    // and under the cutscene's control.
    TakeOver(character);
    Record(character);
}

// There is no `Finish` here: `AddCharacter` makes that call, either at once when there is no box
// or later when the box opens.
void ActionAddCharacterWithBox::Start()
{
    ActionBase::Start();
    AddBox();
}

void ActionAddCharacterWithBox::AddBox()
{
    const Ref<GameController> game = GameController::Instance();
    const Asset<CharacterAssetDataBase>& templates =
        game ? game->CharactersDataBase() : Asset<CharacterAssetDataBase>{};
    // An empty `boxName`, a missing database and an unknown template all give null, and all mean
    // that the character comes without a box.
    const Ref<SceneObject> source = templates && !boxName.empty() ? templates->GetAsset(boxName) : nullptr;
    if (!source) {
        // Nothing to wait for: the character steps in at once.
        AddCharacter();
        return;
    }
    const Ref<SceneObject> box = engine::Instantiate(source);
    box->SetWorldPosition(characterPosition);
    // A direction of -1 leaves the box with the rotation of its template; other values become an
    // angle about the vertical axis.
    if (direction != -1)
        box->SetWorldRotation(engine::RotationFromEuler({0, MovementController::GetAngleFromDirection(direction), 0}));
    spawnBox = box->GetComponent<SpawnBox>();
    // Without this component nothing would ever announce the opening, so the character is placed
    // now.
    if (!spawnBox) {
        AddCharacter();
        return;
    }
    // Tells a box that has gone away from one that never existed, since `spawnBox` is null in both
    // cases; `Update` relies on the difference.
    boxMade = true;
    // The box holds the action until it opens: a stage that has ended the action early and let it go still gets its
    // character.
    spawnBox->OnComplete.Add(this, [self = std::static_pointer_cast<ActionAddCharacterWithBox>(shared_from_this())] {
        self->AddCharacter();
    });
}

void ActionAddCharacterWithBox::Update()
{
    // Its clip may destroy it without ever opening, or the town may take it away: nothing would call the character.
    if (boxMade && !spawnBox && !placed) {
        engine::LogWarning("ActionAddCharacterWithBox: box {} went away before it opened; {} steps in at once", boxName,
                           characterName);
        AddCharacter();
    }
}

// The single way to place the character, reached from the opening box, from `Update`, from a skip
// and from the cases without a box.
void ActionAddCharacterWithBox::AddCharacter()
{
    // Unbinding also drops the shared pointer that the handler holds, so the box no longer keeps
    // this action alive.
    if (spawnBox)
        spawnBox->OnComplete.RemoveAll(this);
    // The first call reads false and goes on; later ones read true and leave before placing or
    // finishing. If a skip places the character, a later call changes nothing.
    if (std::exchange(placed, true))
        return;
    if (const Ref<BaseCharacter> character = PlaceCharacter(characterPrefabName, characterName, characterPosition)) {
        TakeOver(character);
        if (character->MovementController)
            character->MovementController->SetDirectionImmediate(direction);
        Record(character);
    }
    // Reached even when no character could be placed, so that the stage does not wait for one that
    // will not come.
    Finish();
}

void ActionAddCharacterWithBox::ForceFinish()
{
    ActionBase::ForceFinish();
    // A character that has stepped out of its box is not placed again; one that a plain end left waiting is placed now.
    AddCharacter();
}

// Removing, turning, dressing

void ActionRemoveCharacter::Start()
{
    ActionBase::Start();
    RemoveCharacter();
    Finish();
}

// `Start` removes at once, but a skip puts the removal off to the end of the frame, after what
// other skipped actions do directly in that frame.
void ActionRemoveCharacter::ForceFinish()
{
    ActionBase::ForceFinish();
    // Held weakly, so the queued call does not prolong the action's life; it does its work only if
    // the action still exists by then.
    std::weak_ptr<ActionBase> self = weak_from_this();
    InvokeHelper::Invoke(
        [self] {
            if (const auto action = std::static_pointer_cast<ActionRemoveCharacter>(self.lock()))
                action->RemoveCharacter();
        },
        engine::EndOfFrame());
}

void ActionRemoveCharacter::RemoveCharacter()
{
    FillCharacterName(characterName);
    if (const Ref<GameController> game = GameController::Instance())
        game->RemoveCharacterFromScene(characterName);
}

void ActionSetDirection::Start()
{
    ActionBase::Start();
    RotateCharacter();
    Finish();
}

void ActionSetDirection::ForceFinish()
{
    ActionBase::ForceFinish();
    RotateCharacter();
}

void ActionSetDirection::RotateCharacter()
{
    const Ref<BaseCharacter> character = FindCharacter(characterName);
    // A missing character is only logged; `Start` goes on to finish, so the cutscene does not
    // stall.
    if (!character) {
        engine::LogWarning("Not find character for set directions:{}", characterName);
        return;
    }
    if (!character->MovementController)
        return;
    // `immediate` chooses between setting the direction in one go and leaving the turn to the
    // movement controller.
    if (immediate)
        character->MovementController->SetDirectionImmediate(direction);
    else
        character->MovementController->SetDirection(direction);
}

void ActionChangeCharacterSkin::Start()
{
    ActionBase::Start();
    Finish();
}

// The skin change sits in `Finish`, so `Start` gets it by finishing. It runs before the base class
// ends the action, the reverse of the order in the placing actions.
void ActionChangeCharacterSkin::Finish()
{
    ChangeSkin();
    ActionBase::Finish();
}

void ActionChangeCharacterSkin::ForceFinish()
{
    ChangeSkin();
    ActionBase::ForceFinish();
}

void ActionChangeCharacterSkin::ChangeSkin()
{
    const Ref<BaseCharacter> character = FindCharacter(characterName);
    if (!character)
        return;
    // The storage call receives only the character and no skin name, so the new skin has to be on
    // before it is recorded.
    character->SetSkin(skinName);
    RecordSkin(character);
}

void ActionSetSkinByQuests::Start()
{
    ActionBase::Start();
    const auto quests = QuestSystem::HasInstance() ? QuestSystem::Instance() : nullptr;
    // Rows are applied in order, and a row counts only if its character is found and its quest is
    // complete. When two rows name the same character and both quests are complete, the later
    // row's skin is the one that stays.
    for (const SkinQuestData& row : skinDatas) {
        const Ref<BaseCharacter> character = FindCharacter(row.characterName);
        // Without a quest system this is null for every row, so no skin changes and the action
        // just finishes.
        const std::shared_ptr<Quest> quest = quests ? quests->GetQuestByName(row.questId) : nullptr;
        if (character && quest && quest->Status == Quest::State::Complete) {
            character->SetSkin(row.skinName);
            RecordSkin(character);
        }
    }
    Finish();
}

void ActionSetSkinByQuests::ForceFinish()
{
    ActionBase::ForceFinish();
    // All the work is in `Start`, so a skip runs it whole, including its closing `Finish`. Running
    // it twice puts on the same skins again as long as the quests have not changed.
    Start();
}

bool ActionAddCharacter::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                 const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // As in the stored node, "positiony" is depth and goes to z, while "positionUp" is the height
    // and goes to y. An XML step names no direction here.
    reader.Field("charactername", characterName)
        .Field("characterprefabname", characterPrefabName)
        .Field("positionx", characterPosition.x)
        .Field("positiony", characterPosition.z)
        .Field("positionUp", characterPosition.y);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionRemoveCharacter::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                    const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("charactername", characterName);
    return ReadXmlFields(subtree, stage, reader, false);
}

bool ActionSetDirection::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                 const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The name comes from the attribute "character" here, not "charactername" as in the add and
    // remove steps.
    reader.Field("character", characterName).Field("direction", direction);
    return ReadXmlFields(subtree, stage, reader, false);
}
