#include "server/GameServer.h"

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
