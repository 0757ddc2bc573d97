// The local server's social topics as players meet them: clans and their rules, lives between members, the
// mailbox, invitations, rankings, pictures and the test switches.

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <thread>

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Picture.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Clans that the server holds from the start, one for each rule of entry. The first takes a player
// of level 1, the second refuses level 4 and takes level 5, and the last two refuse even level 50:
// one wants an invitation, the other has no place left.
constexpr char OpenClan[] = "ORVANDEL1", LevelFiveClan[] = "SUGAR2345", InvitationClan[] = "HONEY2345",
               FullClan[] = "OVENS2345";

/// The game's record of a level played on the main track, with these numbers ("level_id:4,...").
Json LevelReport(const std::string& numbers)
{
    // The numbers travel as one text of "key:value" pairs and are put in unchanged, so a test can
    // report values that no number type would hold, such as "0x" or an empty score.
    return Json::Object({{"eventname", "level_attempts"},
                         {"stringmap", "match3_type:Default"},
                         {"longmap", numbers},
                         {"doublemap", ""},
                         {"bundleversion", 1},
                         {"variant", 0}});
}

/// One player of the server, who speaks to it as the game does.
class Player {
public:
    // The trailing slash of the address is cut off because httplib wants scheme, host and port
    // alone. The login in the body goes through Send, which reads the members: the key is set by
    // then, and the session is still empty, so this request carries no Authorization header. An
    // empty token gives a new account.
    Player(const std::string& url, std::string key) : client(url.substr(0, url.size() - 1)), key(std::move(key))
    {
        // This must stay well above the time that a "slow" switch holds an answer back, which the
        // tests below expect to be four seconds and more. With a shorter limit such an answer
        // would count as a failed transport.
        client.set_read_timeout(std::chrono::seconds(15));
        const Json login = Send("link.login", Json::Object({{"token", ""}}));
        tag = login["data"]["usertag"].AsString();
        session = login["data"]["session"].AsString();
    }

    // Json is turned into text once, and SendText signs and posts that same text. A second Dump
    // for the signature would be a risk if the two ever differed by a byte.
    Json Send(const std::string& path, const Json& body) const { return SendText(path, body.Dump()); }
    // Takes finished text, so that a test can send a body it has put together by hand, such as the
    // huge save further down.
    Json SendText(const std::string& path, const std::string& text) const
    {
        httplib::Headers headers = {{"X-Signature", ToBase64(HmacSha1(text, key))}};
        if (!session.empty())
            headers.emplace("Authorization", "Session " + session);
        const auto answer = client.Post("/v2/" + path, headers, text, "application/json");
        // Without an answer the result has neither "status" nor "http". Ok is then false, and a
        // comparison with an expected HTTP status fails and does not pass by chance.
        if (!answer)
            return Json::Object({{"transport", "failed"}});
        // A body that is no JSON object becomes an empty one, and the HTTP status is added in
        // either case. That lets a test tell a 503 from a 500 even when the body says nothing.
        Json parsed = Json::TryParse(answer->body).value_or(Json());
        return (parsed.IsObject() ? parsed : Json::Object()).Set("http", answer->status);
    }
    bool Ok(const std::string& path, const Json& body) const { return Send(path, body)["status"].AsString() == "ok"; }

    // Without an argument a player asks for their own profile. With another's tag, the answer also
    // tells how the two stand to each other, in "relations".
    Json Profile(const std::string& whose = {}) const
    {
        return Send("social.requestuserprofile", Json::Object({{"usertag", whose.empty() ? tag : whose}}))["data"];
    }
    // Joining and leaving are one topic, told apart by the flag. The result says whether the
    // server agreed: a refused join gives false and leaves the player where they were.
    bool Join(const std::string& clan, bool join = true) const
    {
        return Ok("social.clanjoinleft", Json::Object({{"usertag", tag}, {"clantag", clan}, {"join", join}}));
    }
    // Gives the tag of the new clan, or an empty text when the server refuses, since a missing
    // member reads as empty text. Callers test for empty() to tell the two apart.
    std::string Found(const std::string& name) const
    {
        return Send("social.clancreate",
                    Json::Object({{"usertag", tag}, {"claninfo", ClanInfo(name)}}))["data"]["clantag"]
            .AsString();
    }
    // A clan that takes everyone: status 0 is open, and the level asked for is 0. The location 12
    // matters too, since a later test looks for such a clan among those of country 12. Tests
    // change single fields with Set.
    static Json ClanInfo(const std::string& name)
    {
        return Json::Object({{"name", name},
                             {"desc", "We bake."},
                             {"badge", "1_2_3"},
                             {"requiredlevel", 0},
                             {"status", 0},
                             {"location", 12}});
    }
    /// The clan's chat, newest last.
    std::vector<Json> Chat(const std::string& clan) const
    {
        return Send("social.requestclanchatmsg", Json::Object({{"clantag", clan}}))["data"]["arrclanchatmsg"].Items();
    }
    // Fields of a chat text are joined by "@@", and a key and its value by "@;". This one is of
    // type 1, a request for five lives with none received. The result is the timestamp of the last
    // line in the answered chat, which Help passes on to name the request. The player must be a
    // member of the clan, or there is no line to read.
    std::string AskForLives(const std::string& clan) const
    {
        const std::string text = "usertag@;" + tag + "@@usernick@;Me@@type@;1@@received@;0@@request@;5";
        const Json chat = Send(
            "social.postclanchatmsg",
            Json::Object({{"clantag", clan}, {"msgtype", 1}, {"clanchatmsg", Json::Object({{"msgcontent", text}})}}));
        return chat["data"]["arrclanchatmsg"].Items().back()["timestamp"].AsString();
    }
    // Called on the one who gives, with the one who asked as the argument. The timestamp must come
    // from that player's AskForLives in the same clan.
    bool Help(const Player& asker, const std::string& clan, const std::string& timestamp) const
    {
        return Ok("social.postclansendlife",
                  Json::Object({{"clantag", clan}, {"receivertag", asker.tag}, {"timestamp", timestamp}}));
    }
    /// Counts `whom` among this player's friends, whose mails the game then shows.
    void Follow(const Player& whom) const
    {
        // The direction matters: after a.Follow(b), mails from b reach a, and not the other way
        // round. A failed ASSERT in here ends this method but not the test that called it, so the
        // test goes on with the failure noted.
        ASSERT_TRUE(Ok("social.followsomeone",
                       Json::Object({{"mytag", tag}, {"someonetag", Json::Array({whom.tag})}, {"action", "follow"}})));
    }
    // The open mails that the server lists, oldest first. Mails that were taken or closed are no
    // longer among them, so at(0) is the oldest that is still open.
    std::vector<Json> Mails() const
    {
        return Send("mails.fetchlist", Json::Object({{"usertag", tag}}))["data"].Items();
    }
    // The ids stay Json values, as the list gave them. With `incoming` true a life or a request is
    // taken. The tests pass false to close a request or to take one of the game's own gifts. The
    // server treats the list as a whole: one bad id refuses all.
    bool Accept(std::vector<Json> ids, bool incoming = true) const
    {
        return Ok("mails.acceptlifeorliferequest",
                  Json::Object({{"mailindex", Json::Array(std::move(ids))}, {"incominglife", incoming}}));
    }

    // Posting changes the client, so it is mutable. That keeps the methods const and lets tests
    // hold their players as const values. Each player has a client, and so a connection, of their
    // own.
    mutable httplib::Client client;
    std::string key, tag, session;
};

class SocialTopicsTest : public EngineTest {
protected:
    // Each call logs in with an empty token and so makes another account. The key is read from the
    // data folder of the running test, where the server keeps it.
    Player NewPlayer() const
    {
        return Player(server.Url(), Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value());
    }
    // The file is written anew with this one entry, so setting a switch also ends whichever was
    // set before. The running server follows the change without a restart. An empty mode means
    // that the path works as usual.
    static void SetSwitch(const std::string& path, const std::string& mode)
    {
        Files::Write(DataFolder() + "/switches.json", Json::Object({{path, mode}}).Dump()).OrThrow();
    }
    /// Writes into the server's database behind its back, as an earlier server may have left it.
    static void StoreBehindTheServersBack(const std::string& sql)
    {
        // The statement stands between double quotes in a shell command. SQL texts must therefore
        // use single quotes, and a double quote inside needs a backslash that reaches the shell.
        // The sqlite3 tool ends with a code other than 0 when a statement fails, which is what is
        // checked here.
        ASSERT_EQ(std::system(fmt::format("sqlite3 '{}/server.db' \"{}\"", DataFolder(), sql).c_str()), 0) << sql;
    }
    /// What the server's database answers, read behind its back: one line a row, columns joined by "|".
    static std::string ReadBehindTheServersBack(const std::string& sql)
    {
        // Quoted for the shell as in the method above. Each row ends with a line break, so a
        // single count of one reads as "1\n", and comparisons must include it. If the tool cannot
        // be started, the result is empty, which no expected count equals.
        const std::string command = fmt::format("sqlite3 '{}/server.db' \"{}\"", DataFolder(), sql);
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            // fread gives the number of bytes it got and 0 at the end of the output, so an answer
            // longer than the buffer is put together from several pieces.
            for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                output.append(buffer, read);
            pclose(pipe);
        }
        return output;
    }
    gametool::LocalServer server;
};

TEST_F(SocialTopicsTest, AClanTakesOnlyPlayersWhomItsStatusAndLevelLetIn)
{
    struct Case {
        const char* clan;
        int reachedLevel;
        bool joins;
    };
    // Every attempt gets a new player, so a clan joined in one case cannot be the reason for a
    // refusal in the next. Levels 4 and 5 stand on either side of the limit, and the last case
    // names a clan that does not exist.
    for (const Case& attempt :
         {Case{OpenClan, 1, true}, Case{LevelFiveClan, 4, false}, Case{LevelFiveClan, 5, true},
          Case{InvitationClan, 50, false}, Case{FullClan, 50, false}, Case{"NOSUCH234", 50, false}}) {
        const Player player = NewPlayer();
        // The server takes the level from the player's saved state, not from the request to join.
        // The save must therefore come first, or every player would ask as a beginner.
        const Json save = Json::Object({{"progressData", Json::Object({{"MaxMatch3Level", attempt.reachedLevel}})}});
        ASSERT_TRUE(player.Ok("state.save", Json::Object({{"state", save}})));
        EXPECT_EQ(player.Join(attempt.clan), attempt.joins) << attempt.clan << " at level " << attempt.reachedLevel;
        EXPECT_EQ(player.Profile()["clantag"].AsString(), attempt.joins ? attempt.clan : "");
    }
    const Json full = NewPlayer().Send("social.requestclaninfo", Json::Object({{"clantorequesttag", FullClan}}));
    // A clan with no place left is shown with status 3, which is none of the values 0, 1 and 2
    // that a founder sets in the next test.
    EXPECT_EQ(full["data"]["status"].AsInt(), 3);
}

