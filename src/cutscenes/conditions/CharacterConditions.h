#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"

class BaseCharacter;

/// Whether a bool parameter of a town character's animator, or else of the animated object of that name, has a value.
/// Nothing found keeps the last result.
class ActionConditionAnimatorBool : public ActionConditionBase {
public:
    void Update() override;

    /// Empty in a character's idle stage: that character.
    std::string CharacterName;
    std::string Animation;
    bool Value = false;

private:
    Ref<BaseCharacter> character;
};

/// Whether a town character wears a skin. Without `Exists` it never holds.
class ActionConditionCharacterSkin : public ActionConditionBase {
public:
    void Update() override;

    std::string CharacterName;
    std::string SkinName;
    bool Exists = false;
};

/// Whether a character of that name is in the town, or is not.
class ActionConditionHasCharacter : public ActionConditionBase {
public:
    void Update() override;

    std::string CharacterName;
    bool IsExist = true;
};

/// "animatorbool": a stored `ActionConditionAnimatorBool`.
class AnimatorBoolNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<AnimatorBoolNode>& type);

    std::string Type() const override { return "animatorbool"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string CharacterName;
    std::string Animation;
    bool Value = false;
};

/// A stored `ActionConditionCharacterSkin`.
class CharacterSkinConditionNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<CharacterSkinConditionNode>& type);

    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string CharacterName;
    std::string SkinName;
    bool Exists = false;
};

/// A stored `ActionConditionHasCharacter`.
class HasCharacterNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<HasCharacterNode>& type);

    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string CharacterName;
    bool IsExist = true;
};
