/*
 * Registers gallery entries for the leaderboard popup: three with filled lists on different tabs,
 * one still waiting and one whose list is missing. Players and clans are computed from a loop
 * index, so the rows differ but are the same on each run. ShowLists sets the player's clan, opens
 * the popup, passes the samples to its reply handlers and only then selects the tab.
 */
#include "engine/ui/controls/Toggle.h"
#include "game/app/AppUtils.h"
#include "gametool/gallery/WindowSamples.h"
#include "social/KelpSocialController.h"
#include "social/ranking/UILeaderboardPopup.h"

namespace gametool {
namespace {

FriendInfoMap SamplePlayers(bool withMe)
{
    // Index 4 has no name: with withMe it becomes the player, and without it the row shows a
    // player whose nick is empty.
    static const char* const nicks[] = {"Marigold", "Tobias", "Wren", "Juniper", "", "Pip", "Clementine", "Oskar"};
    FriendInfoMap players;
    for (int i = 0; i < 8; ++i) {
        // For i = 3 this gives P103, Juniper, level 93, score 76500, no clan name and the badge
        // "2_4_4". Levels and scores fall with the index.
        FriendInfoS player{.usertag = "P" + std::to_string(100 + i),
                           .nick = nicks[i],
                           .level = 120 - i * 9,
                           .totalscore = 98400 - i * 7300,
                           .clanname = i % 3 == 0 ? "" : "Sunny Bakers",
                           .clanbadge = std::to_string(1 + i % 2) + "_" + std::to_string(1 + i % 5) + "_" +
                                        std::to_string(1 + i)};
        // Only tag and nick change, so Robin keeps level 84 and score 69200. The swap must precede
        // the insertion below, which takes the usertag as its key.
        if (withMe && i == 4) {
            player.usertag = AppUtils::GetUserTag();
            player.nick = "Robin";
        }
        players[player.usertag] = player;
    }
    return players;
}

ClanInfoMap SampleClans()
{
    static const char* const names[] = {"Sunny Bakers", "Otter Harbour", "Lantern Club", "Mill Street",
                                        "Orchard Folk", "Tea Time",      "Night Owls"};
    ClanInfoMap clans;
    for (int i = 0; i < 7; ++i) {
        // For i = 2 this gives C22, Lantern Club, badge "1_4_5", level 10 and a seasoncore of
        // 47800.
        ClanInfoS clan{.clantag = "C" + std::to_string(20 + i),
                       .name = names[i],
                       .badge =
                           std::to_string(1 + i % 2) + "_" + std::to_string(2 + i % 4) + "_" + std::to_string(3 + i),
                       .level = 12 - i,
                       .seasoncore = 56000 - i * 4100};
        clans[clan.clantag] = clan;
    }
    return clans;
}

/// Shows the lists as if the server had answered, on the given tab.
void ShowLists(UILeaderboardPopup& popup, const std::string& tab)
{
    const auto social = KelpSocialController::CreateInstance(true);
    // The player's clan comes from the same generated set as the clan lists, so its tag occurs in
    // them too.
    social->MyClanInfoS = SampleClans().begin()->second;
    popup.OpenPopup();
    const FriendInfoMap players = SamplePlayers(true);
    const ClanInfoMap clans = SampleClans();
    popup.OnShowGlobalRankPlayerList(&players);
    popup.OnShowCountryRankPlayerList(&players);
    popup.OnShowClanGlobalRankList(&clans);
    popup.OnShowClanCountryRankList(&clans);
    // The friends are generated without the player, unlike the world and country lists, which
    // share one map.
    const FriendInfoMap friends = SamplePlayers(false);
    popup.OnShowFriendGlobalRankList(&friends);
    // The tab must name a child of "Tabs", such as "FriendsTab".
    popup.Owner()->FindDescendant("Tabs")->Find(tab)->GetComponent<engine::Toggle>()->SetOn(true);
}

const Registered<GalleryEntry> entries{
    WindowSample<UILeaderboardPopup>("LeaderboardPopup", [](auto& popup) { ShowLists(popup, "World"); }),
    WindowSample<UILeaderboardPopup>("LeaderboardPopup-clans", [](auto& popup) { ShowLists(popup, "Clans"); }),
    WindowSample<UILeaderboardPopup>("LeaderboardPopup-friends", [](auto& popup) { ShowLists(popup, "FriendsTab"); }),
    WindowSample<UILeaderboardPopup>("LeaderboardPopup-waiting", [](auto& popup) { popup.OpenPopup(); }),
    WindowSample<UILeaderboardPopup>("LeaderboardPopup-lost",
                                     [](auto& popup) {
                                         popup.OpenPopup();
                                         // A null map takes the place of the player list.
                                         popup.OnShowGlobalRankPlayerList(nullptr);
                                     }),
};

} // namespace
} // namespace gametool
