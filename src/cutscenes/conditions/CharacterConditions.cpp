/*
 * Tests town characters for cutscene stages: an animator parameter, the skin worn, or mere
 * presence. Each node copies its stored fields into a new runtime condition through
 * `GetCondition`. The condition's `Update` then finds the character by name again, so one that
 * arrives or leaves between updates is noticed. When the subject is not found, the animator and
 * skin conditions return early and keep their last result, while the presence condition takes it
 * as its answer.
 */
#include "cutscenes/conditions/CharacterConditions.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/map/AnimationObject.h"

ENGINE_TYPE(AnimatorBoolNode, ConditionNode);
ENGINE_TYPE(CharacterSkinConditionNode, ConditionNode);
ENGINE_TYPE(HasCharacterNode, ConditionNode);

static const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<AnimatorBoolNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<CharacterSkinConditionNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<HasCharacterNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
};

namespace {

Ref<BaseCharacter> FindCharacter(const std::string& name)
{
    // Null also when there is no game yet, which callers cannot tell from an unknown name.
    const auto game = GameController::Instance();
    return game ? game->GetCharacterByName(name) : nullptr;
}

} // namespace

void ActionConditionAnimatorBool::Update()
{
    // Must come first, because both the character lookup and the fallback to animated objects use
    // the name.
    FillCharacterName(CharacterName);
    character = FindCharacter(CharacterName);
    Ref<CharacterAnimatorController> animation;
    if (character) {
        // A character takes precedence: if one is found without an animator controller, the
        // animated objects of that name are not tried.
        animation = character->AnimController;
    } else {
        const auto game = GameController::Instance();
        const auto objects = game ? game->GetAnimationObjectByName(CharacterName) : std::vector<Ref<AnimationObject>>();
        // Only the first object of the name is read, even when several share it.
        if (objects.empty() || !objects.front())
            return;
        animation = objects.front()->AnimController;
    }
    // Without an animator there is no parameter to read: the last result stands.
    const Ref<engine::Animator> animator = animation ? animation->Animator() : nullptr;
    if (!animator)
        return;
    // With `Value` false the condition holds while the parameter is off, so it can wait for an
    // animation flag to clear.
    _state = animator->GetBool(Animation) == Value;
}

void ActionConditionCharacterSkin::Update()
{
    const Ref<BaseCharacter> character = FindCharacter(CharacterName);
    if (!character) {
        engine::Log("Character {} null", CharacterName);
        return;
    }
    const auto* skin = character->skinManager.GetCurrentSkin();
    // A character without a current skin gives false, unlike a character that is not found, which
    // leaves the result alone above.
    _state = skin && skin->name == SkinName && Exists;
}

void ActionConditionHasCharacter::Update()
{
    // The lookup is reduced to a bool before comparing: with `IsExist` false, no character gives
    // false == false, so the condition holds. That is also the outcome while there is no game.
    _state = static_cast<bool>(FindCharacter(CharacterName)) == IsExist;
}

void AnimatorBoolNode::Describe(TypeBuilder<AnimatorBoolNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, Animation, Value);
}

std::shared_ptr<ActionConditionBase> AnimatorBoolNode::GetCondition() const
{
    // The condition gets its own copy of the name, so a name filled in during `Update` does not
    // alter the stored node.
    const auto condition = std::make_shared<ActionConditionAnimatorBool>();
    condition->CharacterName = CharacterName;
    condition->Animation = Animation;
    condition->Value = Value;
    return condition;
}

void CharacterSkinConditionNode::Describe(TypeBuilder<CharacterSkinConditionNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, SkinName, Exists);
}

std::shared_ptr<ActionConditionBase> CharacterSkinConditionNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionCharacterSkin>();
    condition->CharacterName = CharacterName;
    condition->SkinName = SkinName;
    condition->Exists = Exists;
    return condition;
}

void HasCharacterNode::Describe(TypeBuilder<HasCharacterNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, IsExist);
}

std::shared_ptr<ActionConditionBase> HasCharacterNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionHasCharacter>();
    condition->CharacterName = CharacterName;
    condition->IsExist = IsExist;
    return condition;
}