TEST_F(SocialTopicsTest, OnlyTheFounderChangesAClanOrRemovesMembersAndLeavingHandsTheClanOn)
{
    // Three roles run through the whole test, and their clans change on the way: the member is
    // removed, joins again, inherits the clan and leaves it, and the outsider stays in another
    // clan until the last part. The order of the steps is therefore part of the test.
    const Player founder = NewPlayer(), member = NewPlayer(), outsider = NewPlayer();
    const std::string clan = founder.Found("Rolling Pins");
    ASSERT_FALSE(clan.empty());
    EXPECT_TRUE(founder.Found("A Second Clan").empty()) << "a player in a clan founds no other";
    const Json info = founder.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", clan}}))["data"];
    EXPECT_EQ(info["foundertag"].AsString(), founder.tag);
    EXPECT_EQ(info["member"].AsInt(), 1);
    EXPECT_EQ(info["location"].AsInt(), 12);
    ASSERT_TRUE(member.Join(clan));
    ASSERT_TRUE(outsider.Join(OpenClan));

    // The request names the clan and the player to remove, while who asks is known from the
    // session alone. So the same body is refused from the member or the outsider and accepted from
    // the founder.
    const auto remove = [&](const Player& by, const Player& whom) {
        return by.Ok("social.clanmembermanage",
                     Json::Object({{"clantag", clan}, {"usertag", whom.tag}, {"join", false}}));
    };
    EXPECT_FALSE(remove(member, founder));
    EXPECT_FALSE(remove(outsider, member));
    // With a "clantag" in the record, the topic changes that clan where it would otherwise found
    // one. The "foundertag" names the member on purpose: sent by the founder, the change goes
    // through, and the clan must still have its old founder.
    Json changed = Player::ClanInfo("Renamed").Set("clantag", clan).Set("foundertag", member.tag);
    EXPECT_FALSE(member.Ok("social.clancreate", Json::Object({{"usertag", member.tag}, {"claninfo", changed}})));
    // Status 2 closes the clan. That is why the member, once removed, cannot come back a few lines
    // below.
    changed.Set("status", 2);
    EXPECT_TRUE(founder.Ok("social.clancreate", Json::Object({{"usertag", founder.tag}, {"claninfo", changed}})));
    const Json renamed = founder.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", clan}}))["data"];
    EXPECT_EQ(renamed["name"].AsString(), "Renamed");
    EXPECT_EQ(renamed["foundertag"].AsString(), founder.tag) << "the record cannot name another founder";

    EXPECT_TRUE(remove(founder, member));
    EXPECT_EQ(member.Profile()["clantag"].AsString(), "");
    EXPECT_FALSE(member.Join(clan)) << "the clan is closed now";

    // Nobody is put in a clan that they did not ask for, whatever it takes in.
    const auto add = [&](const Player& whom) {
        return founder.Ok("social.clanmembermanage",
                          Json::Object({{"clantag", clan}, {"usertag", whom.tag}, {"join", true}}));
    };
    // The open status comes last on purpose. In the first two rounds the member stays outside, and
    // in the third they join, which the steps after the loop need: the founder leaves a clan that
    // still has somebody in it.
    for (const int status : {2, 1, 0}) {
        changed.Set("status", status);
        ASSERT_TRUE(founder.Ok("social.clancreate", Json::Object({{"usertag", founder.tag}, {"claninfo", changed}})));
        EXPECT_FALSE(add(member)) << "a player in no clan, status " << status;
        EXPECT_FALSE(add(outsider)) << "a player of another clan, status " << status;
        EXPECT_EQ(outsider.Profile()["clantag"].AsString(), OpenClan);
        EXPECT_EQ(member.Profile()["clantag"].AsString(), "");
        // Asking is how a player joins, and only an open clan takes one who asks.
        EXPECT_EQ(member.Join(clan), status == 0) << "status " << status;
        EXPECT_EQ(member.Profile()["clantag"].AsString(), status == 0 ? clan : "");
    }
    // The clan now has two members. When the founder leaves, the one who is left becomes the
    // founder, and when that one leaves too, the clan is gone and its info is null.
    EXPECT_TRUE(founder.Join(clan, false));
    EXPECT_EQ(member.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", clan}}))["data"]["foundertag"]
                  .AsString(),
              member.tag);
    EXPECT_TRUE(member.Join(clan, false));
    EXPECT_TRUE(member.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", clan}}))["data"].IsNull())
        << "a clan without members is gone";

    // A founder whose account is removed leaves the clan to the member who joined first.
    const std::string second = member.Found("Second Batch");
    // The order of joining decides who inherits. The old founder is in no clan since leaving the
    // first one and joins before the outsider, so the clan falls to them when the account of its
    // founder is removed.
    ASSERT_TRUE(founder.Join(second));
    // The outsider must leave their clan before they join this one. The && keeps that order and
    // skips the join if leaving fails.
    ASSERT_TRUE(outsider.Join(OpenClan, false) && outsider.Join(second));
    ASSERT_TRUE(member.Ok("data.remove", Json::Object()));
    EXPECT_EQ(
        outsider.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", second}}))["data"]["foundertag"]
            .AsString(),
        founder.tag);
}

TEST_F(SocialTopicsTest, EachMemberSendsOneLifePerRequestUntilItHasWhatItAskedFor)
{
    const Player asker = NewPlayer();
    std::vector<Player> helpers;
    // Six helpers for a request of five lives: one more than can be taken, so the last must be
    // refused for want of room and not because they helped before.
    for (int i = 0; i < 6; ++i)
        helpers.push_back(NewPlayer());
    ASSERT_TRUE(asker.Join(OpenClan));
    for (const Player& helper : helpers)
        ASSERT_TRUE(helper.Join(OpenClan));
    const std::string request = asker.AskForLives(OpenClan);

    EXPECT_FALSE(asker.Help(asker, OpenClan, request)) << "nobody helps their own request";
    EXPECT_TRUE(helpers[0].Help(asker, OpenClan, request));
    EXPECT_FALSE(helpers[0].Help(asker, OpenClan, request)) << "a second help of the same member";
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(helpers[i].Help(asker, OpenClan, request));
    EXPECT_FALSE(helpers[5].Help(asker, OpenClan, request)) << "the request has its five lives";
    // The chat line itself keeps the count, so "received" has risen from 0 to 5. It also shows the
    // nick of the asker's profile, although the request was posted with the nick "Me".
    EXPECT_EQ(helpers[5].Chat(OpenClan).back()["msgcontent"].AsString(), "usertag@;" + asker.tag + "@@usernick@;" +
                                                                             asker.Profile()["nick"].AsString() +
                                                                             "@@type@;1@@received@;5@@request@;5");

    const std::vector<Json> mails = asker.Mails();
    ASSERT_EQ(mails.size(), 5u);
    // The mails come in the order in which the lives were sent, so mail i is from helper i. Type 3
    // with the reference "kelpclan" marks a life from a clan member, as opposed to types 0 and 1
    // between friends.
    for (size_t i = 0; i < mails.size(); ++i) {
        EXPECT_EQ(mails[i]["from"].AsString(), helpers[i].tag);
        EXPECT_EQ(mails[i]["socialref"].AsString(), "kelpclan");
        EXPECT_EQ(mails[i]["msgtype"].AsInt(), 3);
        EXPECT_EQ(mails[i]["attachments"].Dump(), R"([{"type":"life","amount":"1"}])");
    }
    EXPECT_EQ(helpers[0].Profile()["livesdonated"].AsInt(), 1);
    const Json clan = asker.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}}))["data"];
    // Five, not eight: the attempts that were refused, the asker's own, the second of the first
    // helper and the one of the sixth, count for nothing.
    EXPECT_EQ(clan["totalhelps"].AsInt(), 5);
    EXPECT_EQ(clan["weeklyhelps"].AsInt(), 5);
}

TEST_F(SocialTopicsTest, ChatIsForMembersAndAMessageSpeaksOnlyForItsWriter)
{
    // Two members and one player outside: a line is posted by the first, read back by the second,
    // and the third is not even allowed to read.
    const Player member = NewPlayer(), other = NewPlayer(), stranger = NewPlayer();
    ASSERT_TRUE(member.Join(OpenClan));
    ASSERT_TRUE(other.Join(OpenClan));
    EXPECT_GE(member.Chat(OpenClan).size(), 1u) << "the robots have written";
    // A robot's greeting tells its time as its record does, in milliseconds, which the chat shows as its age.
    for (const Json& line : member.Chat(OpenClan))
        if (const std::string text = line["msgcontent"].AsString(); text.find("@@type@;0@@") != std::string::npos)
            EXPECT_NE(text.find("@@timestamp@;" + line["timestamp"].AsString() + "@@"), std::string::npos) << text;
    EXPECT_FALSE(stranger.Ok("social.requestclanchatmsg", Json::Object({{"clantag", OpenClan}})));

    // The type is given twice, as "msgtype" beside the message and as "type" inside its text. The
    // two are set apart here so that a test can make them disagree.
    const auto post = [&](const std::string& text, int type) {
        return member.Ok(
            "social.postclanchatmsg",
            Json::Object(
                {{"clantag", OpenClan}, {"msgtype", type}, {"clanchatmsg", Json::Object({{"msgcontent", text}})}}));
    };
    const std::string own = "usertag@;" + member.tag;
    // Each of these four lines has one thing wrong: the tag of another player, lives already
    // received in a new request, a first "type" in the text that is not the one beside it, and a
    // control character in the nick.
    EXPECT_FALSE(post("usertag@;" + other.tag + "@@usernick@;X@@type@;1@@received@;0@@request@;5", 1));
    EXPECT_FALSE(post(own + "@@usernick@;X@@type@;1@@received@;4@@request@;5", 1)) << "lives it never got";
    EXPECT_FALSE(post(own + "@@usernick@;X@@type@;0@@type@;1@@received@;0@@request@;5", 1)) << "the first type counts";
    EXPECT_FALSE(post(own + "@@usernick@;X\x01@@type@;0@@msgcontent@;hi", 0));
    // Whatever nick a message gives, it shows its writer's own.
    const std::string nick = member.Profile()["nick"].AsString(), othersNick = other.Profile()["nick"].AsString();
    ASSERT_NE(nick, othersNick);
    for (const std::string& given : {std::string("X"), othersNick}) {
        EXPECT_TRUE(post(own + "@@usernick@;" + given + "@@type@;0@@msgcontent@;Hello, clan!", 0));
        EXPECT_EQ(other.Chat(OpenClan).back()["msgcontent"].AsString(),
                  own + "@@usernick@;" + nick + "@@type@;0@@msgcontent@;Hello, clan!");
    }
    // This text has no nick at all. The server puts the writer's own in its usual place, between
    // the tag and the type, so readers find the same fields in every such line.
    EXPECT_TRUE(post(own + "@@type@;1@@received@;0@@request@;5", 1));
    EXPECT_EQ(other.Chat(OpenClan).back()["msgcontent"].AsString(),
              own + "@@usernick@;" + nick + "@@type@;1@@received@;0@@request@;5");
}

TEST_F(SocialTopicsTest, AMailPaysOnceAndARefusedAcceptTakesNothing)
{
    const Player asker = NewPlayer(), helper = NewPlayer();
    ASSERT_TRUE(asker.Join(OpenClan));
    ASSERT_TRUE(helper.Join(OpenClan));
    ASSERT_TRUE(helper.Help(asker, OpenClan, asker.AskForLives(OpenClan)));
    // The life was sent first, so it will be the first mail and this gift the second. The gift has
    // two attachments, which matters for the count of gifts below.
    ASSERT_TRUE(server.PutAdminMail(asker.tag, "A gift", "For you", {{"Coins", 100}, {"UnlimitedLives", 3600}}));
    // An unknown receiver and a negative amount are refused and leave no mail behind, as the count
    // of two after them shows.
    EXPECT_FALSE(server.PutAdminMail("NOBODY234", "A gift", "For you", {{"Coins", 100}}));
    EXPECT_FALSE(server.PutAdminMail(asker.tag, "A gift", "For you", {{"Coins", -5}}));

    const std::vector<Json> mails = asker.Mails();
    ASSERT_EQ(mails.size(), 2u);
    const Json& life = mails[0];
    const Json& gift = mails[1];
    EXPECT_EQ(gift["socialref"].AsString(), "admin");
    EXPECT_EQ(gift["msgtype"].AsInt(), 4);
    EXPECT_EQ(gift["subject"].AsString(), "A gift");
    EXPECT_EQ(gift["attachments"].Dump(),
              R"([{"type":"Coins","amount":"100"},{"type":"UnlimitedLives","amount":"3600"}])");
    // The two numbers count different things. "requests" counts mails between players, here one
    // life. "gifts" counts attachments, so the single gift with coins and unlimited lives makes
    // two.
    const Json badge = asker.Send("state.check", Json::Object())["data"];
    EXPECT_EQ(badge["requests"].AsInt(), 1);
    EXPECT_EQ(badge["gifts"].AsInt(), 2);

    EXPECT_FALSE(helper.Accept({life["id"]})) << "another player's mail";
    EXPECT_TRUE(asker.Accept({life["id"]}));
    EXPECT_FALSE(asker.Accept({life["id"]})) << "the same mail again";
    // The life is taken already and the gift is not. If the server worked through the list id by
    // id, the gift would be paid although the answer is a refusal. It must check all before it
    // pays any.
    EXPECT_FALSE(asker.Accept({life["id"], gift["id"]})) << "one taken mail refuses the whole request";
    EXPECT_EQ(asker.Mails().size(), 1u) << "the gift is still there";
    EXPECT_EQ(asker.Profile()["livesreceived"].AsInt(), 1);

    // The gift is taken with `incoming` false and is closed by that. Asking for it again is
    // refused, whichever flag is used.
    EXPECT_TRUE(asker.Accept({gift["id"]}, false));
    EXPECT_TRUE(asker.Mails().empty());
    EXPECT_FALSE(asker.Accept({gift["id"]})) << "a closed mail pays nothing";
}

TEST_F(SocialTopicsTest, TheSameClaimOfATakenMailIsAnsweredAgainAndAnyOtherIsRefused)
{
    const Player asker = NewPlayer(), helper = NewPlayer(), other = NewPlayer();
    ASSERT_TRUE(asker.Join(OpenClan));
    ASSERT_TRUE(helper.Join(OpenClan));
    ASSERT_TRUE(helper.Help(asker, OpenClan, asker.AskForLives(OpenClan)));
    const Json life = asker.Mails().at(0)["id"];
    // The claim is optional, so that a request without the field can be told from one with a wrong
    // value. The answer is the status text, as a refusal must be "error" and not merely something
    // other than "ok".
    const auto take = [&](const Player& player, std::optional<std::string> claim) {
        Json body = Json::Object({{"mailindex", Json::Array({life})}, {"incominglife", true}});
        if (claim)
            body.Set("claimid", *claim);
        return player.Send("mails.acceptlifeorliferequest", body)["status"].AsString();
    };
    // The first answer takes the mail and stores the claim with it. The second finds the mail
    // taken, sees the same claim and says "ok" again without paying, so livesreceived stays at 1.
    // That is what lets a player ask again after a lost answer.
    EXPECT_EQ(take(asker, "9-a1b2"), "ok");
    EXPECT_EQ(take(asker, "9-a1b2"), "ok") << "an answer that was lost is given again";
    EXPECT_EQ(asker.Profile()["livesreceived"].AsInt(), 1) << "and pays nothing more";
    EXPECT_EQ(take(asker, "9-ffff"), "error") << "another claim";
    EXPECT_EQ(take(asker, std::nullopt), "error") << "a request without a claim";
    EXPECT_EQ(take(other, "9-a1b2"), "error") << "another player's mail, whatever the claim";
    // This claim holds characters that a claim may not have, and the next one is 65 characters
    // long. Both are refused as errors, just as a claim that does not match.
    EXPECT_EQ(take(asker, "9 a1b2; DROP"), "error") << "an unreadable claim";
    EXPECT_EQ(take(asker, std::string(65, 'a')), "error");

    // A mail taken without a claim knows none.
    ASSERT_TRUE(helper.Help(asker, OpenClan, asker.AskForLives(OpenClan)));
    // The first life is taken and no longer listed, so at(0) is the new one. It is taken without a
    // claim, and a claim that comes afterwards must not match the empty place.
    const Json second = asker.Mails().at(0)["id"];
    EXPECT_TRUE(asker.Accept({second}));
    EXPECT_EQ(asker
                  .Send("mails.acceptlifeorliferequest", Json::Object({{"mailindex", Json::Array({second})},
                                                                       {"incominglife", true},
                                                                       {"claimid", "9-a1b2"}}))["status"]
                  .AsString(),
              "error");
    EXPECT_EQ(asker.Profile()["livesreceived"].AsInt(), 2);
}

