/*
 * Sends town characters walking during a cutscene: to a ground point, to a named waypoint, to one
 * drawn at random, or several characters at once. A node or the XML fills an action, whose Start
 * finds the character by name and gives its movement controller a target. ActionWalk holds the
 * shared steps: the lookup, the check for arrival and the optional halt when the action ends. A
 * walker that stays on one spot too long is treated as arrived, so that a blocked path cannot hold
 * the cutscene forever. The walk that deletes its character differs: it finishes at once and
 * leaves the walk to go on.
 */
#include "cutscenes/actions/MovementActions.h"

#include "core/InvokeHelper.h"
#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(GoToNode, ActionNode);
ENGINE_TYPE(GoToPointNode, GoToNode);
ENGINE_TYPE(GoToAndDeleteNode, GoToNode);
ENGINE_TYPE(GoToNamedPointNode, ActionNode);
ENGINE_TYPE(GoToRandomNamedPointNode, ActionNode);
ENGINE_TYPE(GoToRandomPointNode, ActionNode);
ENGINE_TYPE(GoToCharactersNode, ActionNode);

namespace {

const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<GoToNode>(NodeGroupAttribute::GroupConstants::MOVE),
    NodeGroupAttribute::File<GoToPointNode>(NodeGroupAttribute::GroupConstants::MOVE),
    NodeGroupAttribute::File<GoToAndDeleteNode>(NodeGroupAttribute::GroupConstants::MOVE),
    NodeGroupAttribute::File<GoToNamedPointNode>(NodeGroupAttribute::GroupConstants::MOVE),
    NodeGroupAttribute::File<GoToRandomNamedPointNode>(NodeGroupAttribute::GroupConstants::MOVE),
    NodeGroupAttribute::File<GoToRandomPointNode>(NodeGroupAttribute::GroupConstants::MOVE),
    NodeGroupAttribute::File<GoToCharactersNode>(NodeGroupAttribute::GroupConstants::MOVE),
};

/// Draws for a point other than the last one give up after this many tries and take the last draw.
constexpr int MaxNamedPointDraws = 32;

/// The entry at `index`, or `fallback` past the end.
int DirectionAt(const std::vector<int>& directions, size_t index, int fallback)
{
    return index < directions.size() ? directions[index] : fallback;
}

} // namespace

void GoToCharacterData::Describe(engine::TypeBuilder<GoToCharacterData>& type)
{
    ENGINE_FIELDS(type, CharacterName, DirectionToLookAfter, x, y, Speed);
}

void GoToNode::Describe(engine::TypeBuilder<GoToNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, DirectionToLookAfter, x, y, Speed, Time);
}

std::shared_ptr<ActionBase> GoToNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    // This walk makes the character if it is not in town; the one built by GoToPointNode from the
    // same fields gives up instead.
    return MakeWalk<ActionGoTo>();
}

// Adds nothing of its own: the fields are those of GoToNode, named as its base in ENGINE_TYPE.
void GoToPointNode::Describe(engine::TypeBuilder<GoToPointNode>& /*type*/) {}

std::shared_ptr<ActionBase> GoToPointNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    return MakeWalk<ActionGoToPoint>();
}

void GoToAndDeleteNode::Describe(engine::TypeBuilder<GoToAndDeleteNode>& /*type*/) {}

std::shared_ptr<ActionBase> GoToAndDeleteNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    // Only the name and the speed: the walk keeps the facing.
    const auto action = ActionNode::Make<ActionGoToAndDelete>();
    action->CharacterName = CharacterName;
    action->Speed = Speed;
    // The stored y is a ground coordinate and becomes z, with the height at 0: x 3 and y 7 give
    // (3, 0, 7).
    action->Target = Vec3(x, 0, y);
    return action;
}

void GoToNamedPointNode::Describe(engine::TypeBuilder<GoToNamedPointNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, DirectionToLookAfter, pointName, Speed, Time);
}

