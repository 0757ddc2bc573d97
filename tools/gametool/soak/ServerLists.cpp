// Times the local server's rankings and lists in a crowd: a data folder of many players and clans, every list that the
// game asks for, and what another player waits meanwhile. Also a client that founds clans as fast as it can, many
// connections that ask for faces at once, and a client whose new accounts all send one player lives.

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "gametool/LocalServer.h"
#include "gametool/ServerPlayer.h"
#include "gametool/Subcommand.h"
#include "server/ConstantsNetwork.h"

namespace gametool {
namespace {

using engine::Json;
using Clock = std::chrono::steady_clock;

/// The country that a third of the crowd and of its clans are in, and one that few are in.
constexpr int BigCountry = 231, SmallCountry = 17;
/// The country of every clan that the founding client makes.
constexpr int FoundersCountry = 12;
// Players are dealt to clans in blocks of `MembersPerClan`, so the crowd needs at least five
// accounts for each clan, or the last clans are left short. With the defaults, 50000 of the 100000
// players are in a clan.
constexpr int MembersPerClan = 5, FollowsEach = 10, FollowedByTheTimer = 1000, FansEvery = 10;
/// A fifth of the crowd is followed by one player, and another fifth follows them.
constexpr int FollowedByTheFamousEvery = 5;

double Milliseconds(Clock::duration duration)
{
    // A floating-point duration keeps the fraction: 1500 microseconds become 1.5, where a cast to
    // whole milliseconds would yield 1.
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Runs SQL on the server's database from outside, as its keepers would.
void RunSql(const std::string& folder, const std::string& sql)
{
    // The SQL goes through a file, so its own quotes need no escaping in the shell command. Each
    // call overwrites the script of the one before.
    const std::string script = folder + "/fill.sql";
    engine::Files::Write(script, sql).OrThrow();
    // A nonzero result also covers a shell that cannot find sqlite3.
    if (std::system(fmt::format("sqlite3 '{}/server.db' < '{}'", folder, script).c_str()) != 0)
        throw engine::Error("the database could not be filled");
}

/// Players B00000001 on, clans C00000001 on with five members each (a founder and four), some of them closed or by
/// invitation only; each player has won levels this week and long ago, and follows a few others.
std::string CrowdSql(int accounts, int clans)
{
    // All values follow from a player's number i or a clan's number, so equal arguments make the
    // same crowd, apart from times counted from now. Player 6 is in clan (6 - 1) / 5 + 1 = 2 and
    // founds it, as (2 - 1) * 5 + 1 = 6. With 100000 accounts their first two follows are 1 + 186
    // = 187 and 1 + 186 + 7919 = 8106. Of the six results each, k from 0 to 2 fall within the last
    // 3000 seconds, the others 43 to 45 days back. The script creates none of the server's tables,
    // so they must exist already.
    return fmt::format(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0})
INSERT INTO accounts (tag) SELECT printf('B%08d', i) FROM n;
CREATE TEMP TABLE crowd AS SELECT id, CAST(substr(tag, 2) AS INTEGER) AS i FROM accounts WHERE tag GLOB 'B[0-9]*';
CREATE INDEX temp.crowd_by_number ON crowd (i);
INSERT INTO profiles (account, nick, country, seen)
  SELECT id, 'Baker ' || i, CASE WHEN i % 3 = 0 THEN {2} ELSE i % 241 END, 0 FROM crowd;
INSERT INTO save_facts SELECT id, 1 + i % 300, '', '[]' FROM crowd;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {1})
INSERT INTO clans SELECT printf('C%08d', i), 'Clan ' || i, 'We bake.', '1_2_3', (i % 5) * 10,
  CASE WHEN i % 10 < 7 THEN 0 WHEN i % 10 < 9 THEN 2 ELSE 1 END, CASE WHEN i % 3 = 0 THEN {2} ELSE i % 241 END,
  NULL, unixepoch() - 86400, 50 FROM n;
INSERT INTO members SELECT id, printf('C%08d', (i - 1) / {3} + 1), unixepoch() - 3600 + i FROM crowd WHERE i <= {1} * {3};
UPDATE clans SET founder = (SELECT id FROM crowd WHERE i = (CAST(substr(clans.tag, 2) AS INTEGER) - 1) * {3} + 1)
  WHERE tag GLOB 'C[0-9]*';
WITH RECURSIVE k(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM k WHERE k < 5)
INSERT INTO results SELECT id, unixepoch() - CASE WHEN k < 3 THEN (i * 7 + k * 13) % 3000 ELSE (40 + k) * 86400 END,
  1 + (i + k) % 200, 1000 + (i * 2654435761 + k * 40503) % 100000, 1 + (i + k) % 3, 1 FROM crowd, k;
WITH RECURSIVE j(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM j WHERE j < {4} - 1)
INSERT OR IGNORE INTO follows SELECT c.id, f.id FROM crowd c, j JOIN crowd f ON f.i = 1 + (c.i * 31 + j * 7919) % {0}
  WHERE f.id != c.id;
INSERT INTO helps SELECT clan, -account, account, unixepoch() - 600 FROM members WHERE clan GLOB 'C[0-9]*';
COMMIT;
)",
                       accounts, clans, BigCountry, MembersPerClan, FollowsEach);
}