TEST_F(SocialTopicsTest, FriendsSendAndAskForLivesByMail)
{
    const Player one = NewPlayer(), two = NewPlayer();
    // Type 0 asks for a life and type 1 sends one. The sender's tag stands in "from" and must be
    // the one of the session, which is why the helper takes both from the same player.
    const auto send = [&](const Player& from, int type, std::vector<Json> to) {
        return from.Ok("mails.sendorrequestlife", Json::Object({{"from", from.tag},
                                                                {"to", Json::Array(std::move(to))},
                                                                {"socialref", "friendlist"},
                                                                {"attachments", "life@;1"},
                                                                {"msgtype", type}}));
    };
    EXPECT_FALSE(send(one, 0, {one.tag})) << "oneself";
    EXPECT_FALSE(send(one, 0, {"../../etc"}));
    EXPECT_FALSE(two.Ok("mails.sendorrequestlife", Json::Object({{"from", one.tag},
                                                                 {"to", Json::Array({two.tag})},
                                                                 {"socialref", "friendlist"},
                                                                 {"attachments", "life@;1"},
                                                                 {"msgtype", 1}})))
        << "a request in another player's name";
    // Both directions are needed. The request of the first player reaches the second only because
    // the second follows them, and the life that answers it comes back only because the first
    // follows the second.
    two.Follow(one);
    one.Follow(two);
    ASSERT_TRUE(send(one, 0, {two.tag}));
    const std::vector<Json> asked = two.Mails();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["msgtype"].AsInt(), 0);

    // Taking the request sends the asker a life; closing it afterwards pays nothing more.
    ASSERT_TRUE(two.Accept({asked[0]["id"]}));
    EXPECT_TRUE(two.Accept({asked[0]["id"]}, false));
    const std::vector<Json> got = one.Mails();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["msgtype"].AsInt(), 1);
    EXPECT_EQ(got[0]["from"].AsString(), two.tag);
    // The life was not sent by the player's own hand but by taking a request, and it is listed all
    // the same. The time comes as text, not as a number.
    const std::vector<Json> sent = two.Send("mails.lifesenttoday", Json::Object())["data"].Items();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["to"].AsString(), one.tag);
    EXPECT_TRUE(sent[0]["unixtime"].IsString());

    // A friend holds one open request from each player, however often and however many times a list names them.
    const auto requests = [](const Player& player) {
        return std::ranges::count_if(player.Mails(), [](const Json& mail) { return mail["msgtype"].AsInt() == 0; });
    };
    // The request is sent three times, and each list names the friend twice, which makes six in
    // all. Because the earlier request was answered, one new one opens, and the other five add
    // nothing.
    for (int again = 0; again < 3; ++again)
        ASSERT_TRUE(send(one, 0, {two.tag, two.tag}));
    EXPECT_EQ(requests(two), 1) << "one new request, the first having been answered";
    ASSERT_TRUE(send(two, 0, {one.tag}));
    EXPECT_EQ(requests(one), 1) << "each asker has a request of their own";
}

TEST_F(SocialTopicsTest, AMailboxOfManyLivesListsAndCountsTheNewestHundredAndEveryGameMail)
{
    const Player player = NewPlayer();
    ASSERT_TRUE(server.PutAdminMail(player.tag, "A gift", "For you", {{"Coins", 100}, {"WoodenSpoon", 2}}));
    // After it, 250 lives and requests for lives of 50 friends whom the player follows, numbered in their bodies.
    StoreBehindTheServersBack(fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) INSERT INTO accounts (tag)"
        " SELECT printf('F%08d', i) FROM n; INSERT INTO follows SELECT p.id, f.id FROM accounts p, accounts f WHERE"
        " p.tag = '{0}' AND f.tag LIKE 'F%'; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE"
        " i < 250) INSERT INTO mails (receiver, sender, socialref, msgtype, subject, body, attachments, created)"
        " SELECT id, printf('F%08d', (i - 1) % 50 + 1), 'friendlist', i % 2, '', i,"
        " '[{{\\\"type\\\":\\\"life\\\",\\\"amount\\\":\\\"1\\\"}}]', 0 FROM n, accounts WHERE tag = '{0}'",
        player.tag));
    // Turns the mailbox into short marks: "admin" for the gift, and for the others their body,
    // which holds the number from 1 to 250 they were stored with. A higher number is a newer mail.
    const auto listed = [&] {
        std::vector<std::string> mails;
        for (const Json& mail : player.Mails())
            mails.push_back(mail["socialref"].AsString() == "admin" ? "admin" : mail["body"].AsString());
        return mails;
    };
    std::vector<std::string> mails = listed();
    // One hundred of the 250 are listed, numbers 151 to 250, and the gift comes on top of that
    // limit. It is the oldest of all and so stands first.
    ASSERT_EQ(mails.size(), 101u) << "the newest hundred lives and the game's own mail";
    EXPECT_EQ(mails[0], "admin") << "the oldest first";
    EXPECT_EQ(mails[1], "151");
    EXPECT_EQ(mails[100], "250");
    const Json counts = player.Send("state.check", Json::Object())["data"];
    // The count follows the list and not the table, or the badge would promise 250 while 100 can
    // be seen. The gift has two attachments and counts as two.
    EXPECT_EQ(counts["requests"].AsInt(), 100) << "as many as the list holds";
    EXPECT_EQ(counts["gifts"].AsInt(), 2);

    // Taking some brings the older ones into the list.
    std::vector<Json> taken;
    const std::vector<Json> shown = player.Mails();
    // Positions 1 to 50 hold the numbers 151 to 200, which come from 50 different friends, so the
    // requests among them ask for no second life to the same friend. Fifty ids are also the most
    // that one request may carry.
    for (size_t i = 1; i <= 50; ++i)
        taken.push_back(shown[i]["id"]);
    ASSERT_TRUE(player.Accept(taken));
    mails = listed();
    ASSERT_EQ(mails.size(), 101u);
    // Open are now 1 to 150 and 201 to 250. The newest hundred of these are 101 to 150 at the
    // positions 1 to 50, and 201 to 250 after them, so 201 stands at position 51.
    EXPECT_EQ(mails[1], "101");
    EXPECT_EQ(mails[51], "201");
}

TEST_F(SocialTopicsTest, MailsThatTheGameDoesNotShowTakeNoPlaceInTheList)
{
    // The friend is made and followed first. Friends are taken in an order that keeps this one
    // within the hundred, while the last of the players added below fall out of it.
    const Player player = NewPlayer(), friendOfTheirs = NewPlayer();
    player.Follow(friendOfTheirs);
    ASSERT_EQ(friendOfTheirs
                  .Send("mails.sendorrequestlife", Json::Object({{"from", friendOfTheirs.tag},
                                                                 {"to", Json::Array({player.tag})},
                                                                 {"socialref", "friendlist"},
                                                                 {"attachments", "life@;1"},
                                                                 {"msgtype", 1}}))["status"]
                  .AsString(),
              "ok");
    ASSERT_TRUE(player.Join(OpenClan));
    // 101 more players whom the player follows, made after the friend, so that the last two stand outside the friend
    // list of 100; the first is a member of the player's clan. Then 50 newer lives from each of: a player no longer
    // followed (U), a player out of the friend list (G00000101), a clan's from one who is in no clan with the player
    // (G00000002, followed but no member), and one clan life of the member.
    StoreBehindTheServersBack(fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 101) INSERT INTO accounts (tag)"
        " SELECT printf('G%08d', i) FROM n; INSERT INTO accounts (tag) VALUES ('U'); INSERT INTO follows SELECT p.id,"
        " f.id FROM accounts p, accounts f WHERE p.tag = '{0}' AND f.tag LIKE 'G%'; INSERT INTO members SELECT id,"
        " '{1}', 0 FROM accounts WHERE tag = 'G00000001'; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1"
        " FROM n WHERE i < 150) INSERT INTO mails (receiver, sender, socialref, msgtype, subject, body, attachments,"
        " created) SELECT id, CASE i % 3 WHEN 0 THEN 'U' WHEN 1 THEN 'G00000101' ELSE 'G00000002' END, CASE i % 3"
        " WHEN 2 THEN 'kelpclan' ELSE 'friendlist' END, CASE i % 3 WHEN 2 THEN 3 ELSE 1 END, '', '', '[]', 0 FROM n,"
        " accounts WHERE tag = '{0}'; INSERT INTO mails (receiver, sender, socialref, msgtype, subject, body,"
        " attachments, created) SELECT id, 'G00000001', 'kelpclan', 3, '', '', '[]', 0 FROM accounts WHERE tag ="
        " '{0}'",
        player.tag, OpenClan));

    // Of the 152 mails that are stored, two are shown. The friend's life is the oldest of all: if
    // the server first took the newest hundred and then left out what is not shown, the 150 mails
    // in between would push it out.
    std::vector<std::string> listed;
    for (const Json& mail : player.Mails())
        listed.push_back(mail["from"].AsString() + ":" + mail["socialref"].AsString());
    EXPECT_EQ(listed, (std::vector<std::string>{friendOfTheirs.tag + ":friendlist", "G00000001:kelpclan"}))
        << "the friend's life stays listed, oldest first";
    // The badge leaves out the same mails as the list. A count of the whole table would give 152
    // here.
    EXPECT_EQ(player.Send("state.check", Json::Object())["data"]["requests"].AsInt(), 2);
}

TEST_F(SocialTopicsTest, AFriendsLifeOrRequestGoesOnlyToThoseWhoFollowTheSender)
{
    const Player player = NewPlayer(), friendOfTheirs = NewPlayer(), stranger = NewPlayer();
    player.Follow(friendOfTheirs);
    // Receivers are passed as pointers, because a list of Player values would need copies, and a
    // player's client cannot be copied. The result is the status text.
    const auto send = [](const Player& from, int type, const std::vector<const Player*>& to) {
        Json tags = Json::Array();
        for (const Player* each : to)
            tags.Add(each->tag);
        return from
            .Send("mails.sendorrequestlife", Json::Object({{"from", from.tag},
                                                           {"to", tags},
                                                           {"socialref", "friendlist"},
                                                           {"attachments", "life@;1"},
                                                           {"msgtype", type}}))["status"]
            .AsString();
    };
    // One entry for each mail, such as "ABCD:1" for a life from the player ABCD. The type is
    // appended so that a request and a life from the same sender can be told apart.
    const auto senders = [](const Player& receiver) {
        std::vector<std::string> from;
        for (const Json& mail : receiver.Mails())
            from.push_back(mail["from"].AsString() + ":" + mail["msgtype"].Dump());
        return from;
    };

    // A crowd of new accounts, each following the player, puts nothing in the player's mailbox.
    const std::string key = Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value();
    // The newcomers follow the player, but the player does not follow them. That direction gives
    // no right to write, so twenty accepted sends leave the mailbox empty. The key is read once
    // before the loop and used for all of them.
    for (int i = 0; i < 10; ++i) {
        const Player newcomer(server.Url(), key);
        newcomer.Follow(player);
        for (const int type : {0, 1})
            EXPECT_EQ(send(newcomer, type, {&player}), "ok") << "the sender's game takes it as sent";
    }
    EXPECT_TRUE(player.Mails().empty());
    EXPECT_EQ(player.Send("state.check", Json::Object())["data"]["requests"].AsInt(), 0);

    // In one list of players whom the sender follows, whoever follows the sender back gets theirs, and whoever does
    // not gets nothing.
    friendOfTheirs.Follow(stranger);
    // The sender now follows both receivers, but just one of them follows back. So what decides is
    // the receiver's choice and not the sender's, even within a single list.
    friendOfTheirs.Follow(player);
    for (const int type : {0, 1})
        EXPECT_EQ(send(friendOfTheirs, type, {&stranger, &player}), "ok");
    const std::string from = friendOfTheirs.tag;
    EXPECT_EQ(senders(player), (std::vector<std::string>{from + ":0", from + ":1"}));
    EXPECT_TRUE(stranger.Mails().empty());
    // One life was delivered and one went nowhere. The list of today's lives, and livesdonated
    // below, count the first alone.
    const std::vector<Json> sent = friendOfTheirs.Send("mails.lifesenttoday", Json::Object())["data"].Items();
    ASSERT_EQ(sent.size(), 1u) << "a life that went nowhere counts as no life sent";
    EXPECT_EQ(sent[0]["to"].AsString(), player.tag);
    EXPECT_EQ(friendOfTheirs.Profile()["livesdonated"].AsInt(), 1);
    EXPECT_EQ(send(friendOfTheirs, 1, {&stranger, &player}), "error") << "the player had their life today";
}

TEST_F(SocialTopicsTest, APlayerSendsEachOtherPlayerOneLifeADay)
{
    const Player one = NewPlayer(), two = NewPlayer(), three = NewPlayer();
    // Every life in this test comes from the same player, since the limit belongs to the pair of
    // sender and receiver and is counted for one day.
    const auto send = [&](int type, std::vector<Json> to) {
        return one
            .Send("mails.sendorrequestlife", Json::Object({{"from", one.tag},
                                                           {"to", Json::Array(std::move(to))},
                                                           {"socialref", "friendlist"},
                                                           {"attachments", "life@;1"},
                                                           {"msgtype", type}}))["status"]
            .AsString();
    };
    // Counts the open mails of type 1. The receivers take none of theirs during the test, so the
    // number grows with each life that arrives.
    const auto lives = [](const Player& player) {
        return std::ranges::count_if(player.Mails(), [](const Json& mail) { return mail["msgtype"].AsInt() == 1; });
    };
    two.Follow(one);
    three.Follow(one);
    one.Follow(two);
    ASSERT_EQ(send(1, {two.tag}), "ok");
    for (int again = 0; again < 9; ++again)
        EXPECT_EQ(send(1, {two.tag}), "error") << "the game takes a refused send as not sent";
    // The third player had no life yet, but the second did. The whole list is refused, so nobody
    // gets one. The same holds for the next line, which would give one player two lives at once.
    EXPECT_EQ(send(1, {three.tag, two.tag}), "error") << "a list with one who had their life sends nobody one";
    EXPECT_EQ(send(1, {three.tag, three.tag}), "error");
    EXPECT_EQ(lives(two), 1);
    EXPECT_EQ(lives(three), 0);

    // A friend who asks again is answered the next day: taking the request would send a second life today.
    ASSERT_EQ(two.Send("mails.sendorrequestlife", Json::Object({{"from", two.tag},
                                                                {"to", Json::Array({one.tag})},
                                                                {"socialref", "friendlist"},
                                                                {"attachments", "life@;1"},
                                                                {"msgtype", 0}}))["status"]
                  .AsString(),
              "ok");
    // Taking this request would send a life to the second player, who had one today. The server
    // therefore refuses to take it and leaves it open, so that it is not lost and can be taken the
    // next day.
    const Json asked = one.Mails().at(0)["id"];
    EXPECT_FALSE(one.Accept({asked}));
    EXPECT_EQ(one.Mails().size(), 1u) << "the request stays open";
    EXPECT_EQ(lives(two), 1);
    EXPECT_EQ(one.Profile()["livesdonated"].AsInt(), 1);

    ASSERT_EQ(send(1, {three.tag}), "ok");
    const std::vector<Json> sent = one.Send("mails.lifesenttoday", Json::Object())["data"].Items();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["to"].AsString(), two.tag);
    EXPECT_EQ(sent[1]["to"].AsString(), three.tag);

    // Yesterday's life counts for yesterday.
    StoreBehindTheServersBack("UPDATE lives_sent SET time = time - 86400");
    // The statement above moved the record of the sent lives back by 86400 seconds, which is one
    // day. The request that was refused before can now be taken, and the third player may have
    // another life as well.
    EXPECT_TRUE(one.Accept({asked}));
    EXPECT_EQ(lives(two), 2);
    EXPECT_EQ(send(1, {three.tag}), "ok");
    EXPECT_EQ(lives(three), 2);
}

