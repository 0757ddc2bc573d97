/*
 * Checks how the mailbox turns the server's mails into inbox entries, how entries are taken, and
 * how lives are sent or asked for. A test sets the answer for a request name, calls Fetch, then
 * reads the entries from what the event delivered or from the mailbox itself. Taking an entry
 * changes the local list at once, while the server's answer comes later through a callback, so
 * counts, callbacks and recorded requests are checked separately. Senders are looked up in the
 * clan and friend data, which must therefore be filled in before a fetch.
 */
#include "social/inbox/MessagesManager.h"

#include "engine/data/KeyValueStore.h"
#include "platform/DesktopFacebook.h"
#include "server/facebook/FacebookActions.h"
#include "server/transport/Reply.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"

using namespace engine;
using Type = RequestInfo::RequestType;

namespace {

class MessagesManagerTest : public SocialServerTest {
protected:
    MessagesManagerTest()
    {
        // Mails become entries only while this profile is set, and a life only when its sender is
        // known: MEMBER through the clan, FRIEND through the friends list.
        social->MyProfileInfo = UserProfileS{.usertag = "ME"};
        social->DictClanMemberInfo["MEMBER"] = FriendInfoS{.usertag = "MEMBER", .nick = "Mia"};
        KelpSocialController::DictFriendsInfo["FRIEND"] =
            FriendInfoS{.usertag = "FRIEND", .nick = "Finn", .facebookid = 901};
        // heard gains one error flag per answer, so its size also counts the answers; got holds
        // just the latest entries.
        mailbox->OnMailsRequestsReady.Add([this](bool error, const MessagesManager::Entries& entries) {
            heard.push_back(error);
            got = entries;
        });
    }

    /// Fetches and waits for the answer.
    void Fetch()
    {
        // Waits for one answer more than before the call, so Fetch works after any number of
        // earlier ones.
        const size_t before = heard.size();
        mailbox->StartMailsMessagesReceiver();
        ASSERT_TRUE(RunUntil([&] { return heard.size() > before; }, 5));
    }
    // Reads the mailbox's current list and not got, so it also shows what was taken since the last
    // fetch.
    std::vector<std::string> Packs() const
    {
        std::vector<std::string> packs;
        for (const auto& entry : mailbox->AllIncomingRequests())
            packs.push_back(entry->Pack);
        return packs;
    }

    // Members are built in the order they are declared: the social controller exists before the
    // mailbox is asked for, and both before the constructor's body uses them.
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<MessagesManager> mailbox = MessagesManager::Instance();
    std::vector<bool> heard;
    MessagesManager::Entries got;
};

TEST_F(MessagesManagerTest, MailsOfKnownSendersAndOfTheGameBecomeEntries)
{
    // Six mails make four entries. Mail 1 gives a clan life and mail 3 a friend's request; mail 5
    // gives one entry for each of its two goods. Mail 2 has an unknown sender, mail 4 an unknown
    // kind and mail 6 nothing attached, so they are left out.
    Answer("mails.fetchlist", Json::Array({Mail(1, "MEMBER", "kelpclan", 3), Mail(2, "STRANGER", "kelpclan", 3),
                                           Mail(3, "FRIEND", "friendlist", 0), Mail(4, "", "other", 1),
                                           Mail(5, "", "admin", 4, {Goods("Coins", "100"), Goods("WoodenSpoon", "2")}),
                                           Mail(6, "", "admin", 4)}));
    Fetch();
    EXPECT_EQ(heard, std::vector<bool>{false});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0]->Type, Type::ClanSendToMe);
    EXPECT_EQ(got[0]->Sender->UserNick, "Mia");
    EXPECT_EQ(got[0]->Pack, "FacebookGifts");
    EXPECT_EQ(got[1]->Type, Type::FriendListAskMeForHelp);
    EXPECT_EQ(got[1]->Sender->FirstName, "Finn");
    // Lives share one fixed pack name, while an attachment is written as its name and amount with
    // a semicolon between.
    EXPECT_EQ(Packs(), (std::vector<std::string>{"FacebookGifts", "FacebookGifts", "Coins;100", "WoodenSpoon;2"}));
    EXPECT_FALSE(got[2]->Sender);
    // Both attachments carry the index of their mail, so the index alone does not tell them apart.
    EXPECT_EQ(got[3]->Index, 5);
    EXPECT_EQ(Sent("mails.fetchlist").at(0), Json::Object({{"usertag", GameServer::Instance().GetUserTag()}}));

    // Without the player's profile nothing is taken, and a failure says so.
    social->MyProfileInfo.reset();
    Fetch();
    // A missing profile counts as a success with an empty list, not as an error.
    EXPECT_EQ(heard.back(), false);
    EXPECT_TRUE(got.empty());
    Answer("mails.fetchlist", Json(), "error");
    mailbox->StartMailsMessagesReceiver();
    EXPECT_EQ(mailbox->ServerMailMessageListCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }, 5));
    EXPECT_EQ(heard.back(), true);
}

