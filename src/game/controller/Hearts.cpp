/*
 * Changes the heart count kept in the progress by gift, purchase, loss or timer, and passes the
 * old and new count to InvokeHeartsChanged. HeartCap bounds what can be held, while
 * gameSettings->maxHearts is where the timer stops and where RefillHearts turns to the inbox.
 * UpdateHearts runs the timer through two saved fields, WaitingForNextHeart and
 * NextHeartRecoveryTime, and pays its hearts through AddHearts.
 */
#include "game/GameController.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "core/DateTimeUtils.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "social/inbox/RequestsManager.h"

using BackOffice = AppBackofficeAnalyticsController;

namespace {

constexpr int HeartCap = ProgressData::HeartCap;
constexpr int LongestWait = 12 * 60 * 60;

} // namespace

int GameController::GetHearts() const
{
    return std::min(GetProgress().Hearts, HeartCap);
}

bool GameController::IsHeartsLimitReached() const
{
    return GetProgress().Hearts >= gameSettings->maxHearts;
}

int GameController::GetHeartRecoveryTimeLeft() const
{
    return GetProgress().NextHeartRecoveryTime - DateTimeUtils::GetCurrentTime();
}

bool GameController::IsWaitingForNextHeart(int& scheduledFillingTime) const
{
    const ProgressData& progress = GetProgress();
    // Time for the hearts after the next one: with a recovery time of 1800, a maximum of 5 and 2
    // hearts held, 1800 * (5 - 2 - 1) = 3600.
    const int afterNext = gameSettings->heartRecoveryTime * (gameSettings->maxHearts - progress.Hearts - 1);
    scheduledFillingTime = progress.WaitingForNextHeart ? GetHeartRecoveryTimeLeft() + afterNext : 0;
    return progress.WaitingForNextHeart;
}

void GameController::AddHearts(int addValue, bool useCoin)
{
    const int before = GetProgress().Hearts;
    const int added = std::min(addValue, HeartCap - before);
    if (added <= 0)
        return;
    GetProgress().Hearts += added;
    StorageController::Instance()->SaveAll(false);
    if (useCoin)
        AppTrackerController::TrackerUseCoinLivesEvents();
    else
        AppTrackerController::TrackerUseFreeLivesRegDayEvents(added);
    InvokeHeartsChanged({.Old = before, .New = before + added});
}

void GameController::RefillHearts(int count, bool useCoin)
{
    // One heart at a time, since the limit can be reached midway: with 4 of 5 hearts and a count
    // of 3, one is added and two go to the inbox.
    for (int i = 0; i < count; ++i) {
        if (IsHeartsLimitReached())
            SendLifeToInbox();
        else
            AddHearts(1, useCoin);
    }
}

void GameController::SendLifeToInbox()
{
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift("CommonReward", 0));
}

void GameController::RemoveOneHeart()
{
    // Nothing is saved here; TrySubstractHeart saves after the call.
    ProgressData& progress = GetProgress();
    if (progress.Hearts < 1)
        return;
    const int left = --progress.Hearts;
    if (left == 1 && progress.LosingStreak == 0)
        progress.UpdateCurrentP(lifeP);
    InvokeHeartsChanged({.Old = left + 1, .New = left});
    OnLoseLife.Raise();
}

void GameController::UpdateHearts()
{
    ProgressData& progress = GetProgress();
    const int now = DateTimeUtils::GetCurrentTime();
    if (!progress.WaitingForNextHeart) {
        if (!IsHeartsLimitReached()) {
            progress.WaitingForNextHeart = true;
            progress.NextHeartRecoveryTime = now + gameSettings->heartRecoveryTime;
        }
        return;
    }

    ClampHeartTime();
    // Pays for a whole absence. With 2 of 5 hearts, a recovery time of 1800, a due time of 1000
    // and now at 5000, the due time moves to 2800 and 4600, and the third heart ends the loop.
    while (progress.NextHeartRecoveryTime < now) {
        // The timer moves on first, so that the save which holds the heart does not owe it again.
        if (std::min(progress.Hearts + 1, HeartCap) < gameSettings->maxHearts)
            progress.NextHeartRecoveryTime += gameSettings->heartRecoveryTime;
        AddHearts(1);
        BackOffice::ProductMovements(AnalyticsConstants::LivesProduct(), BackOffice::ByTimer, BackOffice::Recovered, 1,
                                     0, "Location");
        if (IsHeartsLimitReached())
            break;
    }
    if (IsHeartsLimitReached())
        progress.WaitingForNextHeart = false;
}

void GameController::ClampHeartTime()
{
    int& due = GetProgress().NextHeartRecoveryTime;
    // A due time further ahead than LongestWait, as after a clock set back, is pulled in to 12
    // hours from now.
    due = std::min(due, DateTimeUtils::GetCurrentTime() + LongestWait);
}
