/*
 * Registers gallery entries for the profile popup, the friends list and the user input window,
 * filled with made-up people. The profile entries with data share ShowProfile, which prepares the
 * social controller, opens the popup and then calls its reply handler directly. The "-lost" entry
 * skips that setup and hands the handler an empty reply. The friends list is instantiated on a
 * canvas made here instead of being opened as a window.
 */
#include "content/localization/Language.h"
#include "engine/assets/Template.h"
#include "game/app/AppUtils.h"
#include "gametool/gallery/WindowSamples.h"
#include "social/KelpSocialController.h"
#include "social/friends/UIFriend.h"
#include "social/profile/UIUserInputWindow.h"
#include "social/profile/UIUserProfilePopup.h"
#include "ui/windows/UIConstants.h"

namespace gametool {
namespace {

void OpenUserInput(UIUserInputWindow& window, const std::string& initial)
{
    // The callback ignores what the popup reports back. Both initial values used below, "Robin"
    // and the empty one, fit the limit of 15 characters.
    window.OpenPopup([](const PopupCallbackParameters&) {},
                     UserInputPopupParameters{
                         .Text = "What shall the town call you?", .CharacterLimit = 15, .InitialValue = initial});
}

UserProfileS SampleProfile(const std::string& tag, const std::string& clantag)
{
    // The tag alone decides whose profile this is: the player's own tag gives Robin, and another
    // tag, such as P4217, gives Clementine and is kept as her usertag.
    const bool mine = tag == AppUtils::GetUserTag();
    return UserProfileS{.usertag = mine ? "ROBIN0042" : tag,
                        .nick = mine ? "Robin" : "Clementine",
                        .level = 58,
                        .totalstars = 152,
                        .totalwins = 83,
                        .totalscore = 4861250,
                        .tristarwins = 31,
                        .facebookid = mine ? 0 : 5512,
                        .country = mine ? 44 : 240,
                        .startourrank = 1,
                        .beststrank = 27,
                        .clantag = clantag,
                        .clanname = clantag.empty() ? "" : "Sunny Bakers",
                        .clanbadge = "2_3_5"};
}

/// The popup with a profile in it, as though the server had answered; `founder` makes the player found its clan.
void ShowProfile(UIUserProfilePopup& popup, const std::string& tag, const std::string& clantag, bool founder)
{
    // The controller gets its data before the popup opens, so whatever the popup reads from it is
    // already in place.
    const auto social = KelpSocialController::CreateInstance(true);
    social->MyProfileInfo = SampleProfile(AppUtils::GetUserTag(), founder ? clantag : "");
    // The clan gets the same tag as the profile shown. With P4217 and SUNNY0001, the popup meets a
    // member of a clan whose foundertag is the player's own.
    if (founder)
        social->MyClanInfoS =
            ClanInfoS{.clantag = clantag, .name = "Sunny Bakers", .foundertag = AppUtils::GetUserTag()};
    popup.SetData(tag, false);
    popup.OpenPopup();
    // No server answers here; the sample stands in for it.
    if (const auto lost = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION))
        lost->HideWindowImmediately();
    // This comes last, once the popup is open and any lost-connection window is hidden, so that
    // the popup ends up filled and uncovered.
    popup.OnShowUserProfile(SampleProfile(tag, clantag));
}

void ShowFriendsList()
{
    const auto canvas = engine::Instantiate(
        engine::Template::Parse(
            R"({"extends": "ui/kit#Canvas", "children": {"Backdrop": {"extends": "ui/kit#Fill", "Image": {"color": "#fff4d9"}}}})")
            ->Root());
    const auto list =
        engine::Instantiate(engine::LoadTemplate<UIFriendsContainer>("social/friends/FriendsList"), canvas)
            ->GetComponent<UIFriendsContainer>();
    // Each usertag is "F" plus the nick, so Tobias becomes FTobias. The lookups below use these
    // tags as keys and must change along with the names or the prefix.
    std::vector<FriendInfoS> friends;
    for (const char* nick : {"Marigold", "Tobias", "Wren", "Juniper", "Pip", "Clementine"})
        friends.push_back(FriendInfoS{.usertag = std::string("F") + nick, .nick = nick});
    list->UpdateContainer(friends);
    // The rows are looked up after UpdateContainer has received the friends. One is unchecked and
    // another made non-interactable, beside four left as they come.
    list->GetAllItems().at("FTobias")->Check(false);
    list->GetAllItems().at("FPip")->SetInteractable(false);
    Wait(0.5);
}

const Registered<GalleryEntry> entries{
    WindowSample<UIUserProfilePopup>(
        UIUserProfilePopup::NameId,
        [](auto& popup) { ShowProfile(popup, AppUtils::GetUserTag(), "SUNNY0001", false); }),
    WindowSample<UIUserProfilePopup>(std::string(UIUserProfilePopup::NameId) + "-member",
                                     [](auto& popup) { ShowProfile(popup, "P4217", "SUNNY0001", true); }),
    WindowSample<UIUserProfilePopup>(std::string(UIUserProfilePopup::NameId) + "-noclan",
                                     [](auto& popup) { ShowProfile(popup, "P4217", "", false); }),
    WindowSample<UIUserProfilePopup>(std::string(UIUserProfilePopup::NameId) + "-lost",
                                     [](auto& popup) {
                                         // The handler gets std::nullopt, a reply without a
                                         // profile, so the popup shows what it does when there is
                                         // nothing to fill in.
                                         popup.SetData("P4217", false);
                                         popup.OpenPopup();
                                         popup.OnShowUserProfile(std::nullopt);
                                     }),
    WindowSample<UIUserProfilePopup>(std::string(UIUserProfilePopup::NameId) + "-stickers",
                                     [](auto& popup) {
                                         // The profile has to be in the popup before the stickers
                                         // help is opened from it.
                                         ShowProfile(popup, AppUtils::GetUserTag(), "", false);
                                         popup.OnClickOpenHowToCollectStickersWindow(true);
                                     }),
    {"social/FriendsList", ShowFriendsList},
    WindowSample<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT,
                                    [](auto& window) { OpenUserInput(window, "Robin"); }),
    WindowSample<UIUserInputWindow>(std::string(UIConstants::POPUP_USER_INPUT) + "-empty",
                                    [](auto& window) { OpenUserInput(window, ""); }),
};

} // namespace
} // namespace gametool