TEST_F(MessagesManagerTest, ALifeFromAMemberWhoJoinedSinceTheMembersLoadedComesWithoutAReload)
{
    // The clan's tag is what the request for the member list sends along.
    social->MyProfileInfo->clantag = "CLAN1";
    Answer("mails.fetchlist", Json::Array({Mail(1, "MEMBER", "kelpclan", 3), Mail(2, "NEWCOMER", "kelpclan", 3),
                                           Mail(3, "GONE", "kelpclan", 3)}));
    const auto member = [](const char* tag, const char* nick) {
        return Json::Object({{"usertag", tag}, {"nick", nick}});
    };
    // Set before the fetch, because the fetch itself leads to this request once it meets senders
    // who are not among the members.
    Answer("social.requestclanmemberlist",
           Json::Object({{"arrfriendinfo", Json::Array({member("MEMBER", "Mia"), member("NEWCOMER", "Noor")})}}));
    Fetch();
    // The first answer is the one Fetch waited for; the second follows by itself when the members
    // have come. It holds MEMBER and NEWCOMER, and GONE stays out because the new list does not
    // name that sender either.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 5)) << "the mails are fetched again";
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1]->Sender->UserNick, "Noor");
    const std::vector<Json> asked = Sent("social.requestclanmemberlist");
    // One request serves both unknown senders.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["clantorequesttag"].AsString(), "CLAN1");
    // A sender who is not in the clan asks once, not at every fetch.
    Fetch();
    Fetch();
    // Leaves time for an unwanted request or a further fetch to show up. The count of 4 is the
    // first two answers plus one for each of the two fetches above.
    RunSeconds(1);
    EXPECT_EQ(Sent("social.requestclanmemberlist").size(), 1u);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(MessagesManagerTest, AcceptingRemovesEntriesAtOnceAndTellsTheServer)
{
    Answer("mails.fetchlist", Json::Array({Mail(1, "MEMBER", "kelpclan", 3), Mail(2, "MEMBER", "kelpclan", 3),
                                           Mail(3, "FRIEND", "friendlist", 0)}));
    Fetch();
    std::vector<int> counts;
    mailbox->UpdateMessagesCount.Add([&](int count) { counts.push_back(count); });
    // The server refuses, which shows that the entries leave the list without waiting for its
    // consent.
    server.Serve("/v2/mails.acceptlifeorliferequest", R"({"status":"error"})");
    bool answered = false;
    mailbox->AcceptMailAttachment(2, [&](const BaseServerResponce& answer) { answered = !answer.IsOk(); });
    // Checked right after the call, with no frames run in between: 3 - 1 = 2.
    EXPECT_EQ(mailbox->ServerMailMessageListCount(), 2);
    mailbox->AcceptGift({1, 3}, nullptr);
    // One notice per call and not per mail: taking mails 1 and 3 together goes from 2 straight to
    // 0.
    EXPECT_EQ(counts, (std::vector<int>{2, 0}));
    // Mail 7 is not in the list, yet its refusal is still sent, with incominglife false.
    mailbox->CloseRequest(7);
    // The requests may arrive in any order.
    std::vector<std::string> sent;
    for (const Json& body : Sent("mails.acceptlifeorliferequest"))
        sent.push_back(body.Dump());
    EXPECT_THAT(sent, testing::UnorderedElementsAre(R"({"mailindex":[2],"incominglife":true})",
                                                    R"({"mailindex":[1,3],"incominglife":true})",
                                                    R"({"mailindex":[7],"incominglife":false})"));
    EXPECT_TRUE(answered);
}

