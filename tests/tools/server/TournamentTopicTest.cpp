// The local server's weekly tournaments as players meet them: a group of fifty, stars from uploaded saves, the end,
// and claims that pay once.

#include "Database.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"
#include "support/ServerPlayer.h"

using namespace engine;

namespace {

constexpr std::int64_t Week = 7 * 86400;
// Trigger kinds and the phases that the checks answer.
constexpr int EnrollStar = 1, EnrollClan = 2, CheckStar = 3, CheckClan = 4, ClaimStar = 5, ClaimClan = 6;
constexpr int NotEnrolled = 1, Running = 2, Ended = 3;

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A player who speaks to the server as the game does, and uploads saves with a number of stars.
class Player : public ServerPlayer {
public:
    using ServerPlayer::ServerPlayer;

    Json Trigger(int kind) const
    {
        return Send("social.remotetrigger", Json::Object({{"triggertype", kind}, {"myusertag", tag}}))["data"];
    }
    /// A claim that names the tournament claimed, as the game sends it.
    Json Claim(int kind, const std::string& tournament) const
    {
        return Send("social.remotetrigger",
                    Json::Object({{"triggertype", kind}, {"myusertag", tag}, {"tagstring", tournament}}))["data"];
    }
    void SaveStars(int stars)
    {
        const Json currencies = Json::Array({Json::Object({{"type", 0}, {"value", stars}})});
        const Json state = Json::Object({{"progressData", Json::Object({{"Currencys", currencies}})}});
        const Json answer =
            Send("state.save", Json::Object({{"state", state}, {"previous", std::stoll(date.empty() ? "0" : date)}}));
        ASSERT_EQ(answer["status"].AsString(), "ok") << answer.Dump();
        date = answer["data"]["date"].AsString();
    }
    std::vector<Json> Rows(const std::string& path, const Json& body, const char* key = "arrfriendinfo") const
    {
        return Send(path, body)["data"][key].Items();
    }
    std::vector<Json> Group() const { return Rows("social.personalrank", Json::Object({{"listtype", 12}})); }
    /// The place among the rows, counted from 0; -1 when absent.
    static int PlaceOf(const std::vector<Json>& rows, const std::string& key, const std::string& value)
    {
        for (int i = 0; i < std::ssize(rows); ++i)
            if (rows[i][key].AsString() == value)
                return i;
        return -1;
    }

