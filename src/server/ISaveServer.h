#pragma once

#include <functional>
#include <memory>
#include <string>

class SaveUserData;
struct GameServerAccount;
struct SaveResponce;

/// What settling a conflict between two saves needs of the game server.
class ISaveServer {
public:
    using Account = std::shared_ptr<GameServerAccount>;

    virtual ~ISaveServer() = default;

    /// The answer is null when none came.
    virtual void LoadSave(Account account, std::function<void(std::shared_ptr<SaveResponce>)> callback) = 0;
    virtual void UploadSavePublic(Account account, std::shared_ptr<SaveUserData> data, bool forceUpload) = 0;
    /// Links the current account to the service that `reason` names, and forgets the other one.
    virtual void LinkService(Account conflictAccount, const std::string& reason) = 0;
    virtual void ChangeAccount(Account newAccount) = 0;
};
