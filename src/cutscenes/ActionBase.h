#pragma once

#include "engine/base/Enum.h"

#include <memory>
#include <string>

class ActionStage;
class ActionXmlReader;
class Quest;

namespace engine {
struct XmlElement;
}

/// One step of a stage: a walk, a line of dialogue, a pause, a reward. The stage starts its actions in order and calls
/// `Update` each frame while one runs; an action ends itself with `Finish`. A skipped stage calls `ForceFinish`, which
/// must leave the world as a normal end would (a reward is still granted, a window still opened).
///
/// Actions are always held by `std::shared_ptr`.
///
/// To add an action: derive from this, override what you need, call the base `Start` first (it sets the running
/// state) and `Finish` when done, possibly inside `Start`. Then give it a node (see `ActionNode`).
class ActionBase : public std::enable_shared_from_this<ActionBase> {
public:
    ENGINE_NESTED_ENUM(State, Waiting, Running, RunningDetached, Completed);

    virtual ~ActionBase() = default;

    /// Running, or detached when `DoNotWaitForFinish` is set.
    virtual void Start();
    /// The normal end: completed.
    virtual void Finish();
    /// The end of a skipped action: completed, logged in debug mode.
    virtual void ForceFinish();
    /// Once a frame while it runs.
    virtual void Update() {}
    /// Sets up an action made in code rather than from a node, such as the closing actions of a quest.
    virtual void Create(std::shared_ptr<Quest> parent, const std::shared_ptr<ActionStage>& stage);
    /// Reads the action from the older XML form of cutscenes, whose action elements hold one child element for each
    /// field. The base takes the stage, reads nothing and gives false; a kind that has such a form reads its fields and
    /// tells whether they all suited.
    virtual bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                         const std::shared_ptr<ActionStage>& stage);

    /// The quest of its stage; may be an empty quest made by the caller of the cutscene.
    std::shared_ptr<Quest> ParentQuest() const;
    /// The stage that holds it, if that still exists.
    std::shared_ptr<ActionStage> Stage() const { return ParentStage.lock(); }
    void SetParentStage(const std::shared_ptr<ActionStage>& stage) { ParentStage = stage; }

    /// Running, detached or not.
    bool isRunning() const { return CurrentState == State::Running || CurrentState == State::RunningDetached; }
    /// Running and holding back the actions after it.
    bool IsRunning() const { return CurrentState == State::Running; }
    bool IsCompleted() const { return CurrentState == State::Completed; }

    State CurrentState = State::Waiting;
    /// Starts detached: the actions after it start at once, and the stage still waits for it before it ends.
    bool DoNotWaitForFinish = false;

protected:
    /// The base's forced end; true when the action had not started, so that its work is still due. A started action
    /// has done its work or is doing it (its window is open, its level under way), and a skip must not repeat it.
    bool ForceFinishWasWaiting();
    /// The base's `ReadXml`, then the fields of `reader`, among them the wait flag ("donotwaitforfinish") when
    /// `waitFlag` is set.
    bool ReadXmlFields(const engine::XmlElement& subtree, const std::shared_ptr<ActionStage>& stage,
                       ActionXmlReader& reader, bool waitFlag = true);
    /// Fills an empty name with the stage owner's character, for actions of a character's own idle stage.
    void FillCharacterName(std::string& characterName) const;

private:
    /// Weak, because a duplicated stage shares its actions with the stage it was copied from.
    std::weak_ptr<ActionStage> ParentStage;
};
