/*
 * Shows the player's own Facebook picture, fetched by a coroutine that Update starts once the flag
 * is raised. The coroutine fills in the name, tries the cached picture and, only when there is
 * none, sends a query whose answer comes back through the static event OnFbGetMyPicture. `istring`
 * marks the fetch as taken, and OnDisable clears it and removes the listener.
 */
#include "social/profile/PlayerAvatarUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/facebook/FacebookActions.h"

using namespace engine;

namespace {

constexpr char PictureQuery[] = "/me/picture?height=100&width=100";

} // namespace

ENGINE_TYPE(PlayerAvatarUI, Component);

void PlayerAvatarUI::Describe(TypeBuilder<PlayerAvatarUI>& type)
{
    ENGINE_FIELDS(type, iconImage, waitIcon, playerName, flagedToGetImage);
}

void PlayerAvatarUI::SetInteractable(bool value)
{
    if (waitIcon)
        waitIcon->SetActive(!value);
}

void PlayerAvatarUI::Update()
{
    if (!flagedToGetImage)
        return;
    flagedToGetImage = false;
    StartRoutine(SetFBDataCorotine());
}

void PlayerAvatarUI::OnDisable()
{
    FacebookActions::OnFbGetMyPicture.Remove(this, &PlayerAvatarUI::ProfilePhotoCallback);
    istring = false;
}

void PlayerAvatarUI::OnDestroy()
{
    FacebookActions::OnFbGetMyPicture.Remove(this, &PlayerAvatarUI::ProfilePhotoCallback);
    StopAllRoutines();
}

bool PlayerAvatarUI::ShowCachedPicture()
{
    const FacebookActions::Picture cached = FacebookActions::LoadFriendIconFormCache(FacebookActions::GetUserId());
    if (!cached)
        return false;
    if (iconImage)
        iconImage->SetSprite(cached);
    SetInteractable(true);
    return true;
}

Routine PlayerAvatarUI::SetFBDataCorotine()
{
    flagedToGetImage = false;
    if (istring) {
        Log("facebook SetFBDataCorotine istring == true  error");
        co_return;
    }
    // Stays set when the routine ends, early returns included, so a flag raised again before
    // OnDisable only logs.
    istring = true;
    co_await Until([self = Ref(this)] { return !self || self->Owner()->IsActive(); });
    if (FacebookActions::AccessToken().empty())
        co_return;
    if (playerName && !FacebookActions::userProfileIsEmpty())
        playerName->SetText(FacebookActions::User.first_name + " " + FacebookActions::User.last_name);
    if (ShowCachedPicture())
        co_return;
    if (!FacebookActions::IsFacebookLoggedIn())
        co_return;
    // Added before the query goes out, so that an answer given at once is heard.
    FacebookActions::OnFbGetMyPicture.Add(this, &PlayerAvatarUI::ProfilePhotoCallback);
    platform::Facebook::Current().Query(PictureQuery, FacebookActions::MyProfilePhotoCallback);
    SetInteractable(false);
}

void PlayerAvatarUI::ProfilePhotoCallback(const platform::FacebookResult& result)
{
    FacebookActions::OnFbGetMyPicture.Remove(this, &PlayerAvatarUI::ProfilePhotoCallback);
    if (!result.error.empty() || !result.picture) {
        SetInteractable(false);
        return;
    }
    // The sprite is read from the cache by user id, not taken from the result, and the wait sign
    // goes only when it is found there.
    ShowCachedPicture();
}
