#include "cutscenes/ActionStage.h"

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionConditionBase.h"
#include "engine/base/Log.h"
#include "engine/data/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

bool ActionStage::Start()
{
    if (ActionQueue.empty())
        return false;
    IsRunning = true;
    IsFinished = false;
    return true;
}

void ActionStage::Update()
{
    if (!IsRunning)
        return;
    if (ActionQueue.empty()) {
        Stop();
        return;
    }
    Advance(UpdateRunning());
}

bool ActionStage::UpdateRunning()
{
    bool blocked = false;
    // An action may add to the list while it runs, so go by index.
    for (size_t i = 0; i < ActionQueue.size(); ++i) {
        const std::shared_ptr<ActionBase> action = ActionQueue[i];
        if (!action->isRunning())
            continue;
        RunGuarded(*action, &ActionBase::Update);
        blocked = blocked || action->IsRunning();
    }
    return blocked;
}

void ActionStage::RunGuarded(ActionBase& action, void (ActionBase::*step)())
{
    // An action that fails, on damaged content or a town without what it names, is done with: left running, it
    // would hold the stage, and with it the cutscene and every save, for ever.
    if (!engine::Guarded([&] { (action.*step)(); }))
        action.CurrentState = ActionBase::State::Completed;
}

void ActionStage::Advance(bool blocked)
{
    for (size_t i = 0; i < ActionQueue.size(); ++i) {
        const std::shared_ptr<ActionBase> action = ActionQueue[i];
        if (action->IsCompleted()) {
            ActionQueue.erase(ActionQueue.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        // A running action is passed over, and so is a waiting one behind a blocking action.
        if (action->CurrentState != ActionBase::State::Waiting || blocked)
            continue;
        RunGuarded(*action, &ActionBase::Start);
        // A detached action lets the next one start in the same frame.
        if (ActionQueue.empty() || !action->DoNotWaitForFinish)
            return;
    }
}

bool ActionStage::Stop()
{
    // Finishing may change the list; work on a copy.
    const auto actions = ActionQueue;
    for (const auto& action : actions)
        if (action->isRunning())
            action->Finish();
    ActionQueue.clear();
    IsRunning = false;
    IsFinished = true;
    return true;
}

void ActionStage::ForceFinish()
{
    const auto actions = ActionQueue;
    for (const auto& action : actions) {
        // A completed action waits only for its removal; ending it again would repeat its reward or window.
        if (action->IsCompleted())
            continue;
        if (action->IsRunning())
            action->Finish();
        else
            action->ForceFinish();
    }
    ActionQueue.clear();
}

bool ActionStage::UpdateConditions()
{
    if (BaseWeight <= 0)
        return false;
    BaseWeight = std::min(BaseWeight, MaxWeight);
    Weight = BaseWeight;
    for (const auto& condition : Conditions) {
        condition->Update();
        if (!condition->GetState()) {
            Weight = 0;
            return false;
        }
    }
    return true;
}

void ActionStage::Reset()
{
    for (const auto& action : ActionQueue)
        action->CurrentState = ActionBase::State::Waiting;
}

std::shared_ptr<ActionStage> ActionStage::Duplicate()
{
    Reset();
    auto copy = std::make_shared<ActionStage>();
    copy->ActionQueue = ActionQueue;
    copy->ParentQuest = ParentQuest;
    copy->IsRunning = IsRunning;
    copy->IsFinished = IsFinished;
    copy->Name = Name;
    copy->Owner = Owner;
    copy->ActionOwner = ActionOwner;
    return copy;
}

std::shared_ptr<ActionStage> ActionStage::DuplicateWithConditions()
{
    auto copy = Duplicate();
    copy->Conditions = Conditions;
    copy->BaseWeight = BaseWeight;
    copy->Weight = Weight;
    return copy;
}

void ActionStage::Add(std::shared_ptr<ActionBase> action)
{
    if (!action)
        return;
    action->SetParentStage(shared_from_this());
    ActionQueue.push_back(std::move(action));
}

bool ActionStage::ReadXML(const engine::XmlElement& reader, std::shared_ptr<Quest> parent, const std::string& name)
{
    ParentQuest = std::move(parent);
    Name = name;
    try {
        for (const engine::XmlElement& element : reader.children) {
            const std::string* type = element.FindAttribute("type");
            const std::string kind = type ? *type : std::string();
            if (element.name == "action")
                throw std::runtime_error(fmt::format("Unknown action type: {}", kind));
            if (element.name == "condition")
                throw std::runtime_error(fmt::format("Unknown condition type: {}", kind));
        }
    } catch (const std::exception& failure) {
        engine::Log("{}", failure.what());
        return false;
    }
    return true;
}