TEST_F(MessagesManagerTest, ASystemMailIsAcceptedWithItsLastAttachmentAndNoneIsLost)
{
    Answer("mails.fetchlist",
           Json::Array(
               {Mail(9, "", "admin", 4, {Goods("Coins", "100"), Goods("PastryBag", "1"), Goods("CakeSpade", "3")})}));
    Fetch();
    std::vector<bool> oks;
    // Takes the entry at a position in the current list. Each taking moves the later ones up, so
    // accept(0) means another attachment each time.
    const auto accept = [&](size_t entry) {
        mailbox->AcceptMailAttachment(mailbox->AllIncomingRequests().at(entry),
                                      [&](const BaseServerResponce& answer) { oks.push_back(answer.IsOk()); });
    };
    // The middle one is taken without a word to the server, and stays taken across a restart.
    accept(1);
    // Checked without running a frame: while other attachments of the mail remain, the callback is
    // called before AcceptMailAttachment returns.
    EXPECT_EQ(oks, std::vector<bool>{true});
    EXPECT_TRUE(Sent("mails.acceptlifeorliferequest").empty());
    // What was not saved is lost here. The server still lists all three goods, so PastryBag stays
    // out of the next fetch only through the saved mark.
    KeyValueStore::Reload();
    Fetch();
    EXPECT_EQ(Packs(), (std::vector<std::string>{"Coins;100", "CakeSpade;3"}));
    // Takes the coins, again without the server, and leaves CakeSpade as the last entry at
    // position 0.
    accept(0);
    // The server refuses the last: it comes back with the next fetch, alone.
    server.Serve("/v2/mails.acceptlifeorliferequest", R"({"status":"error"})");
    accept(0);
    ASSERT_TRUE(RunUntil([&] { return oks.size() == 3; }, 5));
    EXPECT_EQ(oks, (std::vector<bool>{true, true, false}));
    Fetch();
    // The refusal frees only the last attachment; the marks of the other two still hold.
    EXPECT_EQ(Packs(), std::vector<std::string>{"CakeSpade;3"});
    server.Serve("/v2/mails.acceptlifeorliferequest", R"({"status":"ok"})");
    accept(0);
    ASSERT_TRUE(RunUntil([&] { return oks.size() == 4; }, 5));
    EXPECT_TRUE(oks.back());
    // The refused and the accepted try for the last attachment; the first two takings sent
    // nothing.
    EXPECT_EQ(Sent("mails.acceptlifeorliferequest").size(), 2u);
    // An entry from before the last fetch is refused.
    const auto stale = std::make_shared<RequestInfo>(std::nullopt, Type::SysReward, 9, "Coins;100", 0);
    mailbox->AcceptMailAttachment(stale, [&](const BaseServerResponce& answer) { oks.push_back(answer.IsOk()); });
    EXPECT_FALSE(oks.back());
}

TEST_F(MessagesManagerTest, AskingForLivesTellsTrueWhenNothingWasSent)
{
    auto& facebook = platform::Facebook::Use<platform::DesktopFacebook>();
    AcceptLogins();
    // The flag is optional so that a callback that was never called differs from one that said
    // false. The login lasts from row to row, so the rows without one have to come first.
    const struct {
        const char* name;
        bool loggedIn;
        platform::Outcome outcome;
        const char* serverAnswer;
        std::optional<bool> flag;
        size_t posts;
    } cases[] = {
        {"no Facebook, server takes it", false, platform::Outcome::Succeed, R"({"status":"ok"})", false, 1},
        {"no Facebook, server refuses", false, platform::Outcome::Succeed, R"({"status":"error"})", true, 1},
        {"dialog cancelled", true, platform::Outcome::Cancel, R"({"status":"ok"})", true, 0},
        {"dialog failed", true, platform::Outcome::Fail, R"({"status":"ok"})", true, 0},
        {"dialog sent", true, platform::Outcome::Succeed, R"({"status":"ok"})", false, 1},
    };
    for (const auto& c : cases) {
        if (c.loggedIn && !FacebookActions::IsFacebookLoggedInWithPermission()) {
            // The same outcome steers the login and the dialog. It must be Succeed for the login
            // and is set to the row's own value afterwards.
            facebook.outcome = platform::Outcome::Succeed;
            FacebookActions::LoginToFbWithReadPermissions("test");
            ASSERT_TRUE(RunUntil([] { return FacebookActions::IsFacebookLoggedInWithPermission(); }, 5));
            RunSeconds(2);
        }
        facebook.outcome = c.outcome;
        server.Serve("/v2/mails.sendorrequestlife", c.serverAnswer);
        // The server's record grows through all rows, so each row counts only what it added. A
        // cancelled or failed dialog adds nothing: the server is told after the dialog has
        // succeeded.
        const size_t before = server.Requests("/v2/mails.sendorrequestlife").size();
        std::optional<bool> flag;
        mailbox->SendLives({"FRIEND"}, false, [&](bool notSent) { flag = notSent; });
        RunSeconds(3);
        EXPECT_EQ(flag, c.flag) << c.name;
        EXPECT_EQ(server.Requests("/v2/mails.sendorrequestlife").size() - before, c.posts) << c.name;
    }
    std::optional<bool> flag;
    mailbox->AskLives({}, [&](bool notSent) { flag = notSent; });
    RunSeconds(1);
    // Tests whether the optional holds a value: with nobody to ask, the callback is not called at
    // all.
    EXPECT_FALSE(flag);
}

} // namespace
