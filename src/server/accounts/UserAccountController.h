#pragma once

#include "server/accounts/UserAccount.h"
#include <array>
#include <memory>

/// Picks the account with which the older server client authorises its requests.
class UserAccountController {
public:
    static UserAccountController& Instance();

    UserAccountController();

    /// Picks again; true when another account is now the active one.
    bool UpdateUserAccount();
    /// The first that is active now: Facebook, the game services, the device.
    const UserAccount& GetActualAccount() const;

    // As of the last pick.
    const UserAccount& GetActualUserAccount() const { return *_currentAccount; }
    const std::string& GetActualUserToken() const { return _currentToken; }
    const std::string& GetActualUserId() const { return _currentId; }
    std::string GetServerAuthType() const { return _currentAccount->GetServerAuthType(); }

private:
    std::string _currentToken;
    std::string _currentId;
    const UserAccount* _currentAccount = nullptr;
    std::array<std::unique_ptr<UserAccount>, 3> _accounts;
};