TEST_F(SocialTopicsTest, AnInvitationCodeIsAPlayersTagAndPaysEachClaimerOnce)
{
    // The trailing underscore is there because `friend` is a word of the language.
    const Player inviter = NewPlayer(), friend_ = NewPlayer();
    // Gives the code inside the answer, or -1 when there is none, so a refused request cannot be
    // taken for the 0 that means granted. The field "claimid" is left out altogether when no id is
    // passed.
    const auto claim = [](const Player& claimer, const std::string& code, const std::string& claimId = {}) {
        Json body = Json::Object({{"inviteUseId", code},
                                  {"myUserID", claimer.session},
                                  {"myFacebookID", ""},
                                  {"myFacebookName", "Bea"},
                                  {"myFacebookIconUrl", ""},
                                  {"myGameName", "Bea the Baker"}});
        if (!claimId.empty())
            body.Set("claimid", claimId);
        return claimer.Send("invite.claimreward", body)["data"]["code"].AsInt(-1);
    };
    // 10001 is the answer to a code that cannot be used: nobody has it, or it is the player's own
    // tag. 10002 further down means that this player has claimed already.
    EXPECT_EQ(claim(friend_, "NOBODY234"), 10001);
    EXPECT_EQ(claim(friend_, friend_.tag), 10001);
    EXPECT_EQ(claim(friend_, inviter.tag, "INVITE-1"), 0);
    // Asked again after a lost answer, the same claim is granted again; any other is a second claim.
    EXPECT_EQ(claim(friend_, inviter.tag, "INVITE-1"), 0);
    EXPECT_EQ(claim(friend_, inviter.tag, "INVITE-2"), 10002);
    EXPECT_EQ(claim(friend_, inviter.tag), 10002);
    // A new player claims without an id and is granted it, so the id is not required. It is needed
    // just to have the same claim answered again, as the line before shows.
    EXPECT_EQ(claim(NewPlayer(), inviter.tag), 0) << "a claim without an id is granted once";

    // Two friends, although three claims were answered with 0: the repeated one added no second
    // entry. Reading the list also empties it, as the second reading finds nothing.
    const Json list = inviter.Send("invite.list", Json::Object())["data"]["listInvitedListFriendInfo"];
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list[0]["userTag"].AsString(), friend_.tag);
    EXPECT_EQ(list[0]["gameName"].AsString(), "Bea the Baker");
    EXPECT_EQ(inviter.Send("invite.list", Json::Object())["data"]["listInvitedListFriendInfo"].Size(), 0u)
        << "each friend rewards once";
}

TEST_F(SocialTopicsTest, TheInvitedFriendsComeAHundredAtATimeTheFirstFirst)
{
    const Player inviter = NewPlayer();
    // 250 accounts claimed with the inviter's code, the later ones at earlier times.
    StoreBehindTheServersBack(
        fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250)"
                    " INSERT INTO accounts (tag) SELECT printf('INV%05d', i) FROM n;"
                    " INSERT INTO invites (claimer, inviter, facebookid, firstname, iconurl, gamename, time)"
                    " SELECT id, {}, '', 'Bea', '', tag, 1000000 - CAST(substr(tag, 4) AS INTEGER) FROM accounts"
                    " WHERE tag GLOB 'INV*'",
                    ReadBehindTheServersBack(fmt::format("SELECT id FROM accounts WHERE tag = '{}'", inviter.tag))));
    // The stored times run against the numbers: INV00250 got the earliest and INV00001 the latest,
    // while their accounts were made the other way round. An order by account would therefore come
    // out reversed.
    std::vector<std::string> listed;
    std::vector<size_t> sizes;
    // Each reading hands out up to a hundred friends and marks them as told. 250 friends take
    // three readings, and the fourth is empty.
    for (int round = 0; round < 4; ++round) {
        const Json list = inviter.Send("invite.list", Json::Object())["data"]["listInvitedListFriendInfo"];
        sizes.push_back(list.Size());
        for (const Json& invited : list.Items())
            listed.push_back(invited["userTag"].AsString());
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{100, 100, 50, 0}));
    ASSERT_EQ(listed.size(), 250u);
    EXPECT_EQ(listed.front(), "INV00250") << "the first claim first";
    EXPECT_EQ(listed.back(), "INV00001");
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), 250u) << "each friend once";
}

TEST_F(SocialTopicsTest, ReportedLevelsGiveStarsAndScoresAndTheListsRankByScore)
{
    const Player player = NewPlayer();
    // Takes the fields that the checks below rest on. The track is written into the text map, and
    // the outcome and the numbers into the long map, beside other fields such as the local time.
    const auto report = [&](int level, int stars, int score, bool won, const char* track = "Default") {
        const Json record =
            Json::Object({{"eventname", "level_attempts"},
                          {"stringmap", fmt::format("timelocal:10:00,match3_type:{},type_id:", track)},
                          {"longmap", fmt::format("complete:{},level_id:{},level_score:{},level_stars:{}", won ? 1 : 0,
                                                  level, score, stars)},
                          {"doublemap", "gamespeed:1"},
                          {"bundleversion", 1},
                          {"variant", 0}});
        ASSERT_TRUE(player.Ok("analytics.upload", record));
    };
    // Level 1 is won twice: the better score comes with fewer stars, and the better stars with the
    // lower score. The third report is a lost level, and the fourth is of another track, so
    // neither may add to stars or scores.
    report(1, 2, 900000, true);
    report(1, 3, 800000, true);
    report(2, 1, 700000, false);
    report(3, 3, 600000, true, "Event");

    const Json stars =
        player.Send("levelstats.alllevelstar", Json::Object({{"usertag", player.tag}, {"from", 1}, {"to", 0}}));
    // Best stars and best score are kept apart, so level 1 shows 3 stars although its best score
    // was made with 2. The range from 1 to 0 has no upper end and asks for all levels.
    EXPECT_EQ(stars["data"]["listLevelStarItem"].Dump(), R"([{"level":1,"stars":3}])");
    const Json profile = player.Profile();
    // The profile adds the best score of each level, so level 1 gives 900 000. Attempts count the
    // lost level too, which makes three, but not the one on the other track.
    EXPECT_EQ(profile["totalscore"].AsInt64(), 900000);
    EXPECT_EQ(profile["totalstars"].AsInt(), 3);
    EXPECT_EQ(profile["tristarwins"].AsInt(), 1);
    EXPECT_EQ(profile["totalattempts"].AsInt(), 3);
    EXPECT_EQ(profile["totalwins"].AsInt(), 2);

    // These lists add up every win of their period and not the best of each level: 900 000 and 800
    // 000 make 1 700 000. The same two reports thus give another sum here than in the profile.
    for (const int listType : {0, 1, 7}) {
        const Json answer = player.Send("social.personalrank", Json::Object({{"listtype", listType}}));
        EXPECT_EQ(answer["listtype"].AsInt(), listType);
        const std::vector<Json>& rows = answer["data"]["arrfriendinfo"].Items();
        ASSERT_FALSE(rows.empty());
        EXPECT_LE(rows.size(), 100u);
        EXPECT_EQ(rows[0]["usertag"].AsString(), player.tag) << "won scores of 1 700 000 this week and month";
        EXPECT_EQ(rows[0]["totalscore"].AsInt64(), 1700000);
        EXPECT_TRUE(
            std::ranges::is_sorted(rows, std::greater(), [](const Json& row) { return row["totalscore"].AsInt64(); }));
    }
}

TEST_F(SocialTopicsTest, NumbersThatNoGameSendsCountAsTheMostALevelGivesAndBreakNoList)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    // The most that one level may give, 2147483647, the largest 32-bit number. Anything above it
    // counts as this, so that sums over many levels stay far from the end of 64 bits.
    constexpr std::int64_t MostOfALevel = std::numeric_limits<std::int32_t>::max();
    const Player cheat = NewPlayer(), reader = NewPlayer();
    ASSERT_TRUE(cheat.Join(OpenClan));
    // Puts the player into a group of the star tournament, which list 12 shows at the end. Without
    // it the stars saved below would appear nowhere.
    ASSERT_TRUE(cheat.Ok("social.remotetrigger", Json::Object({{"myusertag", cheat.tag}, {"triggertype", 1}})));
    const auto report = [&](std::int64_t level, std::int64_t stars, std::int64_t score) {
        const Json record = Json::Object(
            {{"eventname", "level_attempts"},
             {"stringmap", "timelocal:10:00,match3_type:Default,type_id:"},
             {"longmap", fmt::format("complete:1,level_id:{},level_score:{},level_stars:{}", level, score, stars)},
             {"doublemap", "gamespeed:1"},
             {"bundleversion", 1},
             {"variant", 0}});
        ASSERT_TRUE(cheat.Ok("analytics.upload", record));
    };
    // Three wins at the largest 64-bit number are each cut to the most of a level. In level 3, 99
    // stars become 3 and the negative score becomes 0. The last two reports name levels beyond the
    // end of the game and are left out.
    report(1, 3, Largest);
    report(1, 3, Largest);
    report(2, 1, Largest);
    report(3, 99, -Largest);
    report(Largest, 3, 5);
    report(100001, 3, 5);
    // Stars beyond 32 bits were cut to what was left of them.
    for (const std::int64_t stars : {std::int64_t{0}, std::int64_t{1} << 40}) {
        const Json currencies = Json::Array({Json::Object({{"type", 0}, {"value", stars}})});
        const Json save = Json::Object({{"progressData", Json::Object({{"Currencys", currencies}})}});
        // A save names the date of the one it replaces, so the current date is loaded first. The
        // first round saves 0 stars and the second 2^40, and the difference is what the tournament
        // counts. The lower 32 bits of 2^40 are all 0, so a plain cut to 32 bits would count
        // nothing.
        const Json previous = cheat.Send("state.load", Json::Object())["data"]["date"];
        ASSERT_TRUE(cheat.Ok("state.save", Json::Object({{"state", save}, {"previous", previous}})));
    }

    // Asks for every list that this player appears in and checks that each answers. The answers
    // keep the order of the table, and the checks below pick them by position: 0 is a ranking of
    // players, 5 the clan and 7 the profile.
    const auto everyList = [&](const std::string& whose) {
        std::vector<std::pair<std::string, Json>> answers;
        for (const auto& [path, body] : std::vector<std::pair<std::string, Json>>{
                 {"social.personalrank", Json::Object({{"listtype", 0}})},
                 {"social.personalrank", Json::Object({{"listtype", 7}})},
                 {"social.requestclanranklist", Json::Object({{"listType", 2}, {"countrycode", 999}})},
                 {"social.requestclanranklist", Json::Object({{"listType", 8}, {"countrycode", 999}})},
                 {"social.requestclanranklist", Json::Object({{"listType", 13}, {"countrycode", 12}})},
                 {"social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}})},
                 {"social.requestclanmemberlist", Json::Object({{"clantorequesttag", OpenClan}, {"listtype", 9}})},
                 {"social.requestuserprofile", Json::Object({{"usertag", whose}})},
             }) {
            const Json answer = reader.Send(path, body);
            EXPECT_EQ(answer["http"].AsInt(), 200) << path << " " << body.Dump();
            EXPECT_EQ(answer["status"].AsString(), "ok") << path << " " << body.Dump();
            answers.emplace_back(path, answer["data"]);
        }
        return answers;
    };
    // Gives the row of one player, or an empty value when the list has none, whose score then does
    // not match the expected one.
    const auto rowOf = [](const Json& rows, const std::string& tag) {
        for (const Json& row : rows.Items())
            if (row["usertag"].AsString() == tag)
                return row;
        return Json();
    };
    const auto answers = everyList(cheat.tag);
    EXPECT_EQ(rowOf(answers[0].second["arrfriendinfo"], cheat.tag)["totalscore"].AsInt64(), 3 * MostOfALevel);
    EXPECT_EQ(answers[5].second["score"].AsInt64(), MostOfALevel) << "a clan's score is a 32-bit number in the game";
    const Json profile = answers[7].second;
    EXPECT_EQ(profile["totalscore"].AsInt64(), 2 * MostOfALevel) << "the best of levels 1 and 2; level 3 gave 0";
    // 3 stars in level 1, 1 in level 2 and, after the cut, 3 in level 3.
    EXPECT_EQ(profile["totalstars"].AsInt(), 7);
    EXPECT_EQ(cheat
                  .Send("levelstats.alllevelstar",
                        Json::Object({{"usertag", cheat.tag}, {"from", 1}, {"to", 0}}))["data"]["listLevelStarItem"]
                  .Dump(),
              R"([{"level":1,"stars":3},{"level":2,"stars":1},{"level":3,"stars":3}])")
        << "no level beyond the last that a player can reach";
    const Json group = cheat.Send("social.personalrank", Json::Object({{"listtype", 12}}))["data"]["arrfriendinfo"];
    EXPECT_EQ(rowOf(group, cheat.tag)["totalscore"].AsInt64(), MostOfALevel) << "the stars of the star tournament";

    // An earlier server stored what it was sent, and what it stored answers again.
    const std::string account = fmt::format("(SELECT id FROM accounts WHERE tag = '{}')", cheat.tag);
    // Four wins go straight into the table, past the checks on what a client reports: levels 1 and
    // 7 with a huge score, a huge level, and level 8 with huge stars as well. So the limits must
    // hold when rows are read and not just when they come in.
    StoreBehindTheServersBack(fmt::format(
        "INSERT INTO results VALUES ({0}, strftime('%s', 'now'), 1, {1}, 3, 1), ({0}, strftime('%s', 'now'), 7, {1}, 3,"
        " 1), ({0}, strftime('%s', 'now'), {1}, {1}, 3, 1), ({0}, strftime('%s', 'now'), 8, {1}, {1}, 1)",
        account, Largest));
    const auto stored = everyList(cheat.tag);
    // Three of the four rows are of real levels and add 3 times the most to the 3 that were there.
    // In the profile level 1 has its best already, so levels 7 and 8 make it 4. Their stars, 3
    // each after the cut, raise 7 to 13.
    EXPECT_EQ(rowOf(stored[0].second["arrfriendinfo"], cheat.tag)["totalscore"].AsInt64(), 6 * MostOfALevel);
    EXPECT_EQ(stored[7].second["totalscore"].AsInt64(), 4 * MostOfALevel) << "levels 1, 2, 7 and 8";
    EXPECT_EQ(stored[7].second["totalstars"].AsInt(), 13);
}

