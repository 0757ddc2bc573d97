// The actions that walk town characters: to a point, to a named waypoint, to one drawn from a list, several at once,
// or off the stage. The walker finds the path at once; the actions watch it until it has arrived.
#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "cutscenes/ActionXmlReader.h"

#include <optional>
#include <vector>

class BaseCharacter;
class MovementController;

/// What every walk of one character has: its name (empty in a character's idle stage: that character), the facing
/// after the walk, the speed and a time that no walk uses.
struct WalkFields {
    std::string CharacterName;
    /// 0 to 7, or -1 to keep the facing.
    int DirectionToLookAfter = 0;
    /// World units a second.
    float Speed = 0;
    float Time = 0;
};

/// Where a walk to a drawn waypoint may go, and the facing after each.
struct RandomNamedPointsFields {
    /// The facing after the walk for each point, by index; missing entries keep the facing.
    std::vector<int> directions;
    std::vector<std::string> points;
};

/// Where a walk to a drawn position may go, and the facing after each.
struct RandomPointsFields {
    /// The facing after the walk for each point, by index; missing entries take `DirectionToLookAfter`.
    std::vector<int> directions;
    std::vector<Vec3> points;
};

/// Tells a walker that reads as walking but will never arrive: one halted on its way keeps its path and stands, as
/// does one sent at speed 0. Such a walker has stood on one spot for a long while.
class StandingWatch {
public:
    /// True once the walker has not moved for `StuckWalkSeconds` of game time.
    bool StandsStill(Vec3 position);

    static constexpr double StuckWalkSeconds = 10;

private:
    std::optional<Vec3> last;
    double since = 0;
};

/// The walk of one character.
class ActionWalk : public ActionBase, public WalkFields {
public:
    /// Each halts the walker first where the kind says so.
    void Finish() override;
    void ForceFinish() override;

protected:
    /// Whether an end, normal or forced, halts the character where it stands.
    ActionWalk(bool haltOnFinish, bool haltOnForceFinish)
        : haltOnFinish(haltOnFinish), haltOnForceFinish(haltOnForceFinish)
    {
    }

    /// The character of the name, after the owner has filled an empty one in.
    Ref<BaseCharacter> FindCharacter();
    /// Takes the character's walker; without a character or walker the action ends and the result is false.
    bool TakeWalker();
    /// Finishes once the walker has arrived, or when there is none, or when it stands and will never arrive.
    void FinishOnArrival();
    /// Halts the walker where it stands.
    void StopWalker();
    /// The older XML form's children of every walk's fields; a kind adds its own.
    ActionXmlReader WalkReader();

    Ref<::MovementController> _characterMoveController;

private:
    bool haltOnFinish;
    bool haltOnForceFinish;
    StandingWatch standing;
};

/// Walks a character to a ground point; a character not in the town is placed there first. Ending it early halts
/// the character.
class ActionGoTo : public ActionWalk {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ActionGoTo() : ActionWalk(true, true) {}

    void Start() override;
    void Update() override { FinishOnArrival(); }

    Vec3 Target{0};
};

/// Walks a character to a ground point; ending it early lets the character walk on.
class ActionGoToPoint : public ActionWalk {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ActionGoToPoint() : ActionWalk(false, false) {}

    void Start() override;
    void Update() override { FinishOnArrival(); }

    Vec3 Target{0};
};

/// Sends a character off to a ground point, where it leaves the town. It ends at once; the character is out of the
/// registry and the save from the start.
class ActionGoToAndDelete : public ActionWalk {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ActionGoToAndDelete() : ActionWalk(false, false) {}

    void Start() override;
    /// Halts the walker, which then removes the character, and removes one that never set out.
    void ForceFinish() override;
    void DestroyObject();

    Vec3 Target{0};
};

/// Walks a character to the waypoint of that name; ending it early halts the character.
class ActionGoToNamedPoint : public ActionWalk {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ActionGoToNamedPoint() : ActionWalk(true, true) {}

    void Start() override;
    void Update() override { FinishOnArrival(); }

    std::string Target;
};