// `TimeList` leaves `times` in ascending order, and its callers rely on that: the last is the
// slowest and the one at size / 2 the middle. With four rounds that is the third, the upper of the
// two middle ones. No rounds would leave nothing to index, so at least one is needed.
struct Timing {
    std::string name;
    std::vector<double> times;
    bool ok = true;
};

/// One list asked `rounds` times; its slowest and its middle time.
Timing TimeList(const ServerPlayer& player, const std::string& name, const std::string& path, const Json& body,
                int rounds)
{
    Timing timing{name};
    for (int round = 0; round < rounds; ++round) {
        // The clock covers the whole of `Send`, so the client's share of the work counts along
        // with the server's.
        const auto start = Clock::now();
        const Json answer = player.Send(path, body);
        timing.times.push_back(Milliseconds(Clock::now() - start));
        // One bad answer marks the whole list, and later good ones do not clear the mark. Its time
        // is kept among the others.
        timing.ok = timing.ok && answer["status"].AsString() == "ok";
    }
    std::ranges::sort(timing.times);
    return timing;
}

/// Another player who asks the state check over and over; the longest wait.
class Waiter {
public:
    // The thread holds `this`, so the object has to stay where it was made until the destructor
    // has joined it.
    Waiter(const std::string& url, const std::string& key) : player(url, key), thread([this] { Run(); }) {}
    ~Waiter()
    {
        // The flag must be set before the join, or `Run` would not end. It is looked at once a
        // turn, so the destructor may wait for a request under way and the pause after it.
        done = true;
        thread.join();
    }
    double Longest() const { return longest.load(); }
    // May be called while the thread runs. A request already under way then counts in full towards
    // the new period, because its time is stored when it ends.
    void Reset() { longest = 0; }

private:
    void Run()
    {
        while (!done) {
            const auto start = Clock::now();
            player.Send("state.check", Json::Object());
            const double waited = Milliseconds(Clock::now() - start);
            // `Reset` may write between the load and the exchange, so a plain store of the larger
            // value is not enough. Say 40 is stored and 55 was waited: if a reset comes between,
            // the exchange fails, `seen` becomes 0, and the next try stores 55. The loop also ends
            // when the stored value is already as long.
            for (double seen = longest.load(); waited > seen && !longest.compare_exchange_weak(seen, waited);) {
            }
            // The pause keeps the waiter below 200 requests a second, so that it measures the load
            // rather than adds much to it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    ServerPlayer player;
    std::atomic<bool> done = false;
    std::atomic<double> longest = 0;
    // Has to stay the last member: members are made in the order of their declaration, and `Run`
    // uses the player, the flag and the longest wait as soon as the thread starts.
    std::thread thread;
};

std::string ReadKey(const std::string& folder)
{
    // Callers read the key after they have made a `LocalServer` on the same folder.
    return engine::Files::Read(folder + "/" + ConstantsNetwork::KeyFileName).value();
}

void Crowd(Arguments& arguments, Figures& figures)
{
    // Both `accounts` and `rounds` must be at least 1: one is a divisor further down, and the
    // other fills the times that are indexed.
    const int accounts = static_cast<int>(arguments.NumberOption("accounts", 100000));
    const int clans = static_cast<int>(arguments.NumberOption("clans", 10000));
    const int rounds = static_cast<int>(arguments.NumberOption("rounds", 5));
    const std::string folder = engine::DataFolder() + "/crowd";
    engine::Files::CreateFolder(folder).OrThrow();
    // The server runs once on the folder before the fill, because the SQL inserts into tables that
    // it does not create. It is stopped again so that the bulk insert has the database to itself.
    LocalServer server(folder);
    server.Stop();
    const auto filling = Clock::now();
    RunSql(folder, CrowdSql(accounts, clans));
    fmt::print("{} players and {} clans stored in {:.1f} s\n", accounts, clans,
               Milliseconds(Clock::now() - filling) / 1000);
    const auto starting = Clock::now();
    // Timed apart from the filling, as this start is the one that meets the full database.
    server.Restart();
    fmt::print("the server started in {:.1f} s\n", Milliseconds(Clock::now() - starting) / 1000);

    // The player who asks is in a clan of the crowd that the tournament counts, follows many and has many fans.
    const std::string key = ReadKey(folder);
    const ServerPlayer player(server.Url(), key);
    const Json save = Json::Object({{"progressData", Json::Object({{"MaxMatch3Level", 300}})}});
    player.Send("state.save", Json::Object({{"state", save}}));
    player.Send("social.saveusernick",
                Json::Object({{"usertag", player.tag}, {"nick", "Timer"}, {"country", BigCountry}}));
    player.Send("social.clanjoinleft",
                Json::Object({{"usertag", player.tag}, {"clantag", "C00000001"}, {"join", true}}));
    // Twenty requests of 50 tags each. The total must be a multiple of 50, or the last batch would
    // run past it.
    for (int first = 1; first <= FollowedByTheTimer; first += 50) {
        Json tags = Json::Array();
        // A step of 37 spreads the followed players out: i = 1 is B00000038 and i = 1000 is
        // B00037001. With the default crowd no tag comes twice, since 37 * 1000 stays below
        // 100000.
        for (int i = first; i < first + 50; ++i)
            tags.Add(fmt::format("B{:08}", i * 37 % accounts + 1));
        player.Send("social.followsomeone",
                    Json::Object({{"mytag", player.tag}, {"someonetag", tags}, {"action", "follow"}}));
    }
    // These go before the SQL below, which takes its tour from a row of `tour_clans`. With that
    // table empty its join would be empty too, and no clan of the crowd would be entered.
    for (const int trigger : {1, 2})
        player.Send("social.remotetrigger", Json::Object({{"myusertag", player.tag}, {"triggertype", trigger}}));
    // Written while the server runs, unlike the first fill. Fans are picked by account id, about a
    // tenth of the crowd, and clans by the number in their tag, so 10000 clans enter 1000:
    // C00000010, C00000020 and so on.
    RunSql(folder, fmt::format("INSERT OR IGNORE INTO follows SELECT id, (SELECT id FROM accounts WHERE tag = '{0}')"
                               " FROM accounts WHERE tag GLOB 'B[0-9]*' AND id % {1} = 0;"
                               " INSERT OR IGNORE INTO tour_clans SELECT tour, tag, unixepoch() - 60 FROM clans,"
                               " (SELECT tour FROM tour_clans LIMIT 1) WHERE tag GLOB 'C[0-9]*' AND"
                               " CAST(substr(tag, 2) AS INTEGER) % 10 = 0;",
                               player.tag, FansEvery));

    // Another player follows a fifth of the crowd, and another fifth follows them.
    const ServerPlayer famous(server.Url(), key);
    famous.Send("social.saveusernick", Json::Object({{"usertag", famous.tag}, {"nick", "Famous"}, {"country", 1}}));
    // The remainders 1 and 2 keep the two groups apart: of players 1 to 10, this one follows 1 and
    // 6 and is followed by 2 and 7. The timer's own follows and fans are picked by unrelated rules
    // and may overlap.
    RunSql(folder, fmt::format("INSERT OR IGNORE INTO follows SELECT (SELECT id FROM accounts WHERE tag = '{0}'), id"
                               " FROM accounts WHERE tag GLOB 'B[0-9]*' AND CAST(substr(tag, 2) AS INTEGER) % {1} = 1;"
                               " INSERT OR IGNORE INTO follows SELECT id, (SELECT id FROM accounts WHERE tag = '{0}')"
                               " FROM accounts WHERE tag GLOB 'B[0-9]*' AND CAST(substr(tag, 2) AS INTEGER) % {1} = 2;",
                               famous.tag, FollowedByTheFamousEvery));

    // Made after all the setup, so that its longest wait covers the lists alone. Being declared
    // after the server, it is destroyed first, and its thread has ended before the server goes.
    const Waiter waiter(server.Url(), key);
    // Each entry is the label to print, the request's path and its body. The country 999 is sent
    // where no one country is meant. The key is spelled `listtype` for players and members but
    // `listType` for clan rankings.
    const std::vector<std::tuple<std::string, std::string, Json>> lists = {
        {"players of the month", "social.personalrank", Json::Object({{"listtype", 0}})},
        {"players of the country", "social.personalrank", Json::Object({{"listtype", 1}})},
        {"players of the week", "social.personalrank", Json::Object({{"listtype", 7}})},
        {"friends", "social.personalrank", Json::Object({{"listtype", 4}})},
        {"followed", "social.personalrank", Json::Object({{"listtype", 5}})},
        {"fans", "social.personalrank", Json::Object({{"listtype", 6}})},
        {"clan members", "social.personalrank", Json::Object({{"listtype", 9}})},
        {"star tournament group", "social.personalrank", Json::Object({{"listtype", 12}})},
        {"friend list", "social.requestfriendlist", Json::Object({{"usertag", player.tag}})},
        {"clans of the month", "social.requestclanranklist", Json::Object({{"listType", 2}, {"countrycode", 999}})},
        {"clans of a big country", "social.requestclanranklist",
         Json::Object({{"listType", 3}, {"countrycode", BigCountry}})},
        {"clans of a small country", "social.requestclanranklist",
         Json::Object({{"listType", 3}, {"countrycode", SmallCountry}})},
        {"clans of the week", "social.requestclanranklist", Json::Object({{"listType", 8}, {"countrycode", 999}})},
        {"clan tournament", "social.requestclanranklist", Json::Object({{"listType", 10}, {"countrycode", 999}})},
        {"recommended clans", "social.requestclanranklist",
         Json::Object({{"listType", 13}, {"countrycode", BigCountry}})},
        {"recommended clans, any country", "social.requestclanranklist",
         Json::Object({{"listType", 13}, {"countrycode", 999}})},
        {"clan search", "social.requestclanranklist", Json::Object({{"listType", 14}, {"countrycode", SmallCountry}})},
        {"member list", "social.requestclanmemberlist",
         Json::Object({{"clantorequesttag", "my clantag"}, {"listtype", 9}})},
        {"tournament member list", "social.requestclanmemberlist",
         Json::Object({{"clantorequesttag", "my clantag"}, {"listtype", 11}})},
        {"clan", "social.requestclaninfo", Json::Object({{"clantorequesttag", "my clantag"}})},
        {"profile", "social.requestuserprofile", Json::Object({{"usertag", player.tag}})},
        {"clan tournament check", "social.remotetrigger",
         Json::Object({{"myusertag", player.tag}, {"triggertype", 4}})},
    };
    // For the labels only. The division rounds down, so it is the exact size of both groups when
    // the accounts are a multiple of five.
    const std::string many = fmt::format("{}", accounts / FollowedByTheFamousEvery);
    const std::vector<std::tuple<std::string, std::string, Json>> famousLists = {
        {"friends, following " + many, "social.personalrank", Json::Object({{"listtype", 4}})},
        {"followed, following " + many, "social.personalrank", Json::Object({{"listtype", 5}})},
        {"fans, " + many + " of them", "social.personalrank", Json::Object({{"listtype", 6}})},
        {"friend list, following " + many, "social.requestfriendlist", Json::Object({{"usertag", famous.tag}})},
    };
    double slowest = 0;
    // Pointers spare a copy of the players and tables. Both pairs must have the same type for the
    // braced list to compile, so the two tables have to be declared alike.
    for (const auto& [asker, asked] : {std::pair(&player, &lists), std::pair(&famous, &famousLists)})
        for (const auto& [name, path, body] : *asked) {
            const Timing timing = TimeList(*asker, name, path, body, rounds);
            fmt::print("{:32} {:8.1f} ms in the middle, {:8.1f} ms at most{}\n", name,
                       timing.times[timing.times.size() / 2], timing.times.back(), timing.ok ? "" : " (NOT ok)");
            // An answer that is not ok still counts here; it is marked in the printed line and
            // does not stop the run.
            slowest = std::max(slowest, timing.times.back());
        }
    fmt::print("another player's longest wait meanwhile: {:.1f} ms\n", waiter.Longest());
    figures.Set("slowest_list_ms", fmt::format("{:.1f}", slowest));
    // Read anew while the waiter is still asking, so it can be larger than the wait printed above.
    figures.Set("longest_wait_ms", fmt::format("{:.1f}", waiter.Longest()));
}

/// One client founds clans, each with an account of its own, as fast as the server lets it, all in the country that the
/// clan lists then ask for. Another player asks the state check all the while.
void ManyClans(Arguments& arguments, Figures& figures)
{
    const int count = static_cast<int>(arguments.NumberOption("founded", 2000));
    const std::string folder = engine::DataFolder() + "/clans";
    engine::Files::CreateFolder(folder).OrThrow();
    const LocalServer server(folder);
    const std::string key = ReadKey(folder);
    // Not const, unlike the one in `Crowd`, because it is reset between the founding and the
    // lists. It is also declared after the server, so that it stops first.
    Waiter waiter(server.Url(), key);
    const auto founding = Clock::now();
    int founded = 0;
    for (int i = 0; i < count; ++i) {
        // A new player each time round, whose making is part of the founding time.
        const ServerPlayer founder(server.Url(), key);
        const Json info = Json::Object({{"name", fmt::format("Clan {}", i)},
                                        {"desc", "We bake."},
                                        {"badge", "1_2_3"},
                                        {"requiredlevel", 0},
                                        {"status", 0},
                                        {"location", FoundersCountry}});
        // Counts the clans that the server accepted, so a printed number below `count` shows that
        // some were refused.
        founded +=
            founder.Ok("social.clancreate", Json::Object({{"usertag", founder.tag}, {"claninfo", info}})) ? 1 : 0;
    }
    fmt::print("{} clans founded in {:.1f} s; another player's longest wait meanwhile: {:.1f} ms\n", founded,
               Milliseconds(Clock::now() - founding) / 1000, waiter.Longest());
    // From here on the wait is that of the lists alone. The wait during the founding has been
    // printed and goes into no figure.
    waiter.Reset();
    const ServerPlayer asker(server.Url(), key);
    double slowest = 0;
    // The two lists with a country ask for the founders' own, so that all the clans just made are
    // candidates for them.
    for (const auto& [name, listType, country] :
         std::vector<std::tuple<std::string, int, int>>{{"clans of the month", 2, 999},
                                                        {"clans of the week", 8, 999},
                                                        {"clans of the country", 3, FoundersCountry},
                                                        {"recommended clans", 13, FoundersCountry}}) {
        // The five rounds and the index 2 below belong together: a different number of rounds
        // moves the middle.
        const Timing timing = TimeList(asker, name, "social.requestclanranklist",
                                       Json::Object({{"listType", listType}, {"countrycode", country}}), 5);
        fmt::print("{:32} {:8.1f} ms in the middle, {:8.1f} ms at most\n", name, timing.times[2], timing.times.back());
        slowest = std::max(slowest, timing.times.back());
    }
    fmt::print("another player's longest wait meanwhile: {:.1f} ms\n", waiter.Longest());
    figures.Set("founded_slowest_list_ms", fmt::format("{:.1f}", slowest));
    // Despite its name, this is the longest wait since the reset, while the lists were asked.
    figures.Set("founded_longest_wait_ms", fmt::format("{:.1f}", waiter.Longest()));
}

/// One client makes accounts as fast as the server lets it, each of which follows a player and sends them a life and a
/// request for one; then the player asks for their mail list, as the game does whenever the lives inbox opens.
void MailFlood(Arguments& arguments, Figures& figures)
{
    const int count = static_cast<int>(arguments.NumberOption("senders", 1500));
    const std::string folder = engine::DataFolder() + "/mail";
    engine::Files::CreateFolder(folder).OrThrow();
    const LocalServer server(folder);
    const std::string key = ReadKey(folder);
    const ServerPlayer player(server.Url(), key);
    const auto flooding = Clock::now();
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        const ServerPlayer sender(server.Url(), key);
        // The answer is not looked at; just the two mails that follow are counted.
        sender.Send(
            "social.followsomeone",
            Json::Object({{"mytag", sender.tag}, {"someonetag", Json::Array({player.tag})}, {"action", "follow"}}));
        // Each accepted mail counts by itself, so 1500 senders can reach 3000.
        for (const int type : {0, 1})
            sent += sender.Ok("mails.sendorrequestlife", Json::Object({{"from", sender.tag},
                                                                       {"to", Json::Array({player.tag})},
                                                                       {"socialref", "friendlist"},
                                                                       {"attachments", "life@;1"},
                                                                       {"msgtype", type}}))
                        ? 1
                        : 0;
    }
    fmt::print("{} lives and requests sent by {} new accounts in {:.1f} s\n", sent, count,
               Milliseconds(Clock::now() - flooding) / 1000);
    const Json body = Json::Object({{"usertag", player.tag}});
    // Fetched once outside the timing, for the number and size of the mails. The five timed rounds
    // are therefore repeats of a request that the server has answered before.
    const Json mails = player.Send("mails.fetchlist", body);
    const Timing timing = TimeList(player, "mail list", "mails.fetchlist", body, 5);
    // The size is that of the answer written out again as JSON, not a count of the bytes received.
    fmt::print("the player's mail list: {} mails, {:.0f} KB, {:.1f} ms in the middle, {:.1f} ms at most\n",
               mails["data"].Size(), static_cast<double>(mails.Dump().size()) / 1024, timing.times[2],
               timing.times.back());
    figures.Set("flooded_mails", fmt::format("{}", mails["data"].Size()));
    figures.Set("flooded_mail_list_ms", fmt::format("{:.1f}", timing.times.back()));
}

/// Many connections at once, each asking for another player's face.
void Faces(Arguments& arguments, Figures& figures)
{
    const int count = static_cast<int>(arguments.NumberOption("connections", 480));
    const std::string folder = engine::DataFolder() + "/faces";
    engine::Files::CreateFolder(folder).OrThrow();
    const LocalServer server(folder);
    // Drops the closing slash, as the HTTP client takes a scheme, host and port without a path.
    const std::string host = server.Url().substr(0, server.Url().size() - 1);
    const ServerPlayer player(server.Url(), ReadKey(folder));
    // The round is part of each face's name, R0X000007 and then R1X000007, so the second round
    // repeats no name of the first.
    for (const int round : {0, 1}) {
        std::atomic<int> drawn = 0;
        std::vector<std::thread> askers;
        for (int i = 0; i < count; ++i)
            askers.emplace_back([&, i] {
                // A client for each thread, so that the requests go over `count` connections
                // instead of sharing one. The threads use `drawn`, `host` and `round` by
                // reference, which holds because they are joined within the round; `i` is copied
                // because the loop changes it.
                httplib::Client client(host);
                client.set_read_timeout(std::chrono::seconds(30));
                const auto face = client.Get(fmt::format("/avatars/R{}X{:06}.png", round, i));
                // A failed or timed-out request has no response, so that is tested before the
                // status is read.
                drawn += face && face->status == 200 ? 1 : 0;
            });
        // A head start for the askers: sent at once, the state check might be answered before most
        // of them had connected.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto start = Clock::now();
        player.Send("state.check", Json::Object());
        const double waited = Milliseconds(Clock::now() - start);
        // Joined before `drawn` is read, so the number is final, and before the vector goes, since
        // destroying a running thread would end the program.
        for (std::thread& asker : askers)
            asker.join();
        fmt::print("{} connections asking for {} faces: {} drawn; a state check meanwhile took {:.1f} ms\n", count,
                   round == 0 ? "new" : "other new", drawn.load(), waited);
        figures.Set(fmt::format("faces_wait_ms_{}", round), fmt::format("{:.1f}", waited));
    }
}

void ServerLists(Arguments& arguments, Figures& figures)
{
    // Without the option all four parts run one after another, each with its own folder and
    // server, which is gone before the next begins. A word that matches no part runs nothing and
    // sets no figures.
    const std::string part = arguments.Option("part").value_or("all");
    if (part == "all" || part == "crowd")
        Crowd(arguments, figures);
    if (part == "all" || part == "clans")
        ManyClans(arguments, figures);
    if (part == "all" || part == "faces")
        Faces(arguments, figures);
    if (part == "all" || part == "mail")
        MailFlood(arguments, figures);
}

// The defaults in the help text repeat those passed to `NumberOption` in the four parts, so the
// two must be changed together.
const Registered<Subcommand> subcommand{
    {"server-lists",
     "[--part crowd|clans|faces|mail] [--accounts N] [--clans N] [--rounds N] [--founded N] [--connections N] "
     "[--senders N]",
     "Times the local server's rankings and lists: with a data folder of N players (100000) and N clans (10000), each "
     "list the game asks for, `--rounds` times (5), and another player's longest wait meanwhile (crowd); one client "
     "founding N clans (2000) as fast as it can, then the clan lists (clans); N connections (480) asking for faces "
     "at once beside a state check (faces); and one client making N accounts (1500) that each send a player a life "
     "and a request, then that player's mail list (mail). Needs the sqlite3 program.",
     ServerLists}};

} // namespace
} // namespace gametool
