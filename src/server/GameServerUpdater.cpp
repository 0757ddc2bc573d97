/*
 * Compares the unscaled clock with the target's next check time on each update, and does nothing
 * without a target.
 */
#include "server/GameServerUpdater.h"

#include "engine/scene/Time.h"
#include "server/GameServer.h"

void GameServerUpdater::Update()
{
    if (_target && engine::Time::UnscaledNow() > _target->NextCheckTime())
        _target->CheckServer();
}
