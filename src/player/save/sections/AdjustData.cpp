/*
 * Copies counters between the save section and the running tracker: Update takes them from the
 * tracker, Apply gives them back. Both do nothing while there is no tracker. Only part of the
 * statistics takes this path; others, such as the registration flag and the level, and the event
 * list are left untouched by both.
 */
#include "player/save/sections/AdjustData.h"

#include "analytics/AppTrackerController.h"
#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"

void AdjustData::SAdjust::Describe(engine::TypeBuilder<SAdjust>& type)
{
    ENGINE_FIELDS(type, isRegistrated, adsWatched, invitedFriendsCount, firstEntryTime, level, isTutorialEnded,
                  sessionsCountOnInstallDay, isBecomeDepositor, isActiveDepositor, days, sessionsCount, secondary_level,
                  purchases, logins, coinsSpent, useFreeLives, useCoinLives, addFiveMoves, boosterTypeUsedCount);
}

void AdjustData::Describe(engine::TypeBuilder<AdjustData>& type)
{
    ENGINE_FIELDS(type, adjustStats, events);
}

void AdjustData::Update()
{
    // The tracker is made before the first save is read; without it the section keeps what it holds.
    if (!AppTrackerController::HasInstance())
        return;
    const AppTrackerController& tracker = *AppTrackerController::Instance();
    adjustStats.adsWatched = tracker.ads;
    adjustStats.days = tracker.days;
    adjustStats.firstEntryTime = tracker.firstEntryTime;
    adjustStats.sessionsCount = tracker.sessions;
    adjustStats.purchases = tracker.purchases;
    adjustStats.logins = tracker.logins;
    adjustStats.coinsSpent = tracker.coinsSpent;
    adjustStats.useFreeLives = tracker.useFreeLives;
    adjustStats.useCoinLives = tracker.useCoinLives;
    adjustStats.addFiveMoves = tracker.addFiveMoves;
    adjustStats.boosterTypeUsedCount = tracker.boosterTypeUsedCount;
}

void AdjustData::Apply()
{
    if (!AppTrackerController::HasInstance())
        return;
    AppTrackerController& tracker = *AppTrackerController::Instance();
    tracker.ads = adjustStats.adsWatched;
    tracker.days = adjustStats.days;
    // Zero stands for no recorded first entry, so the current time takes its place; the next
    // Update then writes that time into the section, and later loads keep it.
    tracker.firstEntryTime =
        adjustStats.firstEntryTime != 0 ? adjustStats.firstEntryTime : DateTimeUtils::GetCurrentTime();
    tracker.sessions = adjustStats.sessionsCount;
    tracker.purchases = adjustStats.purchases;
    tracker.logins = adjustStats.logins;
    tracker.coinsSpent = adjustStats.coinsSpent;
    tracker.useFreeLives = adjustStats.useFreeLives;
    tracker.useCoinLives = adjustStats.useCoinLives;
    tracker.addFiveMoves = adjustStats.addFiveMoves;
    // A list of another length, such as the empty one of a new section, is ignored, and the
    // tracker keeps the counts it has.
    if (adjustStats.boosterTypeUsedCount.size() == AppTrackerController::BoosterKinds)
        tracker.boosterTypeUsedCount = adjustStats.boosterTypeUsedCount;
}
