/*
 * Rereads the Facebook id and token, emptying both without a login; the other services' ids are
 * left as they are.
 */
#include "server/accounts/UserAccountData.h"

#include "server/facebook/FacebookActions.h"

void UserAccountData::UpdateServicesData()
{
    const bool loggedIn = FacebookActions::IsFacebookLoggedIn();
    FacebookUserID = loggedIn ? FacebookActions::GetUserId() : "";
    FacebookToken = loggedIn ? FacebookActions::AccessToken() : "";
}
