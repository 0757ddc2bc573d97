/*
 * Reads the player's identity from the Facebook login, the platform's game services or the device.
 * Nothing is cached, so two calls may differ if the player logs in or out between them.
 */
#include "server/accounts/UserAccount.h"

#include "game/app/AppUtils.h"
#include "server/facebook/FacebookActions.h"
#include "server/services/SocialServices.h"

bool FacebookUserAccount::IsActive() const
{
    return FacebookActions::IsFacebookLoggedIn();
}

std::string FacebookUserAccount::GetToken() const
{
    return FacebookActions::AccessToken();
}

std::string FacebookUserAccount::GetUserId() const
{
    return FacebookActions::GetUserId();
}

bool SocialServicesUserAccount::IsActive() const
{
    const ISocialServicePlatform* services = SocialServices::SocialServicesPlatform();
    return services && services->IsAuthenticated();
}

std::string SocialServicesUserAccount::GetUserId() const
{
    // IsActive also rules out a null platform, so the pointer can be used here.
    return IsActive() ? SocialServices::SocialServicesPlatform()->GetLocalUserId() : "";
}

std::string DefaultUserAccount::GetUserId() const
{
    return AppUtils::GetDeviceId();
}
