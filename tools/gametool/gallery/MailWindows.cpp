/*
 * Registers the pictures of the lives, inbox and mail popups. Each opener stages the town screen
 * first, then changes the player's state or queues requests, and opens the popup last. The inbox
 * samples mix two sources: requests added to the local RequestsManager before opening, and a list
 * handed straight to the popup's result callback afterwards, as if an answer had arrived.
 */
#include "content/ResourceManager.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/rewards/Rewards.h"
#include "social/inbox/RequestsManager.h"
#include "social/inbox/UILivesInboxPopup.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "social/mail/Mails.h"
#include "social/mail/UIMailPopup.h"

namespace gametool {
namespace {

std::function<void(UIMailPopup&)> OpenMail(std::string key)
{
    // Captures the key by value, since the returned function runs after OpenMail and its parameter
    // are gone.
    return [key](UIMailPopup& popup) {
        StageTownScreen();
        popup.origin = ResourceManager::GetAllMails()->GetMail(key);
        popup.OpenWindow();
    };
}

void OpenMoreLives(UIMoreLivesPopUp& popup)
{
    StageTownScreen();
    // Takes a life away before the popup opens, so that it has one to offer.
    GameController::Instance()->RemoveOneHeart();
    popup.SwitchButtonFromMapScene();
    popup.OpenPopup();
}

void OpenInfiniteLives(UILivesPopup& popup)
{
    StageTownScreen();
    // The duration is in seconds: 7200 + 900 = 8100, or two hours and a quarter. It is received
    // before opening, so the popup finds the unlimited time running.
    UnlimitedLivesReward(2 * 3600 + 15 * 60).ReceiveReward();
    popup.OpenPopup();
}

std::shared_ptr<RequestInfo> Entry(RequestInfo::RequestType type, const std::string& name, const std::string& pack)
{
    // An empty name means a request without a sender, as the SysReward rows use it. Otherwise the
    // tag ends in the first two letters: "Finn" gets "BOT0000Fi". Names that start with the same
    // two letters would share a tag.
    const std::optional<FriendInfo> sender =
        name.empty()
            ? std::nullopt
            : std::optional(FriendInfo{.FirstName = name, .UserTag = "BOT0000" + name.substr(0, 2), .UserNick = name});
    return std::make_shared<RequestInfo>(sender, type, 1, pack);
}

/// Every kind of row: lives of a friend and of a clan member, a friend's request, the game's own gifts, an
/// invitation reward and a life that waited above the limit.
void OpenInbox(UILivesInboxPopup& popup)
{
    StageTownScreen();
    using Type = RequestInfo::RequestType;
    const Ref<RequestsManager> local = RequestsManager::Instance();
    // Queued before the popup opens, so these local requests are already there when the list below
    // is delivered.
    local->AddRequest(RequestInfo::Gift("CommonReward", 0));
    local->AddRequest({FriendInfo{.FirstName = "Rosa", .UserTag = "ROSA1234", .UserNick = "Rosa"}, Type::InviteGift, 0,
                       "CommonReward"});
    popup.OpenPopup();
    // Called by hand after opening, so the rows don't depend on a server's answer. In the system
    // rewards the pack text holds the reward and its amount, parted by a semicolon: "Coins;100" is
    // a hundred coins.
    popup.OnGotMailsRequests(
        false,
        {Entry(Type::FriendListSendToMe, "Finn", "FacebookGifts"), Entry(Type::ClanSendToMe, "Mia", "FacebookGifts"),
         Entry(Type::FriendListAskMeForHelp, "Olga", "FacebookGifts"), Entry(Type::SysReward, "", "Coins;100"),
         Entry(Type::SysReward, "", "UnlimitedLives;3600"), Entry(Type::SysReward, "", "PastryBag;3")});
}

/// What the game queued itself: a life above the limit and an invitation reward.
void OpenLocalInbox(UILivesInboxPopup& popup)
{
    StageTownScreen();
    const Ref<RequestsManager> local = RequestsManager::Instance();
    local->AddRequest(RequestInfo::Gift("CommonReward", 0));
    local->AddRequest({FriendInfo{.FirstName = "Rosa", .UserTag = "ROSA1234", .UserNick = "Rosa"},
                       RequestInfo::RequestType::InviteGift, 0, "CommonReward"});
    popup.OpenPopup();
    popup.OnGotMailsRequests(false, {Entry(RequestInfo::RequestType::SysReward, "", "Timed_Energy;3600")});
}

void OpenEmptyInbox(UILivesInboxPopup& popup)
{
    StageTownScreen();
    popup.OpenPopup();
    // An empty list is still delivered, so the popup shows its answered state and not one that
    // waits for mail.
    popup.OnGotMailsRequests(false, {});
}

const Registered<GalleryEntry> entries{
    WindowSample<UILivesInboxPopup>("LivesInboxPopup", OpenInbox),
    WindowSample<UILivesInboxPopup>("LivesInboxPopup-local", OpenLocalInbox),
    WindowSample<UILivesInboxPopup>("LivesInboxPopup-empty", OpenEmptyInbox),
    WindowSample<UIMoreLivesPopUp>("GetMoreLives", OpenMoreLives),
    WindowSample<UILivesPopup>("LivesPopup",
                               [](UILivesPopup& popup) {
                                   StageTownScreen();
                                   popup.OpenPopup();
                               }),
    WindowSample<UILivesPopup>("LivesPopup-infinite", OpenInfiniteLives),
    WindowSample<UIMailPopup>("MailPopup", OpenMail("UpdateApp")),
    WindowSample<UIMailPopup>("MailPopup-text", OpenMail("BakerThanks")),
};

} // namespace
} // namespace gametool
