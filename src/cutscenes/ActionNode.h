#pragma once

#include "cutscenes/Node.h"

#include <memory>
#include <string>

class ActionBase;
class ActionStage;

/// A stored action: the node that a cutscene asset lists for each step of a stage. `GetAction` makes a new action
/// of the node's kind with the node's fields copied into it.
///
/// To add a node kind: derive from this, describe its fields in its `.cpp` with `ENGINE_TYPE(MyNode, ActionNode)`, and
/// override `GetAction` (use `Make<ActionMy>()`, or `Make<ActionMy>(false)` for kinds that do not pass
/// `DoNotWaitForFinish` on) and `Type`. Its JSON is `{"type": "MyNode", ...fields}` in a stage's "action" list.
class ActionNode : public Node {
public:
    static void Describe(engine::TypeBuilder<ActionNode>& type);

    /// The node's kind word: by rule its class name without "Node", in lower case. A label; nothing runs by it.
    virtual std::string Type() const { return "BaseType"; }
    /// Kind words are fixed; the value is ignored.
    virtual void SetType(const std::string& /*value*/) {}
    /// A new action for the stage; none for kinds that make no action.
    virtual std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const;

    bool DoNotWaitForFinish = false;

protected:
    /// A new action of kind `A`, with the node's `DoNotWaitForFinish` when `copyWaitFlag` is set.
    template <class A>
    std::shared_ptr<A> Make(bool copyWaitFlag = true) const
    {
        auto action = std::make_shared<A>();
        if (copyWaitFlag)
            action->DoNotWaitForFinish = DoNotWaitForFinish;
        return action;
    }
};