    std::string date;
};

class TournamentTopicTest : public EngineTest {
protected:
    Player NewPlayer() const
    {
        return Player(server.Url(), Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value());
    }
    /// Moves the tournaments' clock on, and sets how many robots a week's first group starts with.
    static void Schedule(std::int64_t shift, int robots)
    {
        Files::Write(DataFolder() + "/tournaments.json", Json::Object({{"shift", shift}, {"robots", robots}}).Dump())
            .OrThrow();
    }
    gametool::LocalServer server;
};

TEST_F(TournamentTopicTest, ASaveGainsTheStarsAboveThoseKeptOfTheStoredOneWhichIsNotReadAgain)
{
    Player player = NewPlayer();
    Database database(DataFolder() + "/server.db");
    const auto gained = [&] {
        return database
            .First("SELECT coalesce(sum(stars), 0) AS stars FROM star_gains JOIN accounts ON id = account"
                   " WHERE tag = ?",
                   {player.tag})["stars"]
            .AsInt64();
    };
    player.SaveStars(10);
    EXPECT_EQ(gained(), 0) << "the first save is where the count starts";
    // A stored save that the server would have to read again could not be read at all.
    database.Run("UPDATE saves SET state = 'unreadable' WHERE account = (SELECT id FROM accounts WHERE tag = ?)",
                 {player.tag});
    player.SaveStars(15);
    EXPECT_EQ(gained(), 5);
    // A save stored by an earlier server, whose stars were not kept, is read.
    database.Run("DELETE FROM saved_stars");
    player.SaveStars(18);
    EXPECT_EQ(gained(), 8);
}

TEST_F(TournamentTopicTest, AWeekWithTwoPlayersAndFortyNineRobotsPaysEachPlayerOnce)
{
    Schedule(0, 49);
    Player first = NewPlayer(), second = NewPlayer();
    first.SaveStars(10);
    second.SaveStars(10);

    // Before enrolling, a tournament runs that the player is not in.
    EXPECT_EQ(first.Trigger(CheckStar)["tagint"].AsInt(), NotEnrolled);
    const Json enrolled = first.Trigger(EnrollStar);
    EXPECT_EQ(enrolled["tagint"].AsInt(), Running);
    EXPECT_GT(enrolled["taglong"].AsInt64(), NowSeconds());
    EXPECT_EQ(first.Trigger(EnrollStar)["tagstring"].AsString(), enrolled["tagstring"].AsString())
        << "enrolling again changes nothing";
    second.Trigger(EnrollStar);

    // Forty-nine robots and the first player fill a group; the second player starts the next one.
    const std::vector<Json> group = first.Group();
    ASSERT_EQ(group.size(), 50u);
    EXPECT_EQ(second.Group().size(), 1u);
    EXPECT_NE(enrolled["tagstring"].AsString(), second.Trigger(CheckStar)["tagstring"].AsString());

    // Stars that the saves gain since enrolment lift the player's own row.
    const int before = Player::PlaceOf(group, "usertag", first.tag);
    first.SaveStars(400);
    first.SaveStars(350);
    first.SaveStars(2500);
    const std::vector<Json> later = first.Group();
    const int after = Player::PlaceOf(later, "usertag", first.tag);
    EXPECT_LT(after, before);
    EXPECT_EQ(later[after]["totalscore"].AsInt64(), 390 + 2150) << "spent stars count nothing, gains all";
    EXPECT_TRUE(std::ranges::is_sorted(later, std::greater(), [](const Json& r) { return r["totalscore"].AsInt64(); }));
    const std::string tagAndGroup = first.Trigger(CheckStar)["tagstring"].AsString();
    EXPECT_TRUE(tagAndGroup.ends_with("_" + std::to_string(after))) << tagAndGroup;

    // A running tournament is not claimed.
    EXPECT_FALSE(first.Trigger(ClaimStar)["tagbool"].AsBool());

    // After the end the checks tell of that tournament's past end until the claim, which pays once.
    Schedule(Week, 49);
    const Json ended = first.Trigger(CheckStar);
    EXPECT_EQ(ended["tagint"].AsInt(), Ended);
    EXPECT_EQ(ended["taglong"].AsInt64(), enrolled["taglong"].AsInt64());
    EXPECT_EQ(first.Group().size(), 50u) << "the ended group is what the window shows";
    const Json claim = first.Trigger(ClaimStar);
    EXPECT_TRUE(claim["tagbool"].AsBool());
    EXPECT_EQ(claim["taglong"].AsInt64(), after);
    EXPECT_FALSE(first.Trigger(ClaimStar)["tagbool"].AsBool()) << "a second claim is refused";
    // Unless it names the tournament that it claims: the game lost the answer, and gets the same place again.
    const std::string tour = tagAndGroup.substr(0, tagAndGroup.find('_'));
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Json again = first.Claim(ClaimStar, tour);
        EXPECT_TRUE(again["tagbool"].AsBool());
        EXPECT_TRUE(again["tagrepeat"].AsBool(false));
        EXPECT_EQ(again["taglong"].AsInt64(), after);
        EXPECT_EQ(again["tagstring"].AsString(), tour);
    }
    const Json fresh = second.Claim(ClaimStar, tour);
    EXPECT_TRUE(fresh["tagbool"].AsBool());
    EXPECT_FALSE(fresh["tagrepeat"].AsBool(false)) << "the first claim that names its tournament";
    EXPECT_FALSE(second.Trigger(ClaimStar)["tagbool"].AsBool());

    // Then the new week's tournament, which neither has entered yet.
    const Json next = first.Trigger(CheckStar);
    EXPECT_EQ(next["tagint"].AsInt(), NotEnrolled);
    EXPECT_GT(next["taglong"].AsInt64(), enrolled["taglong"].AsInt64());
    EXPECT_TRUE(first.Group().empty());
}

TEST_F(TournamentTopicTest, AnEnrolmentBeforeTheClaimOfAnEndedWeekTellsOfThatWeekUntilItIsClaimed)
{
    Schedule(0, 0);
    Player player = NewPlayer();
    player.SaveStars(0);
    const Json first = player.Trigger(EnrollStar);

    // The week ended while the game was closed; a level won first enters the new week's tournament.
    Schedule(Week, 0);
    const Json enrolled = player.Trigger(EnrollStar);
    EXPECT_EQ(enrolled["tagint"].AsInt(), Ended);
    EXPECT_EQ(enrolled["taglong"].AsInt64(), first["taglong"].AsInt64());
    EXPECT_EQ(enrolled["tagstring"].AsString(), first["tagstring"].AsString());

    EXPECT_TRUE(player.Trigger(ClaimStar)["tagbool"].AsBool());
    const Json next = player.Trigger(CheckStar);
    EXPECT_EQ(next["tagint"].AsInt(), Running) << "the enrolment of the new week stands";
    EXPECT_GT(next["taglong"].AsInt64(), first["taglong"].AsInt64());
    EXPECT_EQ(player.Trigger(EnrollStar)["taglong"].AsInt64(), next["taglong"].AsInt64());
}