/// Walks a character to a waypoint drawn from a list, never the one it was last sent to by name.
class ActionGoToRandomNamedPoint : public ActionWalk, public RandomNamedPointsFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ActionGoToRandomNamedPoint() : ActionWalk(true, false) {}

    void Start() override;
    void Update() override { FinishOnArrival(); }

    std::string Target;
};

/// Walks a character to a position drawn from a list.
class ActionGoToRandomPoint : public ActionWalk, public RandomPointsFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ActionGoToRandomPoint() : ActionWalk(true, false) {}

    void Start() override;
    void Update() override { FinishOnArrival(); }

    Vec3 Target{0};
};

/// One walker of `GoToCharactersNode`.
struct GoToCharacterData {
    static void Describe(engine::TypeBuilder<GoToCharacterData>& type);

    Vec3 Target() const { return Vec3(x, 0, y); }

    std::string CharacterName;
    int DirectionToLookAfter = 0;
    float x = 0;
    float y = 0;
    float Speed = 0;
};

struct GoToCharactersFields {
    std::vector<GoToCharacterData> characterDatas;
};

/// Walks several characters at once and waits until all of them have arrived.
class ActionGoToCharacters : public ActionBase, public GoToCharactersFields {
public:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<BaseCharacter>> _characters;
    /// One for each of `_characters`.
    std::vector<StandingWatch> standing;
};

/// What the stored walks of one character share; its kinds describe these fields among their own.
class WalkNode : public ActionNode, public WalkFields {
protected:
    /// A new walk of this node's character.
    template <class A>
    std::shared_ptr<A> Make(bool copyWaitFlag = true) const
    {
        return WithFields<WalkFields>(*this, ActionNode::Make<A>(copyWaitFlag));
    }
};

/// "goto": a stored `ActionGoTo`, to the ground point (`x`, 0, `y`).
class GoToNode : public WalkNode {
public:
    static void Describe(engine::TypeBuilder<GoToNode>& type);

    std::string Type() const override { return "goto"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    float x = 0;
    float y = 0;

protected:
    template <class A>
    std::shared_ptr<A> MakeWalk() const
    {
        auto action = Make<A>();
        action->Target = Vec3(x, 0, y);
        return action;
    }
};

/// "gotopoint": a stored `ActionGoToPoint`.
class GoToPointNode : public GoToNode {
public:
    static void Describe(engine::TypeBuilder<GoToPointNode>& type);

    std::string Type() const override { return "gotopoint"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;
};

/// "gotoandremove": a stored `ActionGoToAndDelete`; its walk keeps the facing.
class GoToAndDeleteNode : public GoToNode {
public:
    static void Describe(engine::TypeBuilder<GoToAndDeleteNode>& type);

    std::string Type() const override { return "gotoandremove"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;
};

/// "gotonamedpoint": a stored `ActionGoToNamedPoint`.
class GoToNamedPointNode : public WalkNode {
public:
    static void Describe(engine::TypeBuilder<GoToNamedPointNode>& type);

    std::string Type() const override { return "gotonamedpoint"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string pointName;
};

/// "gotorandomnamedpoint": a stored `ActionGoToRandomNamedPoint`.
class GoToRandomNamedPointNode : public StoredAction<ActionGoToRandomNamedPoint, RandomNamedPointsFields, WalkNode> {
public:
    static void Describe(engine::TypeBuilder<GoToRandomNamedPointNode>& type);

    std::string Type() const override { return "gotorandomnamedpoint"; }
};

/// "gotorandompoint": a stored `ActionGoToRandomPoint`, whose points are world positions.
class GoToRandomPointNode : public StoredAction<ActionGoToRandomPoint, RandomPointsFields, WalkNode> {
public:
    static void Describe(engine::TypeBuilder<GoToRandomPointNode>& type);

    std::string Type() const override { return "gotorandompoint"; }
};

/// "gotocharacters": a stored `ActionGoToCharacters`.
class GoToCharactersNode : public StoredAction<ActionGoToCharacters, GoToCharactersFields> {
public:
    static void Describe(engine::TypeBuilder<GoToCharactersNode>& type);

    std::string Type() const override { return "gotocharacters"; }
};
