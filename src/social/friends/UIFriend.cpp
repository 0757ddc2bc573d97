/*
 * Shows friends as pooled rows with a nick, a picture and a check mark. The container clears
 * itself and adds a row for each new user tag; a row that receives its friend takes the picture
 * from the cache or starts a routine that downloads and caches it. When the game regains focus, a
 * row whose image has no sprite starts that routine again.
 */
#include "social/friends/UIFriend.h"

#include "engine/app/Application.h"
#include "engine/graphics/Sprite.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Describe.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/facebook/FacebookActions.h"
#include "social/ranking/RankRowParts.h"

using namespace engine;

namespace {

constexpr float DownloadSeconds = 5;
constexpr float FocusPause = 2;
constexpr float GreyedAlpha = 0.5f;
constexpr char FocusCall[] = "focus";

/// Gives up an exchange that is left unfinished, as when its routine is stopped.
struct AbortWhenLeft {
    // Held as a local of the coroutine, so stopping the routine destroys it and ends the transfer
    // too.
    HttpRequest request;
    ~AbortWhenLeft()
    {
        if (!request.IsDone())
            request.Abort();
    }
};

} // namespace

ENGINE_TYPE(UIFriend, Component);
ENGINE_TYPE(UIFriendsContainer, Component);

void UIFriend::Describe(TypeBuilder<UIFriend>& type)
{
    ENGINE_REQUIRED(type, image, nameText, checkMark, canvasGroup, waitIcon);
    ENGINE_METHODS(type, OnButtonClick);
}

void UIFriendsContainer::Describe(TypeBuilder<UIFriendsContainer>& type)
{
    DescribeContainer(type);
    ENGINE_REQUIRED(type, defaultPicture);
}

// A friend with Facebook id 0 gets no picture lookup, and the image stays as it was.
void UIFriend::OnOriginSet()
{
    const FriendInfoS& info = _origin.UserInfo;
    nameText->SetText(info.nick);
    SetInteractable(true);
    if (info.facebookid == 0)
        return;
    if (const Asset<Sprite> cached = FacebookActions::LoadFriendIconFormCache(std::to_string(info.facebookid))) {
        image->SetSprite(cached);
        waitForImage = false;
        return;
    }
    StartRoutine(GetUserImage());
}

void UIFriend::SetInteractable(bool flag)
{
    canvasGroup->interactable = flag;
    canvasGroup->alpha = flag ? 1 : GreyedAlpha;
    waitIcon->SetActive(!flag);
}

void UIFriend::OnButtonClick()
{
    if (waitForImage)
        return;
    Check(!Active);
}

void UIFriend::Check(bool flag)
{
    Active = flag;
    checkMark->SetActive(flag);
}

Routine UIFriend::GetUserImage()
{
    SetInteractable(true);
    // A copy, because the row may be given another friend while the download is awaited; the
    // picture is then still cached under the id it was fetched for.
    const FriendInfoS info = _origin.UserInfo;
    if (info.facebookid == 0)
        co_return;
    // Addresses come from the server's records of other players, so only pictures of the web are fetched.
    if (!RankRowParts::IsWebAddress(info.fbavatarurl)) {
        waitForImage = false;
        SetInteractable(true);
        co_return;
    }
    const AbortWhenLeft download{HttpRequest::Get(info.fbavatarurl).SetTimeout(DownloadSeconds).Send()};
    co_await download.request;
    // The whole picture, whatever its size: the row's frame fits it in.
    const Asset<Sprite> picture = download.request.Failed() ? nullptr : Sprite::FromBytes(download.request.Body());
    // A failed download or unreadable bytes leave the current image, and nothing is cached.
    if (picture) {
        image->SetSprite(picture);
        FacebookActions::AddUserImageIntoCatche(std::to_string(info.facebookid), picture, false);
    }
    waitForImage = false;
    SetInteractable(true);
}

void UIFriend::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    // Quick switches of focus leave one pending call, counted from the latest return.
    CancelCalls(FocusCall);
    CallLater(FocusPause, [self = Ref(this)] { self->RetryWithoutPicture(); }, FocusCall);
}

void UIFriend::RetryWithoutPicture()
{
    if (!Application::HasFocus() || image->GetSprite())
        return;
    // An unfinished download is dropped first, so two never run for the same row.
    StopAllRoutines();
    if (IsActiveAndEnabled())
        StartRoutine(GetUserImage());
}

void UIFriendsContainer::UpdateContainer(const std::vector<FriendInfoS>& friends)
{
    // Emptied first, so the test for a known tag below sees only friends of this call.
    DestroyAllInstances();
    for (const FriendInfoS& info : friends) {
        const Friend entry{.Key = info.usertag, .UserInfo = info};
        if (!Contains(entry))
            Add(entry);
    }
}

void UIFriendsContainer::DestroyInstance(Ref<UIFriend> row)
{
    // Without this a reused row would show the previous friend's face until its own picture
    // arrives.
    row->image->SetSprite(defaultPicture);
    UIContainerWithPool::DestroyInstance(row);
}
