/*
 * Holds the shared GameServer and the answers that callers get from it: offline, an empty tag, and
 * null for a location or a loaded save.
 */
#include "server/GameServer.h"

#include "core/DateTimeUtils.h"
#include "core/Pending.h"

GameServer& GameServer::Instance()
{
    // Built on the first call and shared by later ones; C++ makes this initialization thread-safe.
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

bool GameServer::IsOnline() const
{
    Pending();
    return false;
}

void GameServer::GetLocationInfo(std::function<void(const LocaltionResponseBody*)> callback)
{
    Pending();
    // Runs before this method returns, so the callback must accept null and must not be empty, as
    // calling an empty std::function throws.
    callback(nullptr);
}

void GameServer::UploadSave(std::shared_ptr<SaveUserData>, bool)
{
    Pending();
}

void GameServer::LoadSave(Account, std::function<void(std::shared_ptr<SaveResponce>)> callback)
{
    Pending();
    callback(nullptr);
}

void GameServer::UploadSavePublic(Account, std::shared_ptr<SaveUserData>, bool)
{
    Pending();
}

void GameServer::LinkService(Account, const std::string&)
{
    Pending();
}

void GameServer::ChangeAccount(Account)
{
    Pending();
}