TEST_F(TournamentTopicTest, AClanScoresItsMembersStarsAndEachMemberClaimsOnce)
{
    Schedule(0, 48);
    Player founder = NewPlayer(), member = NewPlayer(), outsider = NewPlayer();
    EXPECT_EQ(founder.Trigger(CheckClan)["tagint"].AsInt(), 0) << "no clan, no clan tournament";
    EXPECT_EQ(founder
                  .Send("social.remotetrigger",
                        Json::Object({{"triggertype", EnrollClan}, {"myusertag", founder.tag}}))["status"]
                  .AsString(),
              "error");

    const Json info = Json::Object(
        {{"name", "Bakers"}, {"desc", ""}, {"badge", "1_2_3"}, {"requiredlevel", 0}, {"status", 0}, {"location", 12}});
    const std::string clan =
        founder
            .Send("social.clancreate", Json::Object({{"usertag", founder.tag}, {"claninfo", info}}))["data"]["clantag"]
            .AsString();
    ASSERT_FALSE(clan.empty());
    ASSERT_EQ(member
                  .Send("social.clanjoinleft",
                        Json::Object({{"usertag", member.tag}, {"clantag", clan}, {"join", true}}))["status"]
                  .AsString(),
              "ok");
    founder.SaveStars(0);
    member.SaveStars(0);
    const Json notYet = member.Trigger(CheckClan);
    EXPECT_EQ(notYet["tagint"].AsInt(), NotEnrolled);
    EXPECT_FALSE(notYet["tagbool"].AsBool());

    const Json enrolled = founder.Trigger(EnrollClan);
    EXPECT_TRUE(enrolled["tagbool"].AsBool());
    EXPECT_EQ(enrolled["tagint"].AsInt(), Running);
    EXPECT_TRUE(member.Trigger(CheckClan)["tagbool"].AsBool()) << "the whole clan takes part";
    founder.SaveStars(900);
    member.SaveStars(300);

    // The seed clans take part too; the own clan scores what its members gained.
    const std::vector<Json> clans = founder.Rows("social.requestclanranklist",
                                                 Json::Object({{"listType", 10}, {"countrycode", 999}}), "arrclaninfo");
    EXPECT_EQ(clans.size(), 7u);
    const int place = Player::PlaceOf(clans, "clantag", clan);
    ASSERT_GE(place, 0);
    EXPECT_EQ(clans[place]["score"].AsInt64(), 1200);
    const std::vector<Json> members = member.Rows("social.requestclanmemberlist",
                                                  Json::Object({{"clantorequesttag", "my clantag"}, {"listtype", 11}}));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]["usertag"].AsString(), founder.tag);
    EXPECT_EQ(members[0]["totalscore"].AsInt64(), 900);
    EXPECT_EQ(members[1]["totalscore"].AsInt64(), 300);

    EXPECT_FALSE(founder.Trigger(ClaimClan)["tagbool"].AsBool()) << "still running";
    Schedule(Week, 48);
    const Json ended = member.Trigger(CheckClan);
    EXPECT_EQ(ended["tagint"].AsInt(), Ended);
    EXPECT_EQ(ended["taglong"].AsInt64(), enrolled["taglong"].AsInt64());
    EXPECT_TRUE(ended["tagstring"].AsString().ends_with("_" + std::to_string(place)));

    // Each member claims once; a player of no clan has nothing to claim, and one who joins the clan once the
    // tournament has ended had no part in it: they are told of the new week's, and claim nothing.
    const std::string tour = ended["tagstring"].AsString().substr(0, ended["tagstring"].AsString().find('_'));
    EXPECT_FALSE(outsider.Trigger(ClaimClan)["tagbool"].AsBool());
    ASSERT_EQ(outsider
                  .Send("social.clanjoinleft",
                        Json::Object({{"usertag", outsider.tag}, {"clantag", clan}, {"join", true}}))["status"]
                  .AsString(),
              "ok");
    EXPECT_EQ(outsider.Trigger(CheckClan)["tagint"].AsInt(), NotEnrolled);
    EXPECT_FALSE(outsider.Trigger(ClaimClan)["tagbool"].AsBool());
    EXPECT_FALSE(outsider.Claim(ClaimClan, tour)["tagbool"].AsBool());
    EXPECT_FALSE(founder.Claim(ClaimClan, tour)["tagrepeat"].AsBool(false));
    EXPECT_FALSE(founder.Trigger(ClaimClan)["tagbool"].AsBool());
    // A claim sent again for its tournament, after a lost answer, gets the same grant back as a repeat.
    const Json again = founder.Claim(ClaimClan, tour);
    EXPECT_TRUE(again["tagbool"].AsBool());
    EXPECT_TRUE(again["tagrepeat"].AsBool(false));
    EXPECT_EQ(again["taglong"].AsInt64(), place);
    EXPECT_FALSE(founder.Claim(ClaimStar, tour)["tagbool"].AsBool()) << "a clan tournament is no star one";
    EXPECT_TRUE(member.Trigger(ClaimClan)["tagbool"].AsBool());
    EXPECT_FALSE(member.Trigger(ClaimClan)["tagbool"].AsBool());
    EXPECT_EQ(member.Trigger(CheckClan)["tagint"].AsInt(), NotEnrolled) << "the new week's tournament";
}

