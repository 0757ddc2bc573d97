/*
 * Runs the cutscene steps that animate characters and named objects or change a character's idle
 * life. The two timed animation actions start playback in Start, then Update polls the animator's
 * end flag until the targets are done or the end watch runs out. The bool and idle steps do their
 * work and finish inside Start. Each action can be filled either from XML through ReadXml or from
 * a stored node that carries the same fields.
 */
#include "cutscenes/actions/AnimationActions.h"

#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/map/AnimationObject.h"

ENGINE_TYPE(AnimationNode, ActionNode);
ENGINE_TYPE(AnimWithDirectionNode, AnimationNode);
ENGINE_TYPE(BoolAnimationNode, AnimationNode);
ENGINE_TYPE(IdleAnimationsNode, ActionNode);
ENGINE_TYPE(IdleEnableNode, ActionNode);

namespace {

const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<AnimationNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<AnimWithDirectionNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<BoolAnimationNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<IdleAnimationsNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<IdleEnableNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
};

// Null when there is no game yet; callers treat that like an unknown name.
Ref<BaseCharacter> FindCharacter(const std::string& name)
{
    const Ref<GameController> game = GameController::Instance();
    return game ? game->GetCharacterByName(name) : nullptr;
}

// Without a game the list is empty, so loops over it simply do nothing.
std::vector<Ref<AnimationObject>> FindAnimationObjects(const std::string& name)
{
    const Ref<GameController> game = GameController::Instance();
    return game ? game->GetAnimationObjectByName(name) : std::vector<Ref<AnimationObject>>{};
}

// Accepts a missing controller, so a target that cannot turn still gets its animation.
void Turn(const Ref<MovementController>& walker, int direction)
{
    if (walker)
        walker->SetDirection(direction);
}

} // namespace

void AnimationNode::Describe(engine::TypeBuilder<AnimationNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, DirectionToLook, Animation, PlayCount, PlayInReverse, Time);
}

void AnimWithDirectionNode::Describe(engine::TypeBuilder<AnimWithDirectionNode>& /*type*/) {}

// Overridden because the parent node stands for an ActionAnimation; the play fields are the same,
// only the action made from them differs.
std::shared_ptr<ActionBase> AnimWithDirectionNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    return WithFields<AnimationPlayFields>(*this, Make<ActionAnimWithDirection>());
}

void BoolAnimationNode::Describe(engine::TypeBuilder<BoolAnimationNode>& type)
{
    ENGINE_FIELDS(type, IsPlayAnimation);
}

std::shared_ptr<ActionBase> BoolAnimationNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    // Copies just the name, direction and animation. IsPlayAnimation lies outside that shared
    // struct and needs its own assignment.
    const auto action = WithFields<AnimationTargetFields>(*this, Make<ActionBoolAnimation>());
    action->IsPlayAnimation = IsPlayAnimation;
    return action;
}

void IdleAnimationsNode::Describe(engine::TypeBuilder<IdleAnimationsNode>& type)
{
    ENGINE_FIELDS(type, Character, ToAdd, ToRemove);
}

void IdleEnableNode::Describe(engine::TypeBuilder<IdleEnableNode>& type)
{
    ENGINE_FIELDS(type, Character, enable);
}

// Animations

void AnimationEndWatch::Begin(float seconds)
{
    // A negative length counts as 0. Begun at clock time 100 with 5 seconds, the watch gives up at
    // 100 + 5 + 30 = 135.
    giveUpAt = engine::Time::Now() + std::max(seconds, 0.f) + GraceSeconds;
}

bool AnimationEndWatch::Overdue(const std::string& animation, const std::string& target) const
{
    // The deadline itself already counts as overdue. Begin must have run first, since giveUpAt
    // starts at 0.
    if (engine::Time::Now() < giveUpAt)
        return false;
    engine::LogWarning("Animation {} of {} has not ended after {} s more than its length; the cutscene goes on",
                       animation, target, GraceSeconds);
    return true;
}

void ActionAnimation::Start()
{
    ActionBase::Start();
    // Time matters to the wait only when a bool is held. With Time 5, a PlayCount of 0 allows 35
    // seconds, while a PlayCount of 1 allows the 30 seconds of grace alone.
    endWatch.Begin(PlayCount == 0 ? Time : 0);
    FillCharacterName(CharacterName);
    character = FindCharacter(CharacterName);
    // A character takes precedence: once one is found, animated objects of the same name are not
    // looked up. If it has no animator, nothing plays and the next Update finishes the step.
    if (character) {
        Turn(character->MovementController, DirectionToLook);
        if (character->AnimController)
            character->AnimController->PlayAnimation(Animation, Time, PlayCount, PlayInReverse);
        return;
    }
    animationObjects = FindAnimationObjects(CharacterName);
    // Nothing carries this name, so there is no end to wait for.
    if (animationObjects.empty()) {
        Finish();
        return;
    }
    // Null entries and objects without an animator are passed over here and in Update alike, so
    // they never hold the step.
    for (const Ref<AnimationObject>& object : animationObjects) {
        if (!object)
            continue;
        Turn(object->MovementController, DirectionToLook);
        if (object->AnimController)
            object->AnimController->PlayAnimation(Animation, Time, PlayCount, PlayInReverse);
    }
}

