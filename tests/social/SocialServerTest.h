#pragma once

#include "engine/data/Json.h"
#include "gametool/LocalServer.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

/// A mail of the server's list, as "mails.fetchlist" answers it.
inline engine::Json Mail(int id, const std::string& from, const std::string& socialref, int msgtype,
                         std::vector<engine::Json> goods = {})
{
    return engine::Json::Object({{"id", id},
                                 {"from", from},
                                 {"socialref", socialref},
                                 {"msgtype", msgtype},
                                 {"attachments", engine::Json::Array(std::move(goods))}});
}

/// An attachment of a mail.
inline engine::Json Goods(const std::string& type, const std::string& amount)
{
    return engine::Json::Object({{"type", type}, {"amount", amount}});
}

/// A logged-in, online player against a server whose answers the test chooses; every other path says yes.
class SocialServerTest : public PlayerTest {
protected:
    SocialServerTest()
    {
        server.Serve("*", R"({"status":"ok","data":{}})");
        gametool::LocalServer::Use(server.Url());
        RunFrames(5);
        GameServer::Instance().GetAccount()->SetLinked("session");
        GameServer::Instance().CheckServer();
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 5));
    }

    /// Answers the path with `{"status": status, "data": data}`.
    void Answer(const std::string& path, const engine::Json& data, const std::string& status = "ok")
    {
        server.Serve("/v2/" + path, engine::Json::Object({{"status", status}, {"data", data}}).Dump());
    }
    /// Makes the server take every login of the account in use, such as one that links Facebook, which an answer
    /// without an account would refuse.
    void AcceptLogins()
    {
        const GameServer::Account& account = GameServer::Instance().GetAccount();
        if (account->Token.empty())
            account->Token = "token";
        Answer("link.login",
               engine::Json::Object(
                   {{"usertag", account->UserTag}, {"token", account->Token}, {"session", account->Session}}));
    }
    /// The bodies that reached the path so far.
    std::vector<engine::Json> Sent(const std::string& path)
    {
        RunFrames(5);
        std::vector<engine::Json> bodies;
        for (const LoopbackServer::Request& request : server.Requests("/v2/" + path))
            bodies.push_back(engine::Json::Parse(request.body));
        return bodies;
    }
    void Settle() { RunFrames(20); }

    LoopbackServer server;
};
