// The actions that play animations on town characters and on named animated objects, and that shape a character's
// idle life.
#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

#include <vector>

class AnimationObject;
class BaseCharacter;

/// Who plays which animation, facing where.
struct AnimationTargetFields {
    /// Empty in a character's idle stage: that character.
    std::string CharacterName;
    int DirectionToLook = 0;
    std::string Animation;
};

/// How an animation plays.
struct AnimationPlayFields : AnimationTargetFields {
    int PlayCount = 1;
    bool PlayInReverse = false;
    float Time = 0;
};

/// The longest wait for an animation's end: a trigger that the character's state machine ignores, or a clip without
/// its end event, would otherwise hold the cutscene for good.
class AnimationEndWatch {
public:
    /// From now; a bool animation's own `seconds` come on top.
    void Begin(float seconds);
    /// True, with a warning, once the end is overdue.
    bool Overdue(const std::string& animation, const std::string& target) const;

    static constexpr double GraceSeconds = 30;

private:
    double giveUpAt = 0;
};

/// Turns a character (or else every animated object of that name) and plays an animation: `PlayCount` 0 holds the
/// bool of that name for `Time` seconds, any other count fires its trigger. It waits for the animations' ends.
class ActionAnimation : public ActionBase, public AnimationPlayFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<BaseCharacter> character;
    std::vector<Ref<AnimationObject>> animationObjects;
    AnimationEndWatch endWatch;
};

/// Turns a character and holds a bool animation for `Time` seconds, waiting for its end.
class ActionAnimWithDirection : public ActionBase, public AnimationPlayFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<BaseCharacter> character;
    AnimationEndWatch endWatch;
};

/// Sets a bool of a character's animations (or of the active animated objects of that name) and goes on at once. A
/// skipped one still switches its animation off, but switches none on.
class ActionBoolAnimation : public ActionBase, public AnimationTargetFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void ForceFinish() override;
    void PlayBoolAnimation();

    bool IsPlayAnimation = false;

private:
    Ref<BaseCharacter> character;
    std::vector<Ref<AnimationObject>> animationObjects;
};

struct IdleAnimationsFields {
    std::string Character;
    /// Names of idle sets.
    std::vector<std::string> ToAdd;
    /// Names of idle stages.
    std::vector<std::string> ToRemove;
};

/// Adds idle sets to a character's idle life and removes idle stages from it, additions first.
class ActionIdleAnimations : public ActionBase, public IdleAnimationsFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void ForceFinish() override;
};

struct IdleEnableFields {
    std::string Character;
    bool enable = false;
};

/// Switches a character's idle life on, which also resumes one that a placing paused, or off.
class ActionIdleEnable : public ActionBase, public IdleEnableFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void ForceFinish() override;
};

/// "animation": a stored `ActionAnimation`.
class AnimationNode : public StoredAction<ActionAnimation, AnimationPlayFields> {
public:
    static void Describe(engine::TypeBuilder<AnimationNode>& type);

    std::string Type() const override { return "animation"; }
};

/// A stored `ActionAnimWithDirection`; its kind word is that of `AnimationNode`.
class AnimWithDirectionNode : public AnimationNode {
public:
    static void Describe(engine::TypeBuilder<AnimWithDirectionNode>& type);

    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;
};

/// "boolanimation": a stored `ActionBoolAnimation`; the count, reverse flag and time it inherits are not used.
class BoolAnimationNode : public AnimationNode {
public:
    static void Describe(engine::TypeBuilder<BoolAnimationNode>& type);

    std::string Type() const override { return "boolanimation"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    bool IsPlayAnimation = false;
};

/// "idleanimations": a stored `ActionIdleAnimations`.
class IdleAnimationsNode : public StoredAction<ActionIdleAnimations, IdleAnimationsFields> {
public:
    static void Describe(engine::TypeBuilder<IdleAnimationsNode>& type);

    std::string Type() const override { return "idleanimations"; }
};

/// "idleenable": a stored `ActionIdleEnable`.
class IdleEnableNode : public StoredAction<ActionIdleEnable, IdleEnableFields> {
public:
    static void Describe(engine::TypeBuilder<IdleEnableNode>& type);

    std::string Type() const override { return "idleenable"; }
};