TEST_F(TournamentTopicTest, ATriggerSpeaksOnlyForItsCallerAndKnowsItsKinds)
{
    const Player player = NewPlayer(), other = NewPlayer();
    const auto status = [&](const Json& body) {
        return player.Send("social.remotetrigger", body)["status"].AsString();
    };
    EXPECT_EQ(status(Json::Object({{"triggertype", EnrollStar}, {"myusertag", other.tag}})), "error");
    EXPECT_EQ(status(Json::Object({{"triggertype", 9}, {"myusertag", player.tag}})), "error");
    EXPECT_EQ(status(Json::Object({{"triggertype", CheckStar}, {"myusertag", player.tag}})), "ok");
    EXPECT_TRUE(other.Group().empty()) << "nobody was enrolled by the refused request";
}

TEST_F(TournamentTopicTest, EntriesWrittenByHandThatNameNoWeekOrATimeLongAgoBreakNoList)
{
    Schedule(0, 5);
    const Player player = NewPlayer();
    const Json info = Json::Object(
        {{"name", "Bakers"}, {"desc", ""}, {"badge", "1_2_3"}, {"requiredlevel", 0}, {"status", 0}, {"location", 12}});
    const std::string clan =
        player.Send("social.clancreate", Json::Object({{"usertag", player.tag}, {"claninfo", info}}))["data"]["clantag"]
            .AsString();
    ASSERT_FALSE(clan.empty());
    ASSERT_EQ(player.Trigger(EnrollStar)["tagint"].AsInt(), Running);
    ASSERT_EQ(player.Trigger(EnrollClan)["tagint"].AsInt(), Running);
    const std::string tour = player.Trigger(CheckClan)["tagstring"].AsString().substr(0, 12);

    // Rows of a data folder written without the server: tournaments of no week, and a robot's entry and a seed clan's
    // of the earliest time there is.
    const std::string sql = fmt::format(
        "INSERT INTO tour_clans VALUES ('CLAN2026x101', '{0}', 0), ('', '{0}', 0);"
        " INSERT INTO tour_groups SELECT 'STAR', grp, account, joined FROM tour_groups WHERE account = (SELECT id FROM"
        " accounts WHERE tag = '{1}');"
        " UPDATE tour_groups SET joined = -9223372036854775808 WHERE account = (SELECT min(account) FROM tour_groups);"
        " INSERT INTO tour_clans VALUES ('{2}', 'ORVANDEL1', -9223372036854775808);",
        clan, player.tag, tour);
    ASSERT_EQ(std::system(fmt::format("sqlite3 '{}/server.db' \"{}\"", DataFolder(), sql).c_str()), 0);

    for (const int kind : {CheckStar, CheckClan})
        EXPECT_EQ(player.Trigger(kind)["tagint"].AsInt(), Running) << kind;
    EXPECT_EQ(player.Group().size(), 6u) << "five robots and the player";
    const auto clans = player.Rows("social.requestclanranklist", Json::Object({{"listType", 10}, {"countrycode", 999}}),
                                   "arrclaninfo");
    EXPECT_NE(Player::PlaceOf(clans, "clantag", clan), -1);
    EXPECT_NE(Player::PlaceOf(clans, "clantag", "ORVANDEL1"), -1);
    EXPECT_EQ(player.Rows("social.requestclanmemberlist", Json::Object({{"clantorequesttag", clan}, {"listtype", 11}}))
                  .size(),
              1u);
}

} // namespace