std::shared_ptr<ActionBase> GoToNamedPointNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionGoToNamedPoint>();
    action->Target = pointName;
    // The point's name is stored as pointName but the action calls it Target, so it is assigned
    // here by hand.
    return action;
}

void GoToRandomNamedPointNode::Describe(engine::TypeBuilder<GoToRandomNamedPointNode>& type)
{
    // An entry of directions belongs to the point at the same index; DirectionAt covers points
    // that have none.
    ENGINE_FIELDS(type, CharacterName, DirectionToLookAfter, directions, points, Speed, Time);
}

void GoToRandomPointNode::Describe(engine::TypeBuilder<GoToRandomPointNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, DirectionToLookAfter, directions, points, Speed, Time);
}

void GoToCharactersNode::Describe(engine::TypeBuilder<GoToCharactersNode>& type)
{
    ENGINE_FIELDS(type, characterDatas);
}

// The shared steps

Ref<BaseCharacter> ActionWalk::FindCharacter()
{
    // The name goes through FillCharacterName before the lookup. Callers that use CharacterName
    // afterwards, to create the character or to log it, therefore see the same name that was
    // looked up.
    FillCharacterName(CharacterName);
    const Ref<GameController> game = GameController::Instance();
    return game ? game->GetCharacterByName(CharacterName) : nullptr;
}

// On false the action has already been finished, so the caller must return at once and neither
// touch the controller nor call Finish again.
bool ActionWalk::TakeWalker()
{
    const Ref<BaseCharacter> character = FindCharacter();
    _characterMoveController = character ? character->MovementController : nullptr;
    if (!_characterMoveController)
        Finish();
    return static_cast<bool>(_characterMoveController);
}

void ActionWalk::Finish()
{
    // The walker is halted before the base class ends the action. The flag here is separate from
    // the one for a forced end, so an action can let its walker go on in one case and stop it in
    // the other.
    if (haltOnFinish)
        StopWalker();
    ActionBase::Finish();
}

void ActionWalk::ForceFinish()
{
    if (haltOnForceFinish)
        StopWalker();
    ActionBase::ForceFinish();
}

// Tells whether a walker has been on one spot for StuckWalkSeconds. The first call only notes the
// place and the time and returns false, and any change of position restarts the count. Noted at 10
// s and unchanged at 12 s, the walker has stood for 2 s. It has to be asked every frame, since a
// movement between two calls that ends on the same spot goes unnoticed.
bool StandingWatch::StandsStill(Vec3 position)
{
    const double now = engine::Time::Now();
    if (!last || *last != position) {
        last = position;
        since = now;
        return false;
    }
    return now - since >= StuckWalkSeconds;
}

void ActionWalk::FinishOnArrival()
{
    // No controller and a controller at rest both count as arrived, so an action whose walk never
    // began ends here too.
    if (!_characterMoveController || !_characterMoveController->IsMoving) {
        Finish();
        return;
    }
    if (standing.StandsStill(_characterMoveController->WorldPosition())) {
        // The walker still reports that it is moving at this point; whether it is actually stopped
        // depends on haltOnFinish, read in Finish.
        engine::LogWarning("Walk of {} ends: it has stood still on its way for {} s", CharacterName,
                           StandingWatch::StuckWalkSeconds);
        Finish();
    }
}

void ActionWalk::StopWalker()
{
    if (_characterMoveController)
        _characterMoveController->Stop();
}

// To a ground point

void ActionGoTo::Start()
{
    ActionBase::Start();
    Ref<BaseCharacter> character = FindCharacter();
    // A missing character is made with Target as its place, so it appears at the destination
    // instead of walking in. Without a game controller it stays null and the action ends below.
    if (!character)
        if (const Ref<GameController> game = GameController::Instance())
            character = game->CreateCharacterInScene(CharacterName, CharacterName, Target, Vec3(0), true);
    if (!character) {
        Finish();
        return;
    }
    _characterMoveController = character->MovementController;
    if (_characterMoveController)
        _characterMoveController->MoveToTarget(Target, Speed, DirectionToLookAfter, false);
}