TEST_F(SocialTopicsTest, AScoreWithAnExponentOrInHexCountsAsItsValueAHugeOneForTheMostAndTextThatIsNoNumberForNothing)
{
    const Player player = NewPlayer();
    struct Case {
        int level;
        const char* score;
    };
    // The first four are numbers in an unusual form: one far too large, one with an exponent, one
    // in hex that equals the most of a level, and one far below 0. The other four are no numbers,
    // and such a report leaves no result. Level 7 is left out here because the next report uses
    // it.
    for (const auto& [level, score] :
         {Case{1, "99999999999999999999"}, Case{2, "1e9"}, Case{3, "0x7fffffff"}, Case{4, "-99999999999999999999"},
          Case{5, "12abc"}, Case{6, ""}, Case{8, "inf"}, Case{9, "0x"}})
        ASSERT_TRUE(
            player.Ok("analytics.upload",
                      LevelReport(fmt::format("complete:1,level_id:{},level_score:{},level_stars:2", level, score))));
    // Stars may have an exponent as well: 1e2 is 100 and is cut to 3.
    ASSERT_TRUE(player.Ok("analytics.upload", LevelReport("complete:1,level_id:7,level_score:500,level_stars:1e2")));
    const Json profile = player.Profile();
    // 2147483647 twice, then 1 000 000 000, 0 and 500, which makes 5 294 967 794.
    EXPECT_EQ(profile["totalscore"].AsInt64(),
              2 * std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1'000'000'000 + 500)
        << "levels 1 and 3 at the most, 2 at its value, 4 at none, and 7";
    // Levels 1 to 4 and 7. The huge negative score is a number and counts as an attempt with 0
    // points, while the four texts that are no numbers do not count at all.
    EXPECT_EQ(profile["totalattempts"].AsInt(), 5);
    EXPECT_EQ(player
                  .Send("levelstats.alllevelstar",
                        Json::Object({{"usertag", player.tag}, {"from", 1}, {"to", 0}}))["data"]["listLevelStarItem"]
                  .Dump(),
              R"([{"level":1,"stars":2},{"level":2,"stars":2},{"level":3,"stars":2},{"level":4,"stars":2},)"
              R"({"level":7,"stars":3}])");
}

TEST_F(SocialTopicsTest, RowsThatNameAGoneAccountAreSkippedByEveryListAndDroppedAtTheStart)
{
    const Player player = NewPlayer(), member = NewPlayer();
    ASSERT_TRUE(player.Join(OpenClan));
    ASSERT_TRUE(member.Join(OpenClan));
    ASSERT_TRUE(player.Ok(
        "social.followsomeone",
        Json::Object({{"mytag", player.tag}, {"someonetag", Json::Array({member.tag})}, {"action", "follow"}})));
    // Written without the database's checks, as a tool may have done.
    const std::string account = fmt::format("(SELECT id FROM accounts WHERE tag = '{}')", player.tag);
    // None of these ids belongs to an account: one is followed by the player, one follows the
    // player, one is a member of the clan, and one has a profile alone. Each would spoil another
    // list if it were shown with an empty tag.
    const std::string orphans = fmt::format("INSERT INTO follows VALUES ({0}, 999999), (999998, {0});"
                                            " INSERT INTO members VALUES (999997, '{1}', 0);"
                                            " INSERT INTO profiles (account, nick) VALUES (999996, 'Ghost')",
                                            account, OpenClan);
    // Checks all lists against the real numbers: ten robots and two players make twelve members,
    // and the player has one friend. An orphan that is counted but not shown, or shown but not
    // counted, breaks one of the two.
    const auto everyList = [&] {
        const Json info = member.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}}));
        const Json members = member.Send("social.requestclanmemberlist",
                                         Json::Object({{"clantorequesttag", OpenClan}, {"listtype", 9}}));
        EXPECT_EQ(members["data"]["arrfriendinfo"].Size(), 12u);
        EXPECT_EQ(info["data"]["member"].AsInt(), 12);
        for (const int listType : {0, 4, 5, 6, 9, 11}) {
            const Json ranking = player.Send("social.personalrank", Json::Object({{"listtype", listType}}));
            EXPECT_EQ(ranking["http"].AsInt(), 200) << listType;
            for (const Json& row : ranking["data"]["arrfriendinfo"].Items())
                EXPECT_FALSE(row["usertag"].AsString().empty()) << listType;
        }
        const Json friends = player.Send("social.requestfriendlist", Json::Object({{"usertag", player.tag}}));
        EXPECT_EQ(friends["http"].AsInt(), 200);
        EXPECT_EQ(friends["data"]["arrfriendinfo"].Size(), 1u);
    };
    StoreBehindTheServersBack(orphans);
    // The lists must hold while the rows are still there. The restart below removes them, so this
    // check has to come before it.
    everyList();
    server.Stop();
    server.Restart();
    // Each of the three queries prints one line. The limit of 999000 lies far above the ids of the
    // few accounts made here, so these counts see the stored orphans and nothing else.
    EXPECT_EQ(ReadBehindTheServersBack("SELECT count(*) FROM follows WHERE follower > 999000 OR followed > 999000;"
                                       " SELECT count(*) FROM members WHERE account > 999000;"
                                       " SELECT count(*) FROM profiles WHERE account > 999000"),
              "0\n0\n0\n");
    const Player reader = NewPlayer();
    EXPECT_EQ(
        reader.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}}))["data"]["member"].AsInt(),
        12);
}

TEST_F(SocialTopicsTest, ATokenIdentityEntryOrSaveOfAGoneAccountAndADamagedRobotBreakNeitherTheStartNorAnyLogin)
{
    const Player player = NewPlayer();
    // The player needs a tournament group, since the statement below copies its row to put an
    // account that does not exist into the same group.
    ASSERT_TRUE(player.Ok("social.remotetrigger", Json::Object({{"myusertag", player.tag}, {"triggertype", 1}})));
    // Written without the database's checks, as a tool may have done.
    const std::string facebookKey = Files::Read(DataFolder() + "/facebook.key").value();
    // Everything hangs on the account 999995, which does not exist: a login token, stored as the
    // hex of its SHA-256, an identity, an entry in the player's group and a save. The last
    // statement gives a robot another tag, so that the server misses one of its own at the next
    // start.
    StoreBehindTheServersBack(fmt::format(
        "INSERT INTO tokens VALUES ('{}', 999995); INSERT INTO identities VALUES ('facebook', '777', 999995);"
        " INSERT INTO tour_groups SELECT tour, grp, 999995, joined + 1 FROM tour_groups WHERE account ="
        " (SELECT id FROM accounts WHERE tag = '{}'); INSERT INTO saves VALUES (999995, '{{}}', 1);"
        " UPDATE accounts SET tag = 'DAMAGED1' WHERE tag = 'BOT000001'",
        ToHex(Sha256("lost token")), player.tag));
    const Json group = player.Send("social.personalrank", Json::Object({{"listtype", 12}}));
    EXPECT_EQ(group["http"].AsInt(), 200) << group.Dump();
    EXPECT_FALSE(group["data"]["arrfriendinfo"].Items().empty());
    for (const Json& row : group["data"]["arrfriendinfo"].Items())
        EXPECT_FALSE(row["usertag"].AsString().empty());

    // A proof of an account that is gone proves none: the login makes a new one, which every topic answers.
    const auto logsInAnew = [&](const Json& login) {
        Player stranger = NewPlayer();
        const Json answer = stranger.Send("link.login", login);
        stranger.tag = answer["data"]["usertag"].AsString();
        stranger.session = answer["data"]["session"].AsString();
        EXPECT_FALSE(stranger.tag.empty()) << answer.Dump();
        EXPECT_EQ(stranger.Profile()["usertag"].AsString(), stranger.tag);
        EXPECT_TRUE(stranger.Ok("social.saveusernick",
                                Json::Object({{"usertag", stranger.tag}, {"nick", "Found"}, {"country", 3}})));
    };
    logsInAnew(Json::Object({{"token", "lost token"}}));
    // The identity 777 comes with a token that the server accepts for it: an HMAC-SHA1 made with
    // the key in the data folder. The login thus gets as far as the identity's row and finds that
    // its account is gone.
    logsInAnew(Json::Object(
        {{"facebookid", "777"}, {"facebooktoken", "desktop.777." + ToHex(HmacSha1("facebook|777", facebookKey))}}));

    server.Stop();
    server.Restart();
    // The renamed robot no longer fits 'BOT%', so a start that left things as they were would find
    // 58. The full number shows that the missing one was made again, and the clan is there once
    // and not twice.
    EXPECT_EQ(ReadBehindTheServersBack("SELECT count(*) FROM clans WHERE tag = 'ORVANDEL1';"
                                       " SELECT count(*) FROM accounts WHERE tag LIKE 'BOT%'"),
              "1\n59\n")
        << "the robots were seeded again";
    EXPECT_EQ(
        NewPlayer().Send("social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}}))["http"].AsInt(),
        200);
}

TEST_F(SocialTopicsTest, APlayerWhoRemovesTheirAccountLeavesNothingTheySaidInOthersViews)
{
    const Player gone = NewPlayer(), other = NewPlayer(), helper = NewPlayer();
    for (const Player* player : {&gone, &other, &helper})
        ASSERT_TRUE(player->Join(OpenClan));
    // Sends type 0, a request, or type 1, a life, from one player to another. The receiver must
    // follow the sender for it to arrive, which the three Follow calls below take care of.
    const auto lives = [](const Player& from, int type, const Player& to) {
        return from.Ok("mails.sendorrequestlife", Json::Object({{"from", from.tag},
                                                                {"to", Json::Array({to.tag})},
                                                                {"socialref", "friendlist"},
                                                                {"attachments", "life@;1"},
                                                                {"msgtype", type}}));
    };
    ASSERT_TRUE(gone.Ok(
        "social.postclanchatmsg",
        Json::Object(
            {{"clantag", OpenClan},
             {"msgtype", 0},
             {"clanchatmsg", Json::Object({{"msgcontent", "usertag@;" + gone.tag + "@@type@;0@@msgcontent@;Bye"}})}})));
    ASSERT_TRUE(helper.Help(gone, OpenClan, gone.AskForLives(OpenClan)));
    other.Follow(gone);
    helper.Follow(gone);
    gone.Follow(other);
    // Lives and requests go both ways, so that the removal meets each kind: mails sent to two
    // others, a mail received, and an entry in another player's list of lives sent today.
    ASSERT_TRUE(lives(gone, 1, other));
    ASSERT_TRUE(lives(gone, 0, helper));
    ASSERT_TRUE(lives(other, 1, gone));
    ASSERT_TRUE(lives(gone, 0, other));
    // The oldest mail is the life from the player who will go. It is taken before the removal, so
    // the table then holds both a taken mail and open ones from them.
    const Json taken = other.Mails().at(0)["id"];
    ASSERT_TRUE(other.Accept({taken}));
    // Read before the removal and compared afterwards, as the help that the removed player
    // received stays in the clan's total.
    const int helps =
        other.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}}))["data"]["totalhelps"]
            .AsInt();

    ASSERT_TRUE(gone.Ok("data.remove", Json::Object()));
    for (const Json& line : other.Chat(OpenClan))
        EXPECT_EQ(line["msgcontent"].AsString().find(gone.tag), std::string::npos) << line.Dump();
    for (const Player* player : {&other, &helper}) {
        EXPECT_TRUE(player->Mails().empty()) << "no mail from the removed player is left open";
        EXPECT_EQ(player->Send("state.check", Json::Object())["data"]["requests"].AsInt(), 0);
    }
    // The other player did send a life today, but to the account that is gone, and the entry went
    // with it.
    EXPECT_TRUE(other.Send("mails.lifesenttoday", Json::Object())["data"].Items().empty());
    // This looks into the table and not at the list, because a mail that was taken would not be
    // listed in any case. It has to be gone as well.
    EXPECT_EQ(ReadBehindTheServersBack(fmt::format("SELECT count(*) FROM mails WHERE sender = '{}'", gone.tag)), "0\n");
    EXPECT_EQ(other.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}}))["data"]["totalhelps"]
                  .AsInt(),
              helps)
        << "the helps that were given still count";
    EXPECT_TRUE(helper.Help(other, OpenClan, other.AskForLives(OpenClan)))
        << "a new request is helped as any other, whatever line it follows";
}

