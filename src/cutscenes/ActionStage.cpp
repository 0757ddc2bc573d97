#include "cutscenes/ActionStage.h"

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionConditionBase.h"

#include <algorithm>

bool ActionStage::UpdateConditions()
{
    Weight = std::min(BaseWeight, MaxWeight);
    if (BaseWeight <= 0) {
        Weight = 0;
        return false;
    }
    for (const auto& condition : Conditions) {
        condition->Update();
        if (!condition->GetState()) {
            Weight = 0;
            return false;
        }
    }
    return true;
}

void ActionStage::Start()
{
    if (ActionQueue.empty())
        return;
    IsRunning = true;
    IsFinished = false;
    StartCurrent();
}

void ActionStage::StartCurrent()
{
    if (!ActionQueue.empty() && ActionQueue.front()->GetState() == ActionBase::State::Waiting)
        ActionQueue.front()->Start();
}

void ActionStage::Update()
{
    if (!IsRunning)
        return;
    StartCurrent();
    if (!ActionQueue.empty())
        ActionQueue.front()->Update();
    // A finished action gives way to the next, which starts at once.
    while (!ActionQueue.empty() && ActionQueue.front()->IsFinished()) {
        ActionQueue.erase(ActionQueue.begin());
        StartCurrent();
    }
    if (ActionQueue.empty()) {
        IsRunning = false;
        IsFinished = true;
    }
}

void ActionStage::Stop()
{
    for (const auto& action : ActionQueue)
        if (action->IsRunning())
            action->Stop();
    ActionQueue.clear();
    IsRunning = false;
    IsFinished = true;
}

void ActionStage::ForceFinish()
{
    for (const auto& action : ActionQueue)
        if (!action->IsFinished())
            action->ForceFinish();
    ActionQueue.clear();
    IsRunning = false;
    IsFinished = true;
}

std::shared_ptr<ActionStage> ActionStage::Duplicate() const
{
    auto copy = std::make_shared<ActionStage>();
    copy->Name = Name;
    copy->Owner = Owner;
    copy->ActionOwner = ActionOwner;
    copy->Weight = Weight;
    copy->BaseWeight = BaseWeight;
    for (const auto& action : ActionQueue)
        action->ResetState();
    copy->ActionQueue = ActionQueue;
    return copy;
}

std::shared_ptr<ActionStage> ActionStage::DuplicateWithConditions() const
{
    auto copy = Duplicate();
    copy->Conditions = Conditions;
    return copy;
}
