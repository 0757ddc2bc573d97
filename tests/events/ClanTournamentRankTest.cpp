// The clan tournament window with the list that the local server makes of a crowded tournament: the player's clan shows
// the rank of the row that the server placed it in.

#include "Service.h"
#include "core/DateTimeUtils.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "events/tournaments/UIEventClanTournament.h"
#include "gametool/gallery/WindowSamples.h"
#include "social/SocialServerTest.h"
#include "topics/Social.h"
#include "topics/Topics.h"
#include "topics/Tournaments.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int ClanTournament = 10, Clans = 300, OwnPlace = 137;

class ClanTournamentRankTest : public SocialServerTest {
protected:
    ClanTournamentRankTest()
    {
        gametool::StageTownScreen();
        social->ClanTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + 86400;
        Files::CreateFolder(folder).OrThrow();
        local = std::make_unique<Service>(folder, std::chrono::hours(1));
        AddSocial(*local);
        AddTournaments(*local);
    }

    /// This week's tournament, with `Clans` clans of one player each, who gained one star fewer than the clan before.
    /// Returns the player of the clan in `OwnPlace`, counted from 1 among them.
    AccountId Crowd()
    {
        Database& database = local->database;
        const std::int64_t now = NowMilliseconds() / 1000;
        const std::time_t start = social::WeekStart(now);
        std::tm parts{};
        gmtime_r(&start, &parts);
        const std::string tour =
            fmt::format("CLAN{:04}{:02}{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
        AccountId own = 0;
        for (int i = 1; i <= Clans; ++i) {
            const AccountId player = local->accounts.Create();
            const std::string tag = fmt::format("K{:03}", i);
            database.Run("INSERT INTO clans VALUES (?, ?, '', '1_2_3', 0, 0, 12, ?, ?, 50)",
                         {tag, "Clan " + tag, player, now});
            database.Run("INSERT INTO members VALUES (?, ?, ?)", {player, tag, now - 60});
            database.Run("INSERT INTO tour_clans VALUES (?, ?, ?)", {tour, tag, now - 30});
            database.Run("INSERT INTO star_gains VALUES (?, ?, ?)", {player, now - 10, 1000000 - i});
            own = i == OwnPlace ? player : own;
        }
        return own;
    }

    std::string folder = DataFolder() + "/local";
    /// The local server's own code, in this process.
    std::unique_ptr<Service> local;
    Ref<UIMainController> manager = UIMainController::Instance();
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(ClanTournamentRankTest, TheOwnClanShowsTheRankOfItsRowInTheServersList)
{
    const AccountId own = Crowd();
    const Json list = tournaments::ClanList(*local, own, ClanTournament);
    const std::vector<Json>& rows = list["data"]["arrclaninfo"].Items();
    ASSERT_GT(rows.size(), static_cast<size_t>(Clans));
    // The seed clans, whose robots gained far fewer stars, stand below the crowd's.
    EXPECT_EQ(rows[OwnPlace - 1]["clantag"].AsString(), fmt::format("K{:03}", OwnPlace));

    Answer("social.requestclanranklist", list["data"]);
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    const auto clan = manager->GetWindow<UIEventClanTournament>(UIEventClanTournament::NameId);
    social->MyClanInfoS = ClanInfoS{.clantag = fmt::format("K{:03}", OwnPlace)};
    social->ClanTourEventState = SocialEventState::Opening;
    clan->SetData(SocialEventState::Opening);
    clan->OpenPopup([](const PopupCallbackParameters&) {}, false);
    Settle();
    EXPECT_EQ(clan->ClanRank(), OwnPlace);
}

} // namespace
