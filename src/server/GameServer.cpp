#include "server/GameServer.h"

#include "core/DateTimeUtils.h"
#include "core/Pending.h"

GameServer& GameServer::Instance()
{
    static GameServer instance;
    return instance;
}

std::string GameServer::GetUserTag() const
{
    Pending();
    return {};
}

GameServerTimerResult GameServer::GetServerTime() const
{
    Pending();
    return {GameServerTimerStatus::NotConnected, DateTimeUtils::GetCurrentTime()};
}
