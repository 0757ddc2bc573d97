/*
 * Fills the tournament windows of the gallery with made-up players and clans, one entry for each
 * situation worth a picture. The entries first put the social controller into a state through
 * SampleSocial, then give the popup the same state or its own data. Player and clan lists arrive
 * separately, after the popup has been opened, so an entry can also show the popup with no list
 * delivered.
 */
#include "core/DateTimeUtils.h"
#include "events/tournaments/UIEventClanTournament.h"
#include "events/tournaments/UIEventPreWarmPopup.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "events/tournaments/UIStarEventInfoPopup.h"
#include "game/app/AppUtils.h"
#include "gametool/gallery/WindowSamples.h"
#include "social/KelpSocialController.h"

namespace gametool {
namespace {

// In seconds, as it is added to the current time: 172800 + 18000 + 1020 = 191820, which is 2 days,
// 5 hours and 17 minutes.
constexpr std::int64_t DaysLeft = 2 * 86400 + 5 * 3600 + 17 * 60;

// Sets both tournaments to the same state, so the star, clan and pre-warm samples can share it.
// Callers run it before they give their popup its data.
Ref<KelpSocialController> SampleSocial(SocialEventState state)
{
    const auto social = KelpSocialController::CreateInstance(true);
    social->StarTourEventState = state;
    social->ClanTourEventState = state;
    social->ClanTournamentEnrolledThisWeek = true;
    // Counted from the current time, so the time left does not depend on when the sample is made.
    social->StarTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + DaysLeft;
    social->ClanTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + DaysLeft;
    // The tag and name match the third clan of SampleClans, whose tag is "C" followed by 20 + 2,
    // so the player's own clan is in that list.
    social->MyClanInfoS = ClanInfoS{.clantag = "C22", .name = "Lantern Club"};
    return social;
}

/// A group of the star tournament with the player at `myPlace`, counted from 1.
FriendInfoMap SampleGroup(int myPlace)
{
    static const char* const nicks[] = {"Marigold", "Tobias", "Wren",  "Juniper", "Pip",   "Clementine", "Oskar",
                                        "Hazel",    "Rowan",  "Tansy", "Milo",    "Poppy", "Bramble",    "Fern"};
    FriendInfoMap players;
    for (int i = 0; i < std::ssize(nicks); ++i) {
        // Tags run from P100 to P113 and scores from 96 down to 96 - 13 * 6 = 18. No two scores
        // are equal, so the order of the nicks is also the order by score.
        FriendInfoS player{.usertag = "P" + std::to_string(100 + i), .nick = nicks[i], .totalscore = 96 - i * 6};
        // Place 4 is index 3, so Juniper becomes Robin and keeps the score of 78. A place outside
        // 1 to 14 would leave the player out of the group.
        if (i == myPlace - 1) {
            player.usertag = AppUtils::GetUserTag();
            player.nick = "Robin";
        }
        // The tag is the key, so the player's own tag has to be set before this.
        players[player.usertag] = player;
    }
    return players;
}

ClanInfoMap SampleClans()
{
    static const char* const names[] = {"Sunny Bakers", "Otter Harbour", "Lantern Club", "Mill Street",
                                        "Orchard Folk", "Tea Time",      "Night Owls"};
    ClanInfoMap clans;
    for (int i = 0; i < std::ssize(names); ++i) {
        // The third clan, with i = 2, gets the badge "1_4_5", level 7 and a season score of 740.
        // Levels and scores both fall along the list, ending at 3 and 460.
        ClanInfoS clan{.clantag = "C" + std::to_string(20 + i),
                       .name = names[i],
                       .badge =
                           std::to_string(1 + i % 2) + "_" + std::to_string(2 + i % 4) + "_" + std::to_string(3 + i),
                       .level = 9 - i,
                       .seasoncore = 880 - i * 70};
        clans[clan.clantag] = clan;
    }
    return clans;
}

void ShowStar(UIEventStarTournament& popup, SocialEventState state, int myPlace)
{
    SampleSocial(state);
    popup.SetData(state);
    popup.OpenPopup();
    const FriendInfoMap players = SampleGroup(myPlace);
    // Passed by address, so the map is a named local that lives until the call is over.
    popup.OnShowPlayerList(&players);
}

void ShowClan(UIEventClanTournament& popup, SocialEventState state)
{
    SampleSocial(state);
    popup.SetData(state);
    popup.OpenPopup();
    const ClanInfoMap clans = SampleClans();
    FriendInfoMap members;
    // Takes the first six players in the map's own order, not by score.
    for (const auto& [tag, player] : SampleGroup(2))
        if (members.size() < 6)
            members[tag] = player;
    popup.OnShowClanMemberList(&members);
    popup.OnShowClanTournamentList(&clans);
}

void ShowPreWarm(UIEventPreWarmPopup& popup, SocialEventType type, bool enrolled, SocialEventState state)
{
    SampleSocial(state);
    // The callback does nothing with what the popup passes to it.
    popup.SetData([](PopupCallbackParameters) {}, {type, enrolled}, false);
}

// WindowSample cuts a name at its first hyphen to find the window, so the variants of a popup
// share one window id and differ in what the lambda does. The places 4, 2 and 13 give the player
// scores of 78, 90 and 24. The star samples with a full list settle for 5 seconds instead of the
// default 1.
const Registered<GalleryEntry> entries{
    WindowSample<UIEventStarTournament>(
        "EventStarTournamentPopup", [](auto& popup) { ShowStar(popup, SocialEventState::Opening, 4); }, 5),
    WindowSample<UIEventStarTournament>(
        "EventStarTournamentPopup-finished", [](auto& popup) { ShowStar(popup, SocialEventState::Finished, 2); }, 5),
    WindowSample<UIEventStarTournament>(
        "EventStarTournamentPopup-noreward", [](auto& popup) { ShowStar(popup, SocialEventState::Finished, 13); }, 5),
    WindowSample<UIEventStarTournament>("EventStarTournamentPopup-waiting",
                                        [](auto& popup) {
                                            SampleSocial(SocialEventState::Opening);
                                            popup.SetData(SocialEventState::Opening);
                                            // Stops here without OnShowPlayerList, which keeps the
                                            // popup as it is before a list has come.
                                            popup.OpenPopup();
                                        }),
    WindowSample<UIEventStarTournament>("EventStarTournamentPopup-lost",
                                        [](auto& popup) {
                                            SampleSocial(SocialEventState::Opening);
                                            popup.SetData(SocialEventState::Opening);
                                            popup.OpenPopup();
                                            // A null list is a different case from no call at all:
                                            // the popup has been answered, but without players.
                                            popup.OnShowPlayerList(nullptr);
                                        }),
    WindowSample<UIEventClanTournament>("EventClanTournamentPopup",
                                        [](auto& popup) { ShowClan(popup, SocialEventState::Opening); }),
    WindowSample<UIEventClanTournament>("EventClanTournamentPopup-finished",
                                        [](auto& popup) { ShowClan(popup, SocialEventState::Finished); }),
    WindowSample<UIEventPreWarmPopup>(
        "EventPreWarmPopup",
        [](auto& popup) { ShowPreWarm(popup, SocialEventType::startournament, false, SocialEventState::Opening); }),
    WindowSample<UIEventPreWarmPopup>(
        "EventPreWarmPopup-enrolled",
        [](auto& popup) { ShowPreWarm(popup, SocialEventType::startournament, true, SocialEventState::Opening); }),
    WindowSample<UIEventPreWarmPopup>(
        "EventPreWarmPopup-next",
        [](auto& popup) { ShowPreWarm(popup, SocialEventType::startournament, false, SocialEventState::Finished); }),
    WindowSample<UIEventPreWarmPopup>(
        "EventPreWarmPopup-clan",
        [](auto& popup) { ShowPreWarm(popup, SocialEventType::clantournament, true, SocialEventState::Opening); }),
    WindowSample<UIStarEventInfoPopup>("StarEventInfoPopup",
                                       [](auto& popup) {
                                           SampleSocial(SocialEventState::Opening);
                                           popup.OpenPopup();
                                       }),
};

} // namespace
} // namespace gametool