TEST_F(SocialTopicsTest, AFounderWhoRemovesTheirAccountLeavesTheClanAsLeavingDoes)
{
    // Two founders remove their accounts: one is alone in the clan, the other has a member. The
    // asker belongs to neither and sees what any player would see.
    const Player alone = NewPlayer(), founder = NewPlayer(), member = NewPlayer(), asker = NewPlayer();
    const std::string empty = alone.Found("Alone"), kept = founder.Found("Kept");
    ASSERT_FALSE(empty.empty());
    ASSERT_FALSE(kept.empty());
    ASSERT_TRUE(member.Join(kept));
    ASSERT_TRUE(alone.Ok("data.remove", Json::Object()));
    ASSERT_TRUE(founder.Ok("data.remove", Json::Object()));

    // An empty clan does not stay behind without a founder. Its info is null, and joining it is
    // refused as for a tag that never was.
    EXPECT_TRUE(asker.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", empty}}))["data"].IsNull())
        << "a clan without members is gone";
    EXPECT_FALSE(asker.Join(empty));
    const Json clan = asker.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", kept}}))["data"];
    EXPECT_EQ(clan["foundertag"].AsString(), member.tag) << "the member who joined first";
    EXPECT_EQ(clan["member"].AsInt(), 1);
}

TEST_F(SocialTopicsTest, NamesThatLookBlankOrTurnTheTextAroundAreRefused)
{
    const Player player = NewPlayer();
    const auto nick = [&](const std::u32string& text) {
        return player
            .Send("social.saveusernick",
                  Json::Object({{"usertag", player.tag}, {"nick", EncodeUtf8(text)}, {"country", 1}}))["status"]
            .AsString();
    };
    // These are blanks of several kinds, marks that turn the direction of text, characters without
    // width, a filler letter that looks empty, and a control character. The joiner U+200D is bad
    // after a plain "a" but good between the parts of an emoji below, and U+200C is good between
    // Arabic letters, so the place decides and not the character alone.
    for (const std::u32string& bad :
         {std::u32string(U"\u3000"), std::u32string(U"\u202eBOT"), std::u32string(U"a\u200bb"),
          std::u32string(U"\ufeffMayor"), std::u32string(U"\u00a0\u2003"), std::u32string(U"Bea\u2066"),
          std::u32string(U"\u3164"), std::u32string(U"a\u200db"), std::u32string(U"Bo\u0085b")}) {
        EXPECT_EQ(nick(bad), "error") << EncodeUtf8(bad);
        // A new founder for each name. A player can found one clan only, so if a bad name ever got
        // through, the same player's later attempts would be refused for that reason and hide what
        // this test looks for.
        const Player founder = NewPlayer();
        EXPECT_EQ(
            founder
                .Send("social.clancreate", Json::Object({{"usertag", founder.tag},
                                                         {"claninfo", Player::ClanInfo(EncodeUtf8(bad))}}))["status"]
                .AsString(),
            "error")
            << EncodeUtf8(bad);
    }
    // Letters of any script, and emoji made of several joined, are names.
    for (const std::u32string& good : {std::u32string(U"Zo\u00eb"), std::u32string(U"\U0001F469\u200D\U0001F373 Chef"),
                                       std::u32string(U"\u0645\u06cc\u200c\u0644\u0627\u062f")})
        EXPECT_EQ(nick(good), "ok") << EncodeUtf8(good);

    // A typed name of that kind gives way to the tag's start, as any other that is no name.
    const Player typed = NewPlayer();
    // The name that a player typed in the game reaches the server within the save, not through the
    // topic for nicks. Nobody could be told of an error there, so the save is accepted and the
    // name is passed over.
    const Json inputs = Json::Array({Json::Object({{"key", "name"}, {"name", EncodeUtf8(U"\u202eBOT")}})});
    ASSERT_TRUE(typed.Ok(
        "state.save", Json::Object({{"state", Json::Object({{"userData", Json::Object({{"userInputs", inputs}})}})}})));
    EXPECT_EQ(typed.Profile()["nick"].AsString(), "Player " + typed.tag.substr(0, 4));
}

TEST_F(SocialTopicsTest, AClansScoreFollowsItsMembersAsTheyComeAndGoAndWhateverIsStored)
{
    // The reader belongs to no clan and reports nothing, so all lists are seen from outside and
    // the reader adds to no sum.
    const Player founder = NewPlayer(), member = NewPlayer(), reader = NewPlayer();
    const std::string clan = founder.Found("Kept Sums");
    ASSERT_TRUE(member.Join(clan));
    ASSERT_TRUE(founder.Ok("analytics.upload", LevelReport("complete:1,level_id:1,level_score:1000,level_stars:2")));
    ASSERT_TRUE(member.Ok("analytics.upload", LevelReport("complete:1,level_id:1,level_score:300,level_stars:1")));
    ASSERT_TRUE(member.Ok("analytics.upload", LevelReport("complete:1,level_id:2,level_score:20,level_stars:3")));
    // Looks for one row in any ranking, by the names of its list, its tag and its score. An absent
    // row gives -1, which cannot be confused with a score of 0.
    const auto scoreIn = [](const Json& answer, const char* rows, const char* key, const std::string& tag,
                            const char* score) {
        for (const Json& row : answer["data"][rows].Items())
            if (row[key].AsString() == tag)
                return row[score].AsInt64();
        return std::int64_t{-1};
    };
    // The country 999 stands for no country in particular, so the clan is found wherever it is
    // located.
    const auto clanScore = [&](int listType) {
        const Json answer =
            reader.Send("social.requestclanranklist", Json::Object({{"listType", listType}, {"countrycode", 999}}));
        return scoreIn(answer, "arrclaninfo", "clantag", clan, "score");
    };
    const auto playerScore = [&](const Player& player, int listType) {
        const Json answer = reader.Send("social.personalrank", Json::Object({{"listtype", listType}}));
        return scoreIn(answer, "arrfriendinfo", "usertag", player.tag, "totalscore");
    };
    // Checks one state through several lists: the clan's score in two, the founder's in two, and
    // the member's total in the profile. If the sums behind them ever drift apart, the text `when`
    // tells after which change.
    const auto expect = [&](std::int64_t clanMonth, std::int64_t founderMonth, std::int64_t memberTotal,
                            const char* when) {
        EXPECT_EQ(clanScore(2), clanMonth) << when;
        EXPECT_EQ(clanScore(8), clanMonth) << when;
        EXPECT_EQ(playerScore(founder, 0), founderMonth) << when;
        EXPECT_EQ(playerScore(founder, 7), founderMonth) << when;
        EXPECT_EQ(member.Profile()["totalscore"].AsInt64(), memberTotal) << when;
    };
    // 1000 of the founder and 300 and 20 of the member make 1320 for the clan.
    expect(1320, 1000, 320, "as reported");
    // Rows changed behind the server's back count as they now are.
    const std::string founderId = fmt::format("(SELECT id FROM accounts WHERE tag = '{}')", founder.tag);
    const std::string memberId = fmt::format("(SELECT id FROM accounts WHERE tag = '{}')", member.tag);
    // The clan goes up by the same 3000 as the founder: 4000, 300 and 20 make 4320. The next steps
    // take away the 20 and then the 300, each time by another kind of change to the table.
    StoreBehindTheServersBack("UPDATE results SET score = 4000 WHERE account = " + founderId);
    expect(4320, 4000, 320, "a score changed");
    StoreBehindTheServersBack("DELETE FROM results WHERE level = 2 AND account = " + memberId);
    expect(4300, 4000, 300, "a result deleted");
    StoreBehindTheServersBack("UPDATE results SET won = 0 WHERE account = " + memberId);
    expect(4000, 4000, 0, "a result no longer won");
    // Brings the 300 back, so that the next step starts from 4300 and a member's total of 300.
    StoreBehindTheServersBack("UPDATE results SET won = 1 WHERE account = " + memberId);
    // A win of long ago counts for the total only.
    StoreBehindTheServersBack("INSERT INTO results VALUES (" + memberId + ", 3000000, 3, 5000, 1, 1)");
    // The time 3000000 lies in 1970. The 5000 points go to the member's total, which becomes 5300,
    // and leave the month of the clan at 4300.
    expect(4300, 4000, 5300, "a win of an earlier month");
    // A data folder of an earlier server has its results without the sums, which are added up at the start.
    server.Stop();
    // The four tables hold sums that can be worked out from the results. They are dropped while
    // the server is stopped, and the start must build them again, or the scores below would be 0.
    StoreBehindTheServersBack("DROP TABLE period_scores; DROP TABLE clan_scores; DROP TABLE level_bests;"
                              " DROP TABLE total_scores");
    server.Restart();
    const Player again = NewPlayer();
    EXPECT_EQ(again.Profile(member.tag)["totalscore"].AsInt64(), 5300);
    EXPECT_EQ(again.Profile(founder.tag)["totalstars"].AsInt(), 2);
    EXPECT_EQ(
        again.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", clan}}))["data"]["score"].AsInt64(),
        4300);
}

TEST_F(SocialTopicsTest, AMemberTakesTheirScoreAlongAndARemovedOneTakesItAway)
{
    const Player founder = NewPlayer(), member = NewPlayer();
    // Each of the two founds a clan. The member must therefore leave the second one before joining
    // the first, and as its last member they take it out of the world.
    const std::string clan = founder.Found("Movers"), other = member.Found("Others");
    ASSERT_TRUE(member.Ok("analytics.upload", LevelReport("complete:1,level_id:1,level_score:700,level_stars:2")));
    const auto score = [&](const std::string& tag) {
        return founder.Send("social.requestclaninfo", Json::Object({{"clantorequesttag", tag}}))["data"]["score"]
            .AsInt64();
    };
    EXPECT_EQ(score(other), 700);
    ASSERT_TRUE(member.Join(other, false));
    ASSERT_TRUE(member.Join(clan));
    EXPECT_EQ(score(clan), 700);
    // Type 13 recommends clans, asked by a new player who is in none. The country 12 is the
    // location that ClanInfo gives, so this clan stands before those of other countries.
    const Json recommended =
        NewPlayer().Send("social.requestclanranklist", Json::Object({{"listType", 13}, {"countrycode", 12}}));
    EXPECT_EQ(recommended["data"]["arrclaninfo"][0]["clantag"].AsString(), clan)
        << "the country's clans first, the best of them first";
    EXPECT_EQ(recommended["data"]["arrclaninfo"][0]["score"].AsInt64(), 700);
    ASSERT_TRUE(member.Ok("data.remove", Json::Object()));
    // The founder has reported nothing, so the clan falls back to 0 as soon as the account with
    // the 700 points is gone.
    EXPECT_EQ(score(clan), 0);
}

TEST_F(SocialTopicsTest, EveryRankingAnswersAtOnceHoweverManyPlayersAndClansThereAre)
{
    const Player player = NewPlayer();
    ASSERT_TRUE(player.Join(OpenClan));
    // The rows are stored while the server is stopped, in one transaction, which keeps thirty
    // thousand inserts quick. The server then starts with the full tables.
    server.Stop();
    // Thirty thousand players who won levels this month, five in each of six thousand clans.
    StoreBehindTheServersBack(
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)"
        " INSERT INTO accounts (tag) SELECT printf('CROWD%05d', i) FROM n;"
        " INSERT INTO profiles (account, nick, country) SELECT id, tag, id % 241 FROM accounts WHERE tag GLOB 'CROWD*';"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)"
        " INSERT INTO clans SELECT printf('CLAN%05d', i), 'Clan', '', '', 0, 0, i % 241, NULL, 0, 50 FROM n;"
        " INSERT INTO members SELECT id, printf('CLAN%05d', id % 6000 + 1), 0 FROM accounts WHERE tag GLOB 'CROWD*';"
        " INSERT INTO results SELECT id, strftime('%s', 'now'), 1 + id % 50, id * 1000, 2, 1 FROM accounts"
        " WHERE tag GLOB 'CROWD*'; COMMIT;");
    server.Restart();
    const Player asker = NewPlayer();
    ASSERT_TRUE(asker.Join(OpenClan));
    // Far beyond any robot's: the last of the crowd, and the clan of the last five.
    const std::int64_t last =
        std::stoll(ReadBehindTheServersBack("SELECT max(id) FROM accounts WHERE tag GLOB 'CROWD*'"));
    // The clan follows from the id's remainder by 6000, so the best clan is that of the highest
    // id.
    const std::string bestClan = fmt::format("CLAN{:05}", last % 6000 + 1);
    // The members of one clan have ids 6000 apart: the last, and those 6000, 12000, 18000 and
    // 24000 below it. Their sum is five times the last less 60000, and each id is worth 1000
    // points.
    const std::int64_t bestClanScore = (5 * last - 6000 * (1 + 2 + 3 + 4)) * 1000;
    for (const auto& [path, body] : std::vector<std::pair<std::string, Json>>{
             {"social.personalrank", Json::Object({{"listtype", 0}})},
             {"social.personalrank", Json::Object({{"listtype", 1}})},
             {"social.personalrank", Json::Object({{"listtype", 7}})},
             {"social.requestclanranklist", Json::Object({{"listType", 2}, {"countrycode", 999}})},
             {"social.requestclanranklist", Json::Object({{"listType", 3}, {"countrycode", 17}})},
             {"social.requestclanranklist", Json::Object({{"listType", 8}, {"countrycode", 999}})},
             {"social.requestclanranklist", Json::Object({{"listType", 13}, {"countrycode", 17}})},
         }) {
        // The steady clock is used because a change of the system's time must not spoil the
        // measure. The time covers the whole request, so the path there and back counts too.
        const auto start = std::chrono::steady_clock::now();
        const Json answer = asker.Send(path, body);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(answer["status"].AsString(), "ok") << path << " " << body.Dump();
        EXPECT_LT(took, std::chrono::milliseconds(300)) << path << " " << body.Dump();
        const Json rows =
            path == "social.personalrank" ? answer["data"]["arrfriendinfo"] : answer["data"]["arrclaninfo"];
        ASSERT_GT(rows.Size(), 0u);
        const Json top = rows[0];
        // The two topics spell the field differently, "listtype" for players and "listType" for
        // clans. A missing field reads as -1, so each check applies to its own kind of list.
        if (body["listtype"].AsInt(-1) == 0) {
            EXPECT_EQ(top["usertag"].AsString(), "CROWD30000");
            EXPECT_EQ(top["totalscore"].AsInt64(), last * 1000);
        }
        if (body["listType"].AsInt(-1) == 2) {
            EXPECT_EQ(top["clantag"].AsString(), bestClan);
            EXPECT_EQ(top["score"].AsInt64(), bestClanScore);
        }
    }
}

TEST_F(SocialTopicsTest, TheLevelsOfAPlayerWhoRemovedTheirAccountBreakNoList)
{
    const Player gone = NewPlayer(), reader = NewPlayer();
    ASSERT_TRUE(gone.Ok("analytics.upload", LevelReport("complete:1,level_id:4,level_score:900,level_stars:2")));
    ASSERT_TRUE(gone.Ok("data.remove", Json::Object()));
    // The ranking and a profile are asked for twice in turn, so an answer that fails on the second
    // reading after the removal is noticed as well.
    for (int again = 0; again < 2; ++again) {
        const Json ranking = reader.Send("social.personalrank", Json::Object({{"listtype", 0}}));
        EXPECT_EQ(ranking["http"].AsInt(), 200);
        EXPECT_EQ(ranking["status"].AsString(), "ok");
        EXPECT_EQ(reader.Profile()["usertag"].AsString(), reader.tag);
    }
}

