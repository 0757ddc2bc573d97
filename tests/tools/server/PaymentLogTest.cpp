// The local server's record of completed payments: what the game sends is kept as it is sent, and what a session sends
// beyond it is cut or dropped, so that the records of an account stay small however much or often it sends.

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "Database.h"
#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PaymentLogTest : public EngineTest {
protected:
    struct Player {
        std::string tag, session;
    };

    PaymentLogTest() : client(server.Url().substr(0, server.Url().size() - 1)) {}

    Player LogIn()
    {
        const std::string login = Json::Object({{"token", ""}}).Dump();
        const std::string key = Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value();
        const auto answer =
            client.Post("/v2/link.login", {{"X-Signature", ToBase64(HmacSha1(login, key))}}, login, "application/json");
        const Json data = Json::Parse(answer ? answer->body : "{}")["data"];
        return {data["usertag"].AsString(), data["session"].AsString()};
    }

    /// Sends the record as the game does: unsigned, with the session, the answer unread but for its status.
    std::string Log(const Player& player, const Json& record)
    {
        const auto answer =
            client.Post("/v2/log", {{"Authorization", "Session " + player.session}},
                        Json::Object({{"action", "payment"}, {"data", record}}).Dump(), "application/json");
        return answer ? Json::Parse(answer->body)["status"].AsString() : "no answer";
    }

    /// The player's stored records, oldest first, each as its action and its record.
    static std::vector<std::string> Stored(const Player& player)
    {
        Database database(DataFolder() + "/server.db");
        std::vector<std::string> records;
        for (const auto& row : database.Run("SELECT p.action AS action, p.record AS record FROM payments p"
                                            " JOIN accounts a ON a.id = p.account WHERE a.tag = ? ORDER BY p.id",
                                            {player.tag}))
            records.push_back(row["action"].AsString() + " " + row["record"].AsString());
        return records;
    }

    static Json GameRecord(const std::string& product, const std::string& price)
    {
        return Json::Object(
            {{"productId", product}, {"localizedPrice", price}, {"currencyCode", "EUR"}, {"inUsd", "0.99"}});
    }

    gametool::LocalServer server;
    httplib::Client client;
};

TEST_F(PaymentLogTest, TheGamesRecordIsKeptAsSentAndAnythingBeyondItsTextsIsCutOrDropped)
{
    const std::string megabyte(1 << 20, 'x'), euro = "\u20ac", longest(256, 'x'), cut(255, 'x');
    const Json huge = GameRecord("gold_1", megabyte).Set("extra", megabyte).Set("nested", Json::Array({megabyte}));
    const struct {
        Json sent, stored;
    } cases[] = {
        {GameRecord("gold_1", "0,99 " + euro), GameRecord("gold_1", "0,99 " + euro)},
        {huge, GameRecord("gold_1", longest)},
        // A cut never ends inside a character.
        {Json::Object({{"localizedPrice", cut + euro}}), Json::Object({{"localizedPrice", cut}})},
        {Json::Object({{"usertag", "someone else"}, {"inUsd", 0.99}}), Json::Object()},
        {Json(megabyte), Json::Object()},
    };
    const Player player = LogIn();
    std::vector<std::string> expected;
    for (const auto& each : cases) {
        EXPECT_EQ(Log(player, each.sent), "ok");
        expected.push_back("payment " + each.stored.Dump());
    }
    EXPECT_EQ(Stored(player), expected);
}

TEST_F(PaymentLogTest, AnAccountKeepsOnlyItsNewestRecordsHoweverManyItSendsAndOthersKeepTheirs)
{
    const Player player = LogIn(), other = LogIn();
    ASSERT_EQ(Log(other, GameRecord("gold_0", "0,99")), "ok");
    for (int sent = 1; sent <= 1000; ++sent)
        ASSERT_EQ(Log(player, GameRecord("gold_" + std::to_string(sent), "0,99")), "ok") << sent;
    const std::vector<std::string> stored = Stored(player);
    ASSERT_EQ(stored.size(), 200u);
    EXPECT_EQ(stored.front(), "payment " + GameRecord("gold_801", "0,99").Dump());
    EXPECT_EQ(stored.back(), "payment " + GameRecord("gold_1000", "0,99").Dump());
    EXPECT_EQ(Stored(other), std::vector<std::string>{"payment " + GameRecord("gold_0", "0,99").Dump()});
}

} // namespace
