#pragma once

#include "engine/base/Enum.h"
#include "server/ISaveServer.h"

#include <string>

ENGINE_ENUM(GameServerTimerStatus, NotConnected, Reliable, NotReliable);

/// The server's time in Unix seconds, and how far it can be trusted.
struct GameServerTimerResult {
    GameServerTimerStatus status = GameServerTimerStatus::NotConnected;
    int value = 0;
};

struct LocaltionResponseBody;

/// The client of the game server, made on first use.
class GameServer : public ISaveServer {
public:
    static GameServer& Instance();

    /// The tag of the player's account; empty before the first login.
    std::string GetUserTag() const;
    /// The device's time until the server has told its own.
    GameServerTimerResult GetServerTime() const;
    bool IsOnline() const;
    /// The answer is null when none came.
    void GetLocationInfo(std::function<void(const LocaltionResponseBody*)> callback);

    void UploadSave(std::shared_ptr<SaveUserData> data, bool forceUpload);
    void LoadSave(Account account, std::function<void(std::shared_ptr<SaveResponce>)> callback) override;
    void UploadSavePublic(Account account, std::shared_ptr<SaveUserData> data, bool forceUpload) override;
    void LinkService(Account conflictAccount, const std::string& reason) override;
    void ChangeAccount(Account newAccount) override;
};