TEST_F(SocialTopicsTest, AHugeSaveSlowsNoOtherPlayersListsAndProfiles)
{
    const Player cheat = NewPlayer(), reader = NewPlayer();
    ASSERT_TRUE(cheat.Join(OpenClan));
    // The score is the most that a level gives. It brings this player to the top of the rankings,
    // so other players' lists have to show a row whose details come from the huge save.
    ASSERT_TRUE(
        cheat.Ok("analytics.upload", LevelReport("complete:1,level_id:1,level_score:2147483647,level_stars:3")));
    // Nearly a million numbers, as many as the server takes: a save that takes it a good part of a second to read.
    std::string junk = "0";
    // 990 000 zeros joined by commas. They are put together as text and posted with SendText.
    for (int i = 1; i < 990'000; ++i)
        junk += ",0";
    // The facts that others see, the level 40 and one character, stand beside the junk in the same
    // save. They must still be right at the end.
    const std::string save = R"({"state":{"progressData":{"MaxMatch3Level":40},"npcData":{"npcStatList":[{"ID":1,)"
                             R"("Collected":2,"AvailableMatch3Level":1,"Level":3,"Unlocked":true}]},"junk":[)" +
                             junk + "]}}";
    ASSERT_EQ(cheat.SendText("state.save", save)["status"].AsString(), "ok");

    // Nine requests share the 1.5 seconds. Reading the save takes a good part of a second, so
    // reading it anew each time would go far beyond that.
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 3; ++round)
        for (const auto& [path, body] : std::vector<std::pair<std::string, Json>>{
                 {"social.personalrank", Json::Object({{"listtype", 0}})},
                 {"social.requestclanmemberlist", Json::Object({{"clantorequesttag", OpenClan}, {"listtype", 9}})},
                 {"social.requestuserprofile", Json::Object({{"usertag", cheat.tag}})},
             })
            ASSERT_EQ(reader.Send(path, body)["status"].AsString(), "ok") << path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500))
        << "the lists do not read the save again for each reader";
    const Json profile = reader.Profile(cheat.tag);
    // Quick answers alone are not enough: the level and the character must be those of the save.
    EXPECT_EQ(profile["level"].AsInt(), 40);
    EXPECT_EQ(profile["npcstatlist"].Dump(),
              R"([{"ID":1,"Collected":2,"AvailableMatch3Level":1,"Level":3,"Unlocked":true}])");
}

TEST_F(SocialTopicsTest, AnEarlierServersSavesStillGiveTheLevelAndTheCharacters)
{
    const Player player = NewPlayer();
    const Json baker =
        Json::Object({{"ID", 7}, {"Collected", 3}, {"AvailableMatch3Level", 12}, {"Level", 2}, {"Unlocked", true}});
    // Level 23 and the character are known from the save alone. The other table, dropped below,
    // holds what the server had picked out of it.
    const Json save = Json::Object({{"progressData", Json::Object({{"MaxMatch3Level", 23}})},
                                    {"npcData", Json::Object({{"npcStatList", Json::Array({baker})}})}});
    ASSERT_TRUE(player.Ok("state.save", Json::Object({{"state", save}})));
    server.Stop();
    // Leaves the database with the save but without the facts taken from it. The start has to read
    // the stored saves again, or the level would not be 23.
    StoreBehindTheServersBack("DROP TABLE save_facts");
    server.Restart();
    const Json profile = NewPlayer().Profile(player.tag);
    EXPECT_EQ(profile["level"].AsInt(), 23);
    EXPECT_EQ(profile["npcstatlist"].Dump(), Json::Array({baker}).Dump());
}

TEST_F(SocialTopicsTest, ClanListsFilterByCountryAndRecommendOnlyOpenClans)
{
    const Player player = NewPlayer();
    ASSERT_TRUE(player.Join(OpenClan));
    // Gives the tags in the order of the answer, since one of the checks is about which clan comes
    // first.
    const auto clans = [&](int listType, int country) {
        std::vector<std::string> tags;
        const Json answer =
            player.Send("social.requestclanranklist", Json::Object({{"listType", listType}, {"countrycode", country}}));
        for (const Json& clan : answer["data"]["arrclaninfo"].Items())
            tags.push_back(clan["clantag"].AsString());
        return tags;
    };
    // List 2 does not look at the country, and list 3 does: 999 lets all six clans through, while
    // 76 leaves the one clan of that country.
    EXPECT_EQ(clans(2, 999).size(), 6u);
    EXPECT_EQ(clans(3, 999).size(), 6u);
    EXPECT_EQ(clans(3, 76), std::vector<std::string>{"CRUMB2345"});
    const std::vector<std::string> recommended = clans(13, 231);
    ASSERT_FALSE(recommended.empty());
    EXPECT_EQ(recommended.front(), "MAPLE2345") << "the clans of the country first";
    // Full clans and those by invitation are left out because the player could not join them. The
    // open clan is missing too, and the asking player is a member of it.
    for (const char* left : {OpenClan, InvitationClan, FullClan})
        EXPECT_EQ(std::ranges::count(recommended, left), 0) << left;
}

TEST_F(SocialTopicsTest, FollowingMakesFriendsAndProfilesTellTheRelation)
{
    const Player one = NewPlayer(), two = NewPlayer();
    // The list of tags comes with an action. Besides "follow" and "unfollow" any other word is
    // refused, and so is following oneself.
    const auto follow = [&](const char* action, std::vector<Json> whom) {
        return one.Ok(
            "social.followsomeone",
            Json::Object({{"mytag", one.tag}, {"someonetag", Json::Array(std::move(whom))}, {"action", action}}));
    };
    EXPECT_FALSE(follow("follow", {one.tag}));
    EXPECT_FALSE(follow("befriend", {two.tag}));
    ASSERT_TRUE(follow("follow", {two.tag, "BOT000001"}));
    const Json friends = one.Send("social.requestfriendlist", Json::Object({{"usertag", one.tag}}))["data"];
    EXPECT_EQ(friends["arrfriendinfo"].Size(), 2u);
    // The number depends on who asks: 2 for somebody whom the asker follows, 1 for somebody who
    // follows the asker, and 0 for neither.
    EXPECT_EQ(one.Profile(two.tag)["relations"].AsInt(), 2);
    EXPECT_EQ(two.Profile(one.tag)["relations"].AsInt(), 1);
    ASSERT_TRUE(follow("unfollow", {two.tag}));
    EXPECT_EQ(one.Profile(two.tag)["relations"].AsInt(), 0);
}

TEST_F(SocialTopicsTest, AProfileTakesTheTypedNameAndTheTownCharactersOfTheSave)
{
    // Pairs of what was typed and what is shown. An empty second text stands for the fallback made
    // of the player's tag. The last name is cut after 15 characters, while the topic for nicks
    // refuses a name that long, as the next test shows.
    for (const auto& [typed, called] : std::vector<std::pair<std::string, std::string>>{
             {"Bea", "Bea"}, {"Bea\x02", ""}, {"", ""}, {"Bartholomew the Baker", "Bartholomew the"}}) {
        const Player player = NewPlayer();
        const Json inputs = Json::Array({Json::Object({{"key", "name"}, {"name", typed}})});
        const Json baker =
            Json::Object({{"ID", 7}, {"Collected", 3}, {"AvailableMatch3Level", 12}, {"Level", 2}, {"Unlocked", true}});
        const Json save = Json::Object({{"userData", Json::Object({{"userInputs", inputs}})},
                                        {"npcData", Json::Object({{"npcStatList", Json::Array({baker})}})}});
        ASSERT_TRUE(player.Ok("state.save", Json::Object({{"state", save}})));
        const Json profile = player.Profile();
        // The fallback is "Player " and the first four characters of the tag. It is used when the
        // typed name is empty or has a control character.
        EXPECT_EQ(profile["nick"].AsString(), called.empty() ? "Player " + player.tag.substr(0, 4) : called) << typed;
        EXPECT_EQ(profile["npcstatlist"].Dump(), Json::Array({baker}).Dump());
    }
}

TEST_F(SocialTopicsTest, WhatAClientSendsIsCheckedAsData)
{
    const Player player = NewPlayer();
    const auto nick = [&](const std::string& text, int country) {
        return player.Send("social.saveusernick",
                           Json::Object({{"usertag", player.tag}, {"nick", text}, {"country", country}}));
    };
    EXPECT_EQ(nick("Crème Brûlée", 57)["data"]["nick"].AsString(), "Crème Brûlée");
    // A country out of range does not refuse the nick. It is replaced, and 240 is what is stored.
    EXPECT_EQ(nick("Tart", 12345)["data"]["country"].AsInt(), 240);
    // Nothing, blanks, more than 15 characters, a tab, and bytes that are no UTF-8. The profile
    // below still has "Tart", so none of them changed anything.
    for (const std::string& bad :
         std::vector<std::string>{"", "   ", "A name much longer than fifteen", "Tab\there", "\xff\xfe"})
        EXPECT_EQ(nick(bad, 1)["status"].AsString(), "error") << bad;
    EXPECT_EQ(player.Profile()["nick"].AsString(), "Tart");
    // A long list would hold every other player's request back while it is worked through.
    const auto follow = [&](size_t count) {
        return player.Ok("social.followsomeone",
                         Json::Object({{"mytag", player.tag},
                                       {"action", "follow"},
                                       {"someonetag", Json::Array(std::vector<Json>(count, Json("BOT000001")))}}));
    };
    EXPECT_FALSE(follow(51));
    EXPECT_TRUE(follow(50));
    ASSERT_TRUE(server.PutAdminMail(player.tag, "Thanks", "For playing", {{"Coins", 10}}));
    const Json mail = player.Mails().at(0)["id"];
    // The same limit holds for mails. 51 ids are refused before any is looked at, so the mail is
    // still open, and 50 times the same id closes it once.
    EXPECT_FALSE(player.Accept(std::vector<Json>(51, mail), false));
    EXPECT_EQ(player.Mails().size(), 1u);
    EXPECT_TRUE(player.Accept(std::vector<Json>(50, mail), false));
    EXPECT_EQ(
        player.Send("social.requestuserprofile", Json::Object({{"usertag", "x' OR '1'='1"}}))["status"].AsString(),
        "error");
    // The session belongs to the player and the tag to a robot. A player cannot name somebody
    // else.
    EXPECT_EQ(player
                  .Send("social.saveusernick",
                        Json::Object({{"usertag", "BOT000001"}, {"nick", "Thief"}, {"country", 1}}))["status"]
                  .AsString(),
              "error");
    // A badge is three numbers joined by "_", and the third of these is a letter.
    EXPECT_EQ(player
                  .Send("social.clancreate",
                        Json::Object({{"usertag", player.tag},
                                      {"claninfo", Player::ClanInfo("Pies").Set("badge", "1_2_x")}}))["status"]
                  .AsString(),
              "error");

    // Every player has a face, drawn from nothing but the tag.
    httplib::Client pictures(server.Url().substr(0, server.Url().size() - 1));
    // Pictures are fetched with a plain GET, without signature or session.
    const auto face = pictures.Get("/avatars/BOT000001.png");
    ASSERT_TRUE(face && face->status == 200);
    const auto picture = Picture::Decode(face->body);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 128);
    EXPECT_EQ(player.Profile("BOT000001")["fbavatarurl"].AsString(), server.Url() + "avatars/BOT000001.png");
    // An encoded slash that would lead out of the folder, a dot inside the tag, and no tag at all.
    // Each must give 404, even though the first names a file that does exist in the data folder.
    for (const char* path : {"/avatars/..%2Fserver.db.png", "/avatars/BOT.000001.png", "/avatars/.png"}) {
        const auto refused = pictures.Get(path);
        EXPECT_TRUE(refused && refused->status == 404) << path;
    }
}

// One topic with a body to send to it while its switch is set.
struct Switched {
    const char* path;
    Json body;
};

// Runs its test once for each mode listed at INSTANTIATE_TEST_SUITE_P. It takes the server and the
// helpers from the fixture above, but the tests of that fixture are not run again for it.
class SocialSwitchesTest : public SocialTopicsTest, public testing::WithParamInterface<const char*> {};

