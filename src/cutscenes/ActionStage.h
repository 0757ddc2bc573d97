#pragma once

#include "engine/base/Enum.h"

#include <memory>
#include <string>
#include <vector>

class ActionBase;
class ActionConditionBase;
class IActionOwner;
class Quest;

namespace engine {
struct XmlElement;
}

/// An ordered list of actions that play one after another; an action marked `DoNotWaitForFinish` plays alongside the
/// ones after it. The cutscene runner plays a queue of stages; a town character's idle behaviour plays stages of its
/// own, chosen by weight among those whose conditions hold.
///
/// Each `Update` advances by at most one step: blocking actions start one at a time and a completed action is removed
/// in a frame of its own, so an action that ends inside its `Start` takes two frames. When the list is empty the stage
/// stops and is finished.
class ActionStage : public std::enable_shared_from_this<ActionStage> {
public:
    /// Who the stage plays for; nothing depends on it.
    ENGINE_NESTED_ENUM(StageType, Quest, Character, Final);

    /// The kind words of actions and conditions; see `ActionConstants.h`.
    struct Constants;

    /// The most weight that a stage can have in a draw.
    static constexpr int MaxWeight = 10;

    /// Running; false, with nothing changed, when it has no actions.
    bool Start();
    /// One frame of its actions.
    void Update();
    /// Finishes the running actions, drops them all and ends the stage. Always true.
    bool Stop();
    /// Brings every action to its end, as a skip does: running ones finish, all others are force-finished. The list
    /// is cleared; the flags stay.
    void ForceFinish();
    /// Whether the stage may be drawn: it has weight (capped at `MaxWeight`) and its conditions hold, tested in
    /// order up to the first that fails. `Weight` is 0 when one fails.
    bool UpdateConditions();
    /// Every action waits again.
    void Reset();
    /// A new stage with the same action objects, all reset; no conditions and no weight.
    std::shared_ptr<ActionStage> Duplicate();
    /// The same, with the same conditions and weights.
    std::shared_ptr<ActionStage> DuplicateWithConditions();

    /// A stage of the older XML form of cutscenes, for `parent`, named `name`. That form's actions and conditions are
    /// never made: any of them is logged as unknown and fails the read. A stage without them reads as an empty one.
    bool ReadXML(const engine::XmlElement& reader, std::shared_ptr<Quest> parent, const std::string& name);

    /// Appends an action and makes this its stage; an empty one is ignored.
    void Add(std::shared_ptr<ActionBase> action);

    /// Completed actions are removed.
    std::vector<std::shared_ptr<ActionBase>> ActionQueue;
    /// Tested by `UpdateConditions`: by idle behaviours and building interactions, not by the cutscene queue.
    std::vector<std::shared_ptr<ActionConditionBase>> Conditions;
    std::shared_ptr<Quest> ParentQuest;
    /// The runner or the idle behaviour that plays it; it outlives the stages it holds.
    IActionOwner* ActionOwner = nullptr;
    bool IsRunning = false;
    bool IsFinished = false;
    std::string Name;
    /// The name it had where it was read from.
    std::string xmlName;
    StageType Owner = StageType::Quest;
    /// The weight it was given, and its weight now.
    int BaseWeight = 0;
    int Weight = 0;

private:
    /// Updates the running actions; true when one of them holds back the others.
    bool UpdateRunning();
    /// Removes one completed action or starts the next ones.
    void Advance(bool blocked);
    /// Starts or updates an action; one that throws is reported and counts as completed.
    static void RunGuarded(ActionBase& action, void (ActionBase::*step)());
};
