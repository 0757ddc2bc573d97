/*
 * Holds the possible accounts in order of preference and points to the first active one. The token
 * and id are copied at each pick, so a login or logout shows only after UpdateUserAccount.
 */
#include "server/accounts/UserAccountController.h"

#include "engine/base/Log.h"

UserAccountController& UserAccountController::Instance()
{
    static UserAccountController _instance;
    return _instance;
}

UserAccountController::UserAccountController()
    : _accounts{std::make_unique<FacebookUserAccount>(), std::make_unique<SocialServicesUserAccount>(),
                std::make_unique<DefaultUserAccount>()}
{
    UpdateUserAccount();
}

bool UserAccountController::UpdateUserAccount()
{
    const UserAccount* previous = std::exchange(_currentAccount, &GetActualAccount());
    _currentToken = _currentAccount->GetToken();
    _currentId = _currentAccount->GetUserId();
    // Compares which account is picked, not its id: another player on the same service is no
    // change.
    const bool changed = _currentAccount != previous;
    if (changed)
        engine::Log("ACCOUNT CHANGED");
    return changed;
}

const UserAccount& UserAccountController::GetActualAccount() const
{
    const auto found = std::ranges::find_if(_accounts, &UserAccount::IsActive);
    // The device's account, last in the list, is active by default, so the search normally ends
    // there at the latest.
    if (found == _accounts.end())
        throw engine::Error("no user account is active");
    return **found;
}