TEST_P(SocialSwitchesTest, EachPathFailsAsItsSwitchSaysAndDoesNothingThen)
{
    const Player asker = NewPlayer(), helper = NewPlayer();
    ASSERT_TRUE(asker.Join(OpenClan));
    ASSERT_TRUE(helper.Join(OpenClan));
    const std::string request = asker.AskForLives(OpenClan);
    // The helper sends all of these. Several would leave a trace if the server did the work in
    // spite of the switch: a new nick, a clan left, a life in the asker's mailbox, an invitation
    // used. The checks after the loop look for those traces.
    const std::vector<Switched> paths = {
        {"social.requestuserprofile", Json::Object({{"usertag", asker.tag}})},
        {"social.saveusernick", Json::Object({{"usertag", helper.tag}, {"nick", "Switched"}, {"country", 1}})},
        {"social.clancreate", Json::Object({{"usertag", helper.tag}, {"claninfo", Player::ClanInfo("Switched")}})},
        {"social.clanjoinleft", Json::Object({{"usertag", helper.tag}, {"clantag", OpenClan}, {"join", false}})},
        {"social.clanmembermanage", Json::Object({{"clantag", OpenClan}, {"usertag", helper.tag}, {"join", false}})},
        {"social.requestclaninfo", Json::Object({{"clantorequesttag", OpenClan}})},
        {"social.requestclanmemberlist", Json::Object({{"clantorequesttag", OpenClan}, {"listtype", 9}})},
        {"social.requestclanranklist", Json::Object({{"listType", 2}, {"countrycode", 999}})},
        {"social.requestclanchatmsg", Json::Object({{"clantag", OpenClan}})},
        {"social.postclanchatmsg",
         Json::Object({{"clantag", OpenClan},
                       {"msgtype", 0},
                       {"clanchatmsg", Json::Object({{"msgcontent", "usertag@;" + helper.tag + "@@type@;0"}})}})},
        {"social.postclansendlife",
         Json::Object({{"clantag", OpenClan}, {"receivertag", asker.tag}, {"timestamp", request}})},
        {"social.personalrank", Json::Object({{"listtype", 0}})},
        {"social.requestfriendlist", Json::Object({{"usertag", helper.tag}})},
        {"social.followsomeone",
         Json::Object({{"mytag", helper.tag}, {"someonetag", Json::Array({asker.tag})}, {"action", "follow"}})},
        {"mails.fetchlist", Json::Object({{"usertag", helper.tag}})},
        {"mails.acceptlifeorliferequest", Json::Object({{"mailindex", Json::Array({1})}, {"incominglife", true}})},
        {"mails.sendorrequestlife", Json::Object({{"from", helper.tag},
                                                  {"to", Json::Array({asker.tag})},
                                                  {"socialref", "friendlist"},
                                                  {"attachments", "life@;1"},
                                                  {"msgtype", 1}})},
        {"mails.lifesenttoday", Json::Object()},
        {"levelstats.alllevelstar", Json::Object({{"usertag", helper.tag}, {"from", 1}, {"to", 0}})},
        {"invite.claimreward", Json::Object({{"inviteUseId", asker.tag},
                                             {"myUserID", ""},
                                             {"myFacebookID", ""},
                                             {"myFacebookName", ""},
                                             {"myFacebookIconUrl", ""},
                                             {"myGameName", ""}})},
        {"invite.list", Json::Object()},
    };
    const std::string mode = GetParam();
    for (const Switched& each : paths) {
        // Setting one switch ends the one before, so in each round this path alone fails.
        SetSwitch(each.path, mode);
        const Json answer = helper.Send(each.path, each.body);
        // "down" and "500" show in the HTTP status, 503 and 500. The third mode shows in the body,
        // as the status "error" that a refusal has too.
        if (mode == std::string_view("down"))
            EXPECT_EQ(answer["http"].AsInt(), 503) << each.path;
        else if (mode == std::string_view("500"))
            EXPECT_EQ(answer["http"].AsInt(), 500) << each.path;
        else
            EXPECT_EQ(answer["status"].AsString(), "error") << each.path;
    }
    // Turns all switches off by writing one for a path that no request uses. The checks that
    // follow need topics that work.
    SetSwitch("none", "");
    // Nothing of it happened.
    EXPECT_EQ(helper.Profile()["nick"].AsString().find("Switched"), std::string::npos);
    EXPECT_EQ(helper.Profile()["clantag"].AsString(), OpenClan);
    EXPECT_TRUE(asker.Mails().empty());
    // This claim is granted with 0. Had the switched one been counted, a second claim without an
    // id would be answered with 10002.
    EXPECT_EQ(helper
                  .Send("invite.claimreward", Json::Object({{"inviteUseId", asker.tag},
                                                            {"myUserID", ""},
                                                            {"myFacebookID", ""},
                                                            {"myFacebookName", ""},
                                                            {"myFacebookIconUrl", ""},
                                                            {"myGameName", ""}}))["data"]["code"]
                  .AsInt(),
              0);
}

// Each value makes a run of its own, with a new fixture and so a new server.
INSTANTIATE_TEST_SUITE_P(Modes, SocialSwitchesTest, testing::Values("down", "500", "GameError"));

TEST_F(SocialTopicsTest, ASlowAnswerStillDoesTheWork)
{
    const Player asker = NewPlayer(), helper = NewPlayer();
    ASSERT_TRUE(asker.Join(OpenClan));
    ASSERT_TRUE(helper.Join(OpenClan));
    const std::string request = asker.AskForLives(OpenClan);
    SetSwitch("social.postclansendlife", "slow");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(helper.Help(asker, OpenClan, request));
    // The switch delays the answer but does not stop the work: the help is accepted and the life
    // arrives.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(asker.Mails().size(), 1u);
}

TEST_F(SocialTopicsTest, ASlowAnswerHoldsUpNobodyElse)
{
    // Each switched topic answers late, three players at once; a fourth player's requests go on meanwhile.
    const std::vector<std::pair<std::string, Json>> slow = {
        {"analytics.upload", LevelReport("complete:1,level_id:1,level_score:700,level_stars:1")},
        {"events.list", Json::Object()},
        {"social.requestclanchatmsg", Json::Object({{"clantag", OpenClan}})},
    };
    // The file is put together here because SetSwitch holds one path at a time, and three must be
    // slow at once.
    Json switches = Json::Object();
    for (const auto& [path, body] : slow)
        switches.Set(path, "slow");
    std::vector<std::unique_ptr<Player>> players;
    for (size_t i = 0; i < slow.size(); ++i) {
        players.push_back(std::make_unique<Player>(
            server.Url(), Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value()));
        // All joining is done before the switches are written, so the preparation itself is not
        // slowed down.
        ASSERT_TRUE(players.back()->Join(OpenClan));
    }
    const Player other = NewPlayer();
    Files::Write(DataFolder() + "/switches.json", switches.Dump()).OrThrow();
    const auto start = std::chrono::steady_clock::now();
    // Both lists get their full size before the threads start. Each thread writes to its own place
    // and uses its own player, so they need no lock, and no place moves while they run.
    std::vector<Json> answers(slow.size());
    std::vector<std::chrono::steady_clock::duration> took(slow.size());
    std::vector<std::thread> askers;
    for (size_t i = 0; i < slow.size(); ++i)
        askers.emplace_back([&, i] {
            answers[i] = players[i]->Send(slow[i].first, slow[i].second);
            took[i] = std::chrono::steady_clock::now() - start;
        });
    // Gives the three requests time to reach the server, so that the fourth player's requests fall
    // into their delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int round = 0; round < 3; ++round) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_TRUE(other.Ok("social.requestuserprofile", Json::Object({{"usertag", other.tag}})));
        // The delay is above four seconds, so an answer within two cannot have waited for any of
        // the slow ones.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2)) << "round " << round;
    }
    // The answers and times may be read only once the threads have ended. The joins must come
    // before the checks below.
    for (std::thread& asker : askers)
        asker.join();
    for (size_t i = 0; i < slow.size(); ++i) {
        EXPECT_EQ(answers[i]["status"].AsString(), "ok") << slow[i].first;
        // Measured from a start taken before the threads, so this shows that each answer really
        // was held back. Without it the quick answers above would prove nothing.
        EXPECT_GE(took[i], std::chrono::milliseconds(4500)) << slow[i].first;
    }
    // Of the three slow topics one stores an event, and it is there exactly once.
    EXPECT_EQ(ReadBehindTheServersBack("SELECT count(*) FROM analytics_events"), "1\n");
}

} // namespace

namespace {

/// A client that sends again after every failure, as the game's players do, while the server fails at random.
class FaultyServerTest : public SocialTopicsTest {
protected:
    /// Sends until the server answers "ok" or refuses outright; how often each happened.
    struct Outcome {
        // Both stay 0 when every attempt failed, and at most one of them becomes 1, as the loops
        // below stop at the first real answer.
        int ok = 0, refused = 0;
    };

    // Sends the same body until the server has really worked on it. Just the first three attempts
    // may be made to fail, one in three by chance, so the fourth at the latest is let through, and
    // the limit of 20 merely guards against an endless loop.
    Outcome SendUntilAnswered(const Player& player, const std::string& path, const Json& body)
    {
        // A slow answer comes late but comes; the other modes answer without doing the work.
        static constexpr const char* Modes[] = {"down", "500", "GameError", "slow"};
        Outcome outcome;
        for (int attempt = 0; attempt < 20 && outcome.ok + outcome.refused == 0; ++attempt) {
            const bool fail = attempt < 3 && dice() % 3 == 0;
            // "slow" stands last in the list, so taking the remainder by 3 leaves it out once the
            // allowed number is used up. The dice are asked a second time only when this attempt
            // is to fail.
            const std::string mode = fail ? Modes[dice() % (slowLeft > 0 ? 4 : 3)] : "";
            slowLeft -= mode == "slow" ? 1 : 0;
            SetSwitch(path, mode);
            const Json answer = player.Send(path, body);
            // Counts an answer only if the server did the work. After "down", "500" or "GameError"
            // nothing was done, so the answer says nothing and the loop goes on.
            if (mode.empty() || mode == "slow")
                ++(answer["status"].AsString() == "ok" ? outcome.ok : outcome.refused);
        }
        // Clears the switch, so that the next requests of the test, such as reading the mails, are
        // not caught by it.
        SetSwitch(path, "");
        return outcome;
    }

    /// As the game takes a mail: with one claim for all tries, and a slow answer that comes after the game gave up
    /// counts as lost, so the game asks again.
    Outcome ClaimUntilAnswered(const Player& player, const Json& mailId)
    {
        static constexpr const char* Modes[] = {"down", "500", "slow"};
        const std::string path = "mails.acceptlifeorliferequest";
        // The claim is made once, before the loop, from the mail's id and a random number. All
        // attempts share it, and that is how the server recognises a repeated request and answers
        // it again.
        const Json body = Json::Object({{"mailindex", Json::Array({mailId})},
                                        {"incominglife", true},
                                        {"claimid", mailId.Dump() + "-" + std::to_string(dice())}});
        Outcome outcome;
        for (int attempt = 0; attempt < 20 && outcome.ok + outcome.refused == 0; ++attempt) {
            const bool fail = attempt < 3 && dice() % 2 == 0;
            // At most four answers over the whole test are slow. With that number used up, the
            // choice is between the two modes that do no work.
            const std::string mode = fail ? Modes[dice() % (givenUp < MostGivenUp ? 3 : 2)] : "";
            givenUp += mode == "slow" ? 1 : 0;
            SetSwitch(path, mode);
            const Json answer = player.Send(path, body);
            // A slow answer is not counted, although the server has then taken the mail. The next
            // attempt finds it taken and must still get "ok" because of the same claim. The method
            // above differs in this point: there a slow answer counts.
            if (mode.empty())
                ++(answer["status"].AsString() == "ok" ? outcome.ok : outcome.refused);
        }
        SetSwitch(path, "");
        return outcome;
    }

    /// Each slow answer takes seconds.
    static constexpr int MostGivenUp = 4;
    int givenUp = 0;
    // A fixed seed gives the same sequence of failures in each run, so a failure of this test can
    // be repeated. Any change to how often the dice are asked changes the sequence.
    std::mt19937 dice{19};
    // How many slow answers SendUntilAnswered may still use, shared by all calls in one test. The
    // first test below checks that it has come down to 0.
    int slowLeft = 3;
};

TEST_F(FaultyServerTest, AHundredLifeRequestsEachGiveOneLifeAndEveryMailPaysOnceWhateverFails)
{
    const Player asker = NewPlayer(), helper = NewPlayer();
    ASSERT_TRUE(asker.Join(OpenClan));
    ASSERT_TRUE(helper.Join(OpenClan));
    constexpr int Rounds = 100;
    int helpsTaken = 0, livesPaid = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Each round asks anew, and the asker's mailbox is emptied before the next begins. A life
        // that was lost or paid twice therefore shows up in the sums at the end.
        const std::string request = asker.AskForLives(OpenClan);
        // A help whose answer was lost is sent again, and the server knows it.
        const Json help = Json::Object({{"clantag", OpenClan}, {"receivertag", asker.tag}, {"timestamp", request}});
        // Adds 1 if the help was accepted and 0 if it was refused. A help done twice would be
        // refused the second time, so 100 rounds must give exactly 100.
        helpsTaken += SendUntilAnswered(helper, "social.postclansendlife", help).ok;
        for (const Json& mail : asker.Mails())
            livesPaid +=
                SendUntilAnswered(asker, "mails.acceptlifeorliferequest",
                                  Json::Object({{"mailindex", Json::Array({mail["id"]})}, {"incominglife", true}}))
                    .ok;
    }
    EXPECT_EQ(helpsTaken, Rounds);
    EXPECT_EQ(livesPaid, Rounds) << "every life paid exactly once";
    // The sums counted here are compared with those the server keeps for both players, so an
    // answer of "ok" without the work, or work without the answer, would be noticed.
    EXPECT_EQ(asker.Profile()["livesreceived"].AsInt(), Rounds);
    EXPECT_EQ(helper.Profile()["livesdonated"].AsInt(), Rounds);
    EXPECT_TRUE(asker.Mails().empty());
    // Guards the test itself: with this seed the slow mode must have come up three times, or a
    // part of the failures was not tried.
    EXPECT_EQ(slowLeft, 0) << "the slow answers were tried";
}

TEST_F(FaultyServerTest, FiftySystemMailsAreEachTakenOnceWhateverFails)
{
    const Player player = NewPlayer();
    constexpr int MailCount = 50;
    int attachments = 0;
    for (int mail = 0; mail < MailCount; ++mail) {
        std::vector<std::pair<std::string, int>> goods;
        // Mail number n gets n % 4 + 1 attachments, coins and spoons in turn, so mails of one to
        // four attachments all occur. The amount grows with the number of the mail.
        for (int each = 0; each <= mail % 4; ++each)
            goods.emplace_back(each % 2 == 0 ? "Coins" : "WoodenSpoon", 10 * (mail + 1));
        attachments += static_cast<int>(goods.size());
        ASSERT_TRUE(server.PutAdminMail(player.tag, "Thanks", "For playing", goods));
    }
    // The badge counts attachments and not mails: twelve full rounds of 1 + 2 + 3 + 4 make 120,
    // and the last two mails add 1 and 2, which gives 123 for 50 mails.
    EXPECT_EQ(player.Send("state.check", Json::Object())["data"]["gifts"].AsInt(), attachments);
    int taken = 0;
    // The list is read once and then worked through, while the mails disappear one by one on the
    // server. All 50 are in it.
    for (const Json& mail : player.Mails()) {
        const Outcome outcome = ClaimUntilAnswered(player, mail["id"]);
        taken += outcome.ok;
        // The server may have taken the mail during a slow answer that was given up. A refusal
        // here would mean that it did not recognise the claim when it came again.
        EXPECT_EQ(outcome.refused, 0) << "a claim whose answer was lost is answered again";
    }
    EXPECT_EQ(taken, MailCount);
    // Without a single answer given up, the repeated claims above would not have been tried.
    EXPECT_GT(givenUp, 0) << "answers came after the game gave up";
    EXPECT_TRUE(player.Mails().empty()) << "none left";
}

} // namespace
