/*
 * Suspends a tutorial step until the popup closes, time runs out, moves are spent or a booster is
 * used. The waits here clear `isFinished` before they suspend, so a stored condition can run
 * again. Their predicates read live state, some through `this`, so the condition must outlive its
 * wait.
 */
#include "match3/tutorial/data/FUECondition.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"

using namespace engine;

namespace Match3Engine {

void FUEWindowCondition::Listen()
{
    isFinished = false;
    // The running tutorial and its popup must exist before this call, as neither is tested.
    FUEController::fueInProgress->popup->onClose.Add(this, &FUEWindowCondition::OnFInish);
}

void FUEWindowCondition::OnFInish()
{
    // With no tutorial left there is no popup to leave, but the wait must still end.
    if (FUEController::fueInProgress)
        FUEController::fueInProgress->popup->onClose.Remove(this, &FUEWindowCondition::OnFInish);
    isFinished = true;
}

void FUEWaitUntilClickCondition::Describe(TypeBuilder<FUEWaitUntilClickCondition>& type)
{
    ENGINE_FIELDS(type, time);
}

Routine FUEWaitUntilClickCondition::Wait()
{
    Listen();
    const double end = Time::Now() + time;
    co_await Until([this, end] { return isFinished || Time::Now() >= end; });
    isFinished = true;
}

Routine FUEWaitUntilButtonClickedStepData::Wait()
{
    Listen();
    co_await Until([this] { return isFinished; });
}

void FUEWaitUntilMoveCondition::Describe(TypeBuilder<FUEWaitUntilMoveCondition>& type)
{
    ENGINE_FIELDS(type, movesCount);
}

Routine FUEWaitUntilMoveCondition::MovesSpent(int count)
{
    const int before = SessionAssistant::MovesCount();
    // Compares with the count at the start: from 12 moves and a `count` of 2, it ends at 10. Moves
    // added meanwhile must be spent too.
    co_await While([=] { return before - SessionAssistant::MovesCount() < count; });
}

Routine FUEWaitUntilMoveCondition::Wait()
{
    isFinished = false;
    co_await MovesSpent(movesCount);
    isFinished = true;
}

void FUEWaitForSecondsCondition::Describe(TypeBuilder<FUEWaitForSecondsCondition>& type)
{
    ENGINE_FIELDS(type, time);
}

void FUEWaitUntilBoosterWasteStepData::Describe(TypeBuilder<FUEWaitUntilBoosterWasteStepData>& type)
{
    ENGINE_FIELDS(type, boosterType);
}

Routine FUEWaitUntilBoosterWasteStepData::Wait()
{
    isFinished = false;
    const auto stock = [this] { return GameController::Instance()->GetBoosterCount(boosterType); };
    const int before = stock();
    // From a stock of 3 it ends at 2; a booster gained meanwhile delays that.
    co_await Until([=] { return stock() < before; });
    isFinished = true;
}

} // namespace Match3Engine