void ActionGoToPoint::Start()
{
    ActionBase::Start();
    // Unlike ActionGoTo, a character that is not in town is not created; TakeWalker has then
    // finished the action.
    if (!TakeWalker())
        return;
    _characterMoveController->MoveToTarget(Target, Speed, DirectionToLookAfter, false);
}

void ActionGoToAndDelete::Start()
{
    ActionBase::Start();
    // The lookup is written out because the character itself is needed below, and because
    // TakeWalker would finish the action for a missing walker, with the Finish at the end coming
    // on top.
    const Ref<BaseCharacter> character = FindCharacter();
    _characterMoveController = character ? character->MovementController : nullptr;
    if (_characterMoveController) {
        // The -1 asks for no particular facing at the end. This is the one walk here that passes
        // true as the last argument.
        _characterMoveController->MoveToTarget(Target, Speed, -1, true);
        // The controller is used without a test because the character was found through it just
        // above.
        GameController::Instance()->RemoveCharacterFromCache(character);
    }
    // The action does not wait for the walk: the cutscene goes on while the character is still
    // leaving.
    Finish();
}

void ActionGoToAndDelete::ForceFinish()
{
    // A forced end halts the walker regardless of haltOnForceFinish, because this method calls the
    // base class directly and bypasses ActionWalk.
    StopWalker();
    // The delayed call holds the action only weakly, so it does not prolong its life; if the
    // action is gone by the end of the frame, DestroyObject is not run. The action must be owned
    // by a shared pointer for this to work.
    std::weak_ptr<ActionBase> self = weak_from_this();
    InvokeHelper::Invoke(
        [self] {
            if (const auto action = std::static_pointer_cast<ActionGoToAndDelete>(self.lock()))
                action->DestroyObject();
        },
        engine::EndOfFrame());
    ActionBase::ForceFinish();
}

void ActionGoToAndDelete::DestroyObject()
{
    // This runs after the frame in which it was requested, so the game controller is fetched and
    // tested again. The character is removed by name, not through the controller kept from Start.
    if (const Ref<GameController> game = GameController::Instance())
        game->RemoveCharacterFromScene(CharacterName);
}

// To a named waypoint

void ActionGoToNamedPoint::Start()
{
    ActionBase::Start();
    if (!TakeWalker())
        return;
    _characterMoveController->MoveToTarget(Target, Speed, DirectionToLookAfter, false);
}

// To a drawn point

void ActionGoToRandomNamedPoint::Start()
{
    ActionBase::Start();
    if (!TakeWalker())
        return;
    // An empty list would leave nothing to draw from and no valid index, so the action ends before
    // the draw.
    if (points.empty()) {
        Finish();
        return;
    }
    const int count = static_cast<int>(points.size());
    // The result is used directly as an index, so the upper bound must be exclusive. This draw
    // counts as the first of 32, leaving at most 31 redraws. The cap matters for lists with
    // repeated names: with two entries both named like the last target, no redraw could ever
    // differ.
    int index = engine::Random::Range(0, count);
    // Never the point it was last sent to, while there is another to go to.
    for (int draw = 1; count > 1 && draw < MaxNamedPointDraws &&
                       points[static_cast<size_t>(index)] == _characterMoveController->GetLastTargetPointName();
         ++draw)
        index = engine::Random::Range(0, count);
    Target = points[static_cast<size_t>(index)];
    // A point without a direction gets -1 here, whatever DirectionToLookAfter held before;
    // ActionGoToRandomPoint falls back on that field instead.
    DirectionToLookAfter = DirectionAt(directions, static_cast<size_t>(index), -1);
    _characterMoveController->MoveToTarget(Target, Speed, DirectionToLookAfter, false);
}

