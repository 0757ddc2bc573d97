/*
 * Shows the clan popups in each of their states, filled with made-up clans, members and chat. An
 * opener first stages the player through the social controller, in a clan or in none, then gives
 * the popup its tag, opens it and hands it sample answers through the popup's own receiving
 * methods. The same few tags tie profile, member list and chat together, so a changed tag has to
 * change in all of them. The list at the end registers each opener under its sample's name.
 */
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanChatText.h"
#include "social/clans/PopClanBadgeSelect.h"
#include "social/clans/TabRecommendedClan.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/clans/UIMyClanPopup.h"

namespace gametool {
namespace {

// Stands for the player in the profile, the member lists and the chat, and as founder of every
// sample clan.
constexpr char Me[] = "PLAYER001";
constexpr char ClanTag[] = "ORVANDEL1";

// Only tag, name, badge and member count differ between sample clans. The count isn't taken from a
// member list, so callers that also supply a list pass its length: 6 in FillClan, 3 in OpenInfo.
ClanInfoS SampleClan(std::string tag, std::string name, std::string badge, int members)
{
    ClanInfoS clan;
    clan.clantag = std::move(tag);
    clan.name = std::move(name);
    clan.badge = std::move(badge);
    clan.desc = "Friendly bakers who help each other every day.";
    clan.member = members;
    // One of the recommended clans has exactly 50 members, which makes it the full one.
    clan.maxmember = 50;
    clan.level = 3;
    clan.score = 48210;
    clan.seasoncore = 12650;
    clan.totalhelps = 214;
    clan.weeklyhelps = 31;
    clan.location = 75;
    clan.foundertag = Me;
    clan.bestctrank = -1;
    return clan;
}

FriendInfoS SampleMember(std::string tag, std::string nick, int level, std::int64_t online)
{
    FriendInfoS member;
    member.usertag = std::move(tag);
    member.nick = std::move(nick);
    member.level = level;
    // Whole-number division gives varied donations without another argument: level 34 gives 11,
    // level 61 gives 20.
    member.livesdonated = level / 3;
    member.online = online;
    return member;
}

/// A player at level 30 with a profile, in `clanTag`'s clan or in none.
void StagePlayer(const std::string& clanTag, int level = 30)
{
    GameController::GetProgress().MaxMatch3Level = level;
    const auto social = KelpSocialController::CreateInstance(true);
    UserProfileS profile;
    profile.usertag = Me;
    profile.nick = "Robin";
    profile.clantag = clanTag;
    social->MyProfileInfo = profile;
    // Without a tag the clan info stays as the new controller has it, and only the profile's empty
    // clan tag says that the player has no clan.
    if (!clanTag.empty())
        social->MyClanInfoS = SampleClan(clanTag, "Honey Bakers", "1_2_9", 6);
}

// Passes the popup its answers by hand: the clan, then its members, then the chat.
void FillClan(UIMyClanPopup& popup)
{
    popup.OnClanInfoReceived(SampleClan(ClanTag, "Honey Bakers", "1_2_9", 6));
    ClanMemberInfoListDataS members;
    // Six entries, matching the count given to the clan above. One has an empty nick, to show how
    // the list copes with a member without a name.
    members.arrfriendinfo = {SampleMember(Me, "Robin", 34, 1),           SampleMember("BOT000001", "Mira", 61, 1),
                             SampleMember("BOT000002", "Tobias", 47, 0), SampleMember("BOT000003", "", 29, 1),
                             SampleMember("BOT000004", "Greta", 25, 0),  SampleMember("BOT000005", "Ola", 22, 0)};
    popup.OnClanMemberListReceived(members);
    ClanChatMsgListDataS chat;
    // RequestLife writes a request that has received nothing yet, so the count is patched into the
    // finished text. The 11 replaced characters are exactly "received@;0", which for Mira becomes
    // "received@;3". If that piece weren't in the text, find would return npos and replace would
    // throw.
    const auto request = [](const std::string& tag, const std::string& nick, int received, std::int64_t stamp) {
        std::string text = ClanChatText::RequestLife(tag, nick, 5);
        text.replace(text.find("received@;0"), 11, "received@;" + std::to_string(received));
        return ClanChatMsgS{std::to_string(stamp), text};
    };
    // Senders use the tags and nicks of the member list above, and the stamps rise from one
    // message to the next. The plain message is spelled out in key@;value pairs joined by @@.
    chat.arrclanchatmsg = {
        ClanChatMsgS{"1", "usertag@;BOT000002@@usernick@;Tobias@@type@;0@@msgcontent@;Who is stuck on level 47?"},
        request("BOT000001", "Mira", 3, 1766990000000), request("BOT000004", "Greta", 1, 1766991000000),
        request(Me, "Robin", 2, 1766992000000)};
    popup.OnClanChatMsgReceived(chat);
}

void OpenChat(UIMyClanPopup& popup)
{
    StagePlayer(ClanTag);
    popup.SetData(ClanTag);
    popup.OpenWindow();
    FillClan(popup);
}

// Builds on the chat sample, so the members are already delivered when their tab is switched on.
void OpenMembers(UIMyClanPopup& popup)
{
    OpenChat(popup);
    popup.Owner()->Find("Panel/Open/Tabs/Members")->GetComponent<engine::Toggle>()->SetOn(true);
}

void OpenRecommended(UIMyClanPopup& popup)
{
    StagePlayer("");
    popup.SetData("");
    popup.OpenWindow();
    // Keyed by clan tag, so each sample needs its own: a repeated tag would replace the earlier
    // clan and shorten the list.
    ClanInfoMap clans;
    for (const ClanInfoS& clan :
         {SampleClan("ORVANDEL1", "Honey Bakers", "1_2_9", 42), SampleClan("ORVANDEL2", "Fox Den", "2_5_1", 17),
          SampleClan("ORVANDEL3", "Owl Lodge", "1_4_3", 50), SampleClan("ORVANDEL4", "Lucky Clovers", "2_6_10", 8)})
        clans[clan.clantag] = clan;
    popup.tabRecommendedClan->OnShowClanRecommendedList(clans);
}

void OpenCreate(UIMyClanPopup& popup)
{
    StagePlayer("");
    popup.SetData("");
    popup.OpenWindow();
    popup.OnClickCreateClan();
}

// Level 5 in place of the default 30 is what sets this apart from the other samples without a
// clan.
void OpenLocked(UIMyClanPopup& popup)
{
    StagePlayer("", 5);
    popup.SetData("");
    popup.OpenWindow();
}

void OpenInfo(UIClanInfoPopup& popup)
{
    StagePlayer("");
    popup.SetData("ORVANDEL2");
    popup.OpenPopup(PopupCallback(), false);
    popup.ShowClan(SampleClan("ORVANDEL2", "Fox Den", "2_5_1", 3));
    KelpGamesClanMemberListResponse members;
    members.SetStatus("ok");
    // The response's data starts out empty and must be given a value before the member list can be
    // written through it.
    members.data.emplace();
    members.data->arrfriendinfo = {SampleMember(Me, "Robin", 34, 1), SampleMember("BOT000001", "Mira", 61, 1),
                                   SampleMember("BOT000002", "Tobias", 47, 0)};
    popup.TargetClanMemberListCallback(members);
}

void OpenBadges(PopClanBadgeSelect& popup)
{
    KelpSocialController::CreateInstance(true);
    // Uses the same form of three numbers joined by underscores as the badges of the sample clans.
    popup.SetData("2_3_4");
    popup.OpenPopup(PopupCallback(), false);
}

const Registered<GalleryEntry> samples{
    WindowSample<UIMyClanPopup>("MyClanPopup", OpenChat),
    WindowSample<UIMyClanPopup>("MyClanPopup-members", OpenMembers),
    WindowSample<UIMyClanPopup>("MyClanPopup-join", OpenRecommended),
    WindowSample<UIMyClanPopup>("MyClanPopup-create", OpenCreate),
    WindowSample<UIMyClanPopup>("MyClanPopup-locked", OpenLocked),
    WindowSample<UIClanInfoPopup>("ClanInfoPopup", OpenInfo),
    WindowSample<PopClanBadgeSelect>("PopClanBadgeSelect", OpenBadges),
};

} // namespace
} // namespace gametool