void ActionAnimation::Update()
{
    // Asked before the end flags, so that a flag that is never set cannot block the way out. The
    // return keeps Finish from being called a second time below.
    if (endWatch.Overdue(Animation, CharacterName)) {
        Finish();
        return;
    }
    if (character) {
        if (!character->AnimController || character->AnimController->isSetAnimationEnd)
            Finish();
        return;
    }
    // One object still playing is enough to keep waiting, so the step lasts as long as its slowest
    // target. With three objects of which two have ended, this returns until the third ends too.
    for (const Ref<AnimationObject>& object : animationObjects)
        if (object && object->AnimController && !object->AnimController->isSetAnimationEnd)
            return;
    Finish();
}

void ActionAnimWithDirection::Start()
{
    ActionBase::Start();
    FillCharacterName(CharacterName);
    character = FindCharacter(CharacterName);
    // Only characters are looked up here; unlike ActionAnimation, there is no fallback to animated
    // objects.
    if (!character) {
        Finish();
        return;
    }
    Turn(character->MovementController, DirectionToLook);
    // Time always extends the wait, because the call below passes a count of 0 whatever PlayCount
    // holds, which makes it a held bool.
    endWatch.Begin(Time);
    if (character->AnimController)
        character->AnimController->PlayAnimation(Animation, Time, 0, false);
}

void ActionAnimWithDirection::Update()
{
    // The character is tested before the watch, so no overdue warning is logged for one that was
    // not found.
    if (!character || endWatch.Overdue(Animation, CharacterName) || !character || !character->AnimController ||
        character->AnimController->isSetAnimationEnd)
        Finish();
}

void ActionBoolAnimation::Start()
{
    ActionBase::Start();
    PlayBoolAnimation();
    Finish();
}

void ActionBoolAnimation::ForceFinish()
{
    ActionBase::ForceFinish();
    // Switching off must still happen on a skip, or a bool that an earlier step switched on would
    // stay set after the cutscene.
    if (!IsPlayAnimation)
        PlayBoolAnimation();
}

void ActionBoolAnimation::PlayBoolAnimation()
{
    // Name and targets are resolved here rather than in Start, because a skip can reach this
    // method without Start having run.
    FillCharacterName(CharacterName);
    character = FindCharacter(CharacterName);
    // As in ActionAnimation, a character hides animated objects of the same name.
    if (character) {
        Turn(character->MovementController, DirectionToLook);
        if (character->AnimController)
            character->AnimController->PlayBoolAnimation(Animation, IsPlayAnimation);
        return;
    }
    animationObjects = FindAnimationObjects(CharacterName);
    for (const Ref<AnimationObject>& object : animationObjects) {
        // Objects that are switched off are left as they are.
        if (!object || !object->IsActiveAndEnabled())
            continue;
        Turn(object->MovementController, DirectionToLook);
        if (object->AnimController)
            object->AnimController->PlayBoolAnimation(Animation, IsPlayAnimation);
    }
}

// Idle life

void ActionIdleAnimations::Start()
{
    ActionBase::Start();
    // Set on every start, replacing whatever value the step was given.
    DoNotWaitForFinish = true;
    const Ref<BaseCharacter> character = FindCharacter(Character);
    if (character && character->CharacterAI) {
        for (const std::string& name : ToAdd)
            character->CharacterAI->AddActionStage(name, false);
        for (const std::string& name : ToRemove)
            character->CharacterAI->RemoveActionsStage(name);
    }
    Finish();
}

void ActionIdleAnimations::ForceFinish()
{
    ActionBase::ForceFinish();
    // Runs the whole Start again, so that a skipped step still changes the idle life that later
    // scenes rely on.
    Start();
}

void ActionIdleEnable::Start()
{
    ActionBase::Start();
    const Ref<BaseCharacter> character = FindCharacter(Character);
    // Both failures are logged and then fall through to Finish, so a wrong name costs the change
    // but not the cutscene.
    if (!character)
        engine::Log("ActionIdleEnable: do not found character by name. Name {0}", Character);
    else if (!character->CharacterAI)
        engine::Log("ActionIdleEnable: do not found MainCharacterAI Script on object. Name {0}", Character);
    else {
        character->CharacterAI->Enable(enable);
        // Switching off leaves the pause state alone; only switching on clears it.
        if (enable)
            character->CharacterAI->Pause(false);
    }
    Finish();
}

void ActionIdleEnable::ForceFinish()
{
    // A skip applies the switch in full, on or off, before the base class closes the step.
    Start();
    ActionBase::ForceFinish();
}

bool ActionAnimation::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                              const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The XML word for the direction differs from the field: directiontolookafter fills
    // DirectionToLook, and the turn is made before the animation plays, not after it.
    reader.Field("character", CharacterName)
        .Field("animation", Animation)
        .Field("playcount", PlayCount)
        .Field("playinreverse", PlayInReverse)
        .Field("time", Time)
        .Field("directiontolookafter", DirectionToLook);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionAnimWithDirection::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                      const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("character", CharacterName)
        .Field("animation", Animation)
        .Field("playcount", PlayCount)
        .Field("playinreverse", PlayInReverse)
        .Field("time", Time)
        .Field("directiontolookafter", DirectionToLook);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionBoolAnimation::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                  const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The attribute words must match the data letter for letter, including the spelling of
    // setboolparametr.
    reader.Field("character", CharacterName)
        .Field("animation", Animation)
        .Field("directiontolookafter", DirectionToLook)
        .Field("setboolparametr", IsPlayAnimation);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionIdleAnimations::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                   const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The two lists name different things: add takes idle sets, remove takes single idle stages.
    reader.Field("character", Character).Items("add", ToAdd).Items("remove", ToRemove);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionIdleEnable::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                               const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("character", Character).Field("enable", enable);
    return ReadXmlFields(subtree, stage, reader);
}
