#include "player/save/sections/AdjustData.h"

#include "core/Pending.h"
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
    Pending();
}

void AdjustData::Apply()
{
    Pending();
}
