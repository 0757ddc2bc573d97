#pragma once

#include "cutscenes/Node.h"

#include <memory>
#include <string>
#include <type_traits>

class ActionBase;
class ActionStage;

/// A stored action: the node that a cutscene asset lists for each step of a stage. `GetAction` makes a new action
/// of the node's kind with the node's fields copied into it.
///
/// To add a node kind: put the fields that the node stores for its action in a record that both derive from, derive the
/// node from `StoredAction<ActionMy, MyFields>`, describe its fields in its `.cpp` with `ENGINE_TYPE(MyNode,
/// ActionNode)`, and override `Type`. A kind whose action takes its fields in another form overrides `GetAction`
/// instead (use `Make<ActionMy>()`, or `Make<ActionMy>(false)` for kinds that do not pass `DoNotWaitForFinish` on). Its
/// JSON is `{"type": "MyNode", ...fields}` in a stage's "action" list.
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

/// Gives `action` the record `Fields` of `node`; both derive from it.
template <class Fields, class A>
std::shared_ptr<A> WithFields(const Fields& node, std::shared_ptr<A> action)
{
    static_cast<Fields&>(*action) = node;
    return action;
}

/// The fields of a node kind that stores none for its action.
struct NoStoredFields {};

/// A node whose action takes the node's stored fields as they are: `Fields`, a record that the node and its action
/// both derive from, is copied over whole, so a field added to the record reaches the action without more code. `Base`
/// is the node's own base, whose `Make` may copy fields of its own; `copyWaitFlag` is false for kinds that do not pass
/// `DoNotWaitForFinish` on.
template <class A, class Fields, class Base = ActionNode, bool copyWaitFlag = true>
class StoredAction : public Base, public Fields {
public:
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const override
    {
        auto action = this->template Make<A>(copyWaitFlag);
        if constexpr (std::is_same_v<Fields, NoStoredFields>)
            return action;
        else
            return WithFields<Fields>(*this, std::move(action));
    }
};