void ActionGoToRandomPoint::Start()
{
    ActionBase::Start();
    if (!TakeWalker())
        return;
    if (points.empty()) {
        Finish();
        return;
    }
    // There is one draw and no comparison with the previous target, so the same point may come up
    // twice in a row.
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())));
    Target = points[index];
    // With directions {1} and a DirectionToLookAfter of 3, the point at index 0 gives 1 and the
    // point at index 1 keeps 3.
    DirectionToLookAfter = DirectionAt(directions, index, DirectionToLookAfter);
    _characterMoveController->MoveToTarget(Target, Speed, DirectionToLookAfter, false);
}

// Several at once

void ActionGoToCharacters::Start()
{
    ActionBase::Start();
    const Ref<GameController> game = GameController::Instance();
    // With nobody collected, the first Update finds no one to wait for and finishes the action.
    if (!game)
        return;
    const auto& registry = game->GetAllCharacters();
    for (const GoToCharacterData& entry : characterDatas) {
        // Names are looked up as they stand, without FillCharacterName. A row whose character is
        // absent or cannot move is skipped and not waited for.
        const Ref<BaseCharacter> character = registry.Get(entry.CharacterName);
        if (!character || !character->MovementController)
            continue;
        _characters.push_back(character);
        // The watches and the characters grow together, so that index i means the same walker in
        // both; Update relies on this.
        standing.emplace_back();
        character->MovementController->MoveToTarget(entry.Target(), entry.Speed, entry.DirectionToLookAfter, false);
    }
}

void ActionGoToCharacters::Update()
{
    // Stays false only if every walker has arrived, vanished or stood still too long. A stuck one
    // that moves again while others are walking restarts its watch and is waited for again.
    bool waiting = false;
    // Each is watched every frame, so that one standing behind another that walks is seen too.
    for (size_t i = 0; i < _characters.size(); ++i) {
        const Ref<BaseCharacter>& character = _characters[i];
        if (!character || !character->MovementController || !character->MovementController->IsMoving)
            continue;
        // One that stands and will never arrive counts as arrived.
        if (!standing[i].StandsStill(character->MovementController->WorldPosition()))
            waiting = true;
    }
    if (waiting)
        return;
    // Nobody is being waited for now, so a walker still reported as moving is one that got stuck.
    // Each of these is logged, and those that arrived are not.
    for (size_t i = 0; i < _characters.size(); ++i)
        if (_characters[i] && _characters[i]->MovementController && _characters[i]->MovementController->IsMoving)
            engine::LogWarning("Walk of {} ends: it has stood still on its way for {} s", _characters[i]->characterName,
                               StandingWatch::StuckWalkSeconds);
    Finish();
}

ActionXmlReader ActionWalk::WalkReader()
{
    // The reader is bound to this action's members and the XML comes in only with ReadXmlFields.
    // Callers can therefore add their own keys first, and must use the reader while the action is
    // alive.
    ActionXmlReader reader;
    reader.Field("character", CharacterName)
        .Field("speed", Speed)
        .Field("time", Time)
        .Field("directiontolookafter", DirectionToLookAfter);
    return reader;
}

bool ActionGoTo::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                         const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader = WalkReader();
    // As with the stored nodes, "targety" is a ground coordinate and goes into z; the height in
    // Target.y is left as it was.
    reader.Field("targetx", Target.x).Field("targety", Target.z);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionGoToPoint::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                              const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader = WalkReader();
    reader.Field("targetx", Target.x).Field("targety", Target.z);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionGoToAndDelete::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                  const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader = WalkReader();
    reader.Field("targetx", Target.x).Field("targety", Target.z);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionGoToNamedPoint::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                   const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader = WalkReader();
    // Here Target is a waypoint's name, so it is read from a single text key instead of two
    // coordinates.
    reader.Field("pointname", Target);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionGoToRandomNamedPoint::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                         const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader = WalkReader();
    reader.Field("pointname", Target);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionGoToRandomPoint::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                    const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader = WalkReader();
    reader.Field("targetx", Target.x).Field("targety", Target.z);
    return ReadXmlFields(subtree, stage, reader);
}
