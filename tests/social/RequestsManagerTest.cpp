/*
 * Checks that inbox entries survive a restart and that the shown list, the saved list and the
 * announced count stay in step. The shared manager holds an entry twice: as a shared pointer in
 * `requests` and as a flat record in `requestsToSave`, which goes into the save. The tests change
 * one side through the manager, the game or the storage, in some cases restart, and then compare
 * the other side. The last test adds the server's mails, which join the count without being in
 * either list.
 */
#include "social/inbox/RequestsManager.h"

#include "player/save/SaveUserData.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"
#include "social/inbox/MessagesManager.h"

using namespace engine;
using Type = RequestInfo::RequestType;

namespace {

class RequestsManagerTest : public SocialServerTest {
protected:
    static RequestsManager& Inbox() { return *RequestsManager::Instance(); }
    // Joins first name, nick and pack with slashes, so one comparison covers the order, the sender
    // and the content. A gift of the game reads "ingameGift/Anonymous/CommonReward"; an empty
    // first name leaves a leading slash, as in "/Nia/CommonReward".
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& entry : Inbox().requests)
            names.push_back(entry->Sender->FirstName + "/" + entry->Sender->UserNick + "/" + entry->Pack);
        return names;
    }
};

TEST_F(RequestsManagerTest, EntriesComeBackAfterARestartWithTheirSenderTexts)
{
    std::vector<int> counts;
    Inbox().OnAddRequest.Add([&](int count) { counts.push_back(count); });
    Inbox().AddRequest(RequestInfo::Gift("CommonReward", 0));
    const FriendInfo unnamed{.FacebookID = "5", .FirstName = "", .UserTag = "T5", .UserNick = "Nia"};
    Inbox().AddRequest({unnamed, Type::InviteGift, 0, "CommonReward"});
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    const RequestData::SRequest game = Inbox().requestsToSave.at(0);
    EXPECT_EQ(std::tie(game.FacebookID, game.FristName, game.PictureUrl, game.UserTag, game.GameName),
              std::tie("0", "ingameGift", "ingameGiftImage", "0", "Anonymous"));
    EXPECT_EQ(Inbox().requestsToSave.at(1).FristName, "");

    Storage().SaveAll();
    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ingameGift/Anonymous/CommonReward", "/Nia/CommonReward"}));
    EXPECT_EQ(Inbox().requests[1]->Type, Type::InviteGift);

    // Collecting a restored entry removes its saved record for good.
    Inbox().RemoveRequest(Inbox().requests[0]);
    // No SaveAll comes between the removal and this restart, so the removal has to reach the save
    // by itself.
    Restart();
    EXPECT_EQ(Names(), std::vector<std::string>{"/Nia/CommonReward"});
}

TEST_F(RequestsManagerTest, LivesAboveTheLimitOutlastAGameThatEndsRightAfter)
{
    // Granted lives past the limit go to the inbox, and nothing else saves before the game ends.
    Progress().Hearts = 5;
    // At the limit neither of the two lives below fits, so each must become an inbox entry of its
    // own.
    ASSERT_TRUE(Game().IsHeartsLimitReached());
    Game().RefillHearts(2);
    Restart();
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"ingameGift/Anonymous/CommonReward", "ingameGift/Anonymous/CommonReward"}));
}

TEST_F(RequestsManagerTest, TwinEntriesAreSavedTwiceAndRemovedOneAtATime)
{
    for (int i = 0; i < 2; ++i)
        Inbox().AddRequest(RequestInfo::Gift("GiftsPack", 3));
    // The twins have records with equal fields. A removal that dropped each matching record would
    // leave 0 here, not 1.
    Inbox().RemoveRequest(Inbox().requests.back());
    EXPECT_EQ(Inbox().requestsToSave.size(), 1u);
    EXPECT_EQ(Inbox().RequestCount(), 1);
    EXPECT_EQ(Storage().Data().requestData.requests.size(), 1u);

    // An entry that was never saved still leaves the list.
    const auto stranger = std::make_shared<RequestInfo>(RequestInfo::Gift("Other", 1));
    // Pushed straight into the list, past AddRequest, so it has no record. Its removal must not
    // take the remaining twin's record instead.
    Inbox().requests.push_back(stranger);
    Inbox().RemoveRequest(stranger);
    EXPECT_EQ(Inbox().RequestCount(), 1);
    EXPECT_EQ(Inbox().requestsToSave.size(), 1u);
}

TEST_F(RequestsManagerTest, EveryReadingOfTheSaveRebuildsTheShownEntries)
{
    Inbox().AddRequest(RequestInfo::Gift("CommonReward", 0));
    // Replaces the saved records behind the manager's back. After Apply the count is 2, not 3,
    // because the list is rebuilt from the save and not added to; index 4 in second place shows
    // that the order is kept.
    Storage().Data().requestData.requests = {RequestsManager::ToSaved(RequestInfo::Gift("GiftsPack", 2)),
                                             RequestsManager::ToSaved(RequestInfo::Gift("GiftsPack", 4))};
    Storage().Data().requestData.Apply();
    ASSERT_EQ(Inbox().RequestCount(), 2);
    EXPECT_EQ(Inbox().requests[1]->Index, 4);
}

TEST_F(RequestsManagerTest, TheCountTakesInTheMailEntriesOnlyWhileOnline)
{
    KelpSocialController::CreateInstance(true)->MyProfileInfo = UserProfileS{.usertag = "ME"};
    Answer("mails.fetchlist",
           Json::Array(
               {Json::Object({{"id", 1},
                              {"socialref", "admin"},
                              {"msgtype", 4},
                              {"attachments", Json::Array({Json::Object({{"type", "Coins"}, {"amount", "5"}})})}})}));
    MessagesManager::Instance()->StartMailsMessagesReceiver();
    ASSERT_TRUE(RunUntil([] { return MessagesManager::Instance()->ServerMailMessageListCount() == 1; }, 5));
    std::vector<int> counts;
    Inbox().OnAddRequest.Add([&](int count) { counts.push_back(count); });
    Inbox().AddRequest(RequestInfo::Gift("CommonReward", 0));
    server.Serve("/v2/state.check", "", 500);
    GameServer::Instance().CheckServer();
    ASSERT_TRUE(RunUntil([] { return !GameServer::Instance().IsOnline(); }, 5));
    Inbox().AddRequest(RequestInfo::Gift("CommonReward", 0));
    // The first add counts one own entry and one mail, 2. The second counts two own entries and,
    // now offline, no mail: 2 again, where a count that kept the mail would give 3.
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
}

} // namespace
