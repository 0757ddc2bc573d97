#include "server/facebook/FacebookActions.h"

#include "core/Pending.h"
#include <map>

namespace {
std::map<std::string, Asset<engine::Sprite>> pictureCache;
}

bool FacebookActions::IsFacebookLoggedIn()
{
    Pending();
    return false;
}

bool FacebookActions::userProfileIsEmpty()
{
    Pending();
    return true;
}

FriendInfo FacebookActions::ParseUserProfileToFriendInfo()
{
    Pending();
    return {};
}

Asset<engine::Sprite> FacebookActions::LoadFriendIconFormCache(const std::string& facebookid)
{
    if (facebookid.empty() || facebookid == "0") {
        engine::Log("LoadFriendIconFormCache fbid = null || = 0");
        return nullptr;
    }
    const auto found = pictureCache.find(facebookid);
    return found != pictureCache.end() ? found->second : nullptr;
}

void FacebookActions::AddUserImageIntoCatche(const std::string& facebookid, Asset<engine::Sprite> image, bool)
{
    pictureCache[facebookid] = std::move(image);
}

std::string FacebookActions::AccessToken()
{
    Pending();
    return {};
}

std::string FacebookActions::UserId()
{
    Pending();
    return {};
}

std::optional<std::string> FacebookActions::GetFBInviterId()
{
    Pending();
    return {};
}

void FacebookActions::InputFacebookUserDataByID(const std::string&, const std::string&, const std::string&)
{
    Pending();
}
