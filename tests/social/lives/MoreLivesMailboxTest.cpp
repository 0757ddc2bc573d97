/*
 * Plays the out-of-lives popup against scripted server answers, to pin down which lives it offers,
 * claims and sells. The fixture fills the mailbox and drains the player's hearts; the mailbox
 * tests then set a level, open the popup and let frames run until the fetched mail decides its
 * buttons. A tap on the free button sends claims to the server, and those without a readable
 * answer wait in MessagesManager for the next fetch. Level and answers belong to shared state, so
 * they must be in place before the popup opens.
 */
#include "social/lives/UIMoreLivesPopUp.h"

#include "engine/ui/Text.h"

#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/inbox/UINotificationsPanel.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"
#include <set>

using namespace engine;

namespace {

// The sender is filled in for clan mail only, and it matches the one clan member that the fixture
// registers.
Json Mail(int id, const std::string& socialref, int msgtype, std::vector<Json> goods = {})
{
    return Json::Object({{"id", id},
                         {"from", socialref == "kelpclan" ? "MEMBER" : ""},
                         {"socialref", socialref},
                         {"msgtype", msgtype},
                         {"attachments", Json::Array(std::move(goods))}});
}

/// The level-failed case: out of lives, the popup looks into the mailbox for lives that clan members sent.
class MoreLivesMailboxTest : public SocialServerTest {
protected:
    // Member initializers have already run here, so the social controller and the town exist. Ids
    // 1 and 3 to 7 become six clan lives, one more than the five hearts that a tap can fill, and
    // id 2 is a coin mail from the admin.
    MoreLivesMailboxTest()
    {
        social->MyProfileInfo = UserProfileS{.usertag = "ME"};
        social->DictClanMemberInfo["MEMBER"] = FriendInfoS{.usertag = "MEMBER", .nick = "Mia"};
        std::vector<Json> mails;
        for (int id = 1; id <= 7; ++id)
            mails.push_back(id == 2 ? Mail(id, "admin", 4, {Json::Object({{"type", "Coins"}, {"amount", "100"}})})
                                    : Mail(id, "kelpclan", 3));
        Answer("mails.fetchlist", Json::Array(std::move(mails)));
        Answer("mails.acceptlifeorliferequest", Json::Object());
        RunFrames(20);
        while (Game().GetHearts() > 0)
            Game().RemoveOneHeart();
    }

    static GameController& Game() { return *GameController::Instance(); }
    static Ref<UIMoreLivesPopUp> Popup()
    {
        return UIMainController::Instance()->GetWindow<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES);
    }
    /// Opens as the level-failed window does and waits for the mailbox's answer.
    void OpenAtLevel(int level)
    {
        // The level goes in first because the buttons depend on it. Opening does not stand for the
        // mailbox check, which is a call of its own, and its answer needs frames to arrive before
        // a test may look at the buttons.
        GameController::GetProgress().Match3Level = level;
        Popup()->OpenPopup();
        Popup()->CheckLivesInMailFromTryLevelAgainWindow();
        RunFrames(30);
    }
    bool Shows(const Ref<SceneObject>& button) const { return button->IsActiveSelf(); }

    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<UIGameWindow> town = gametool::StageTownScreen();
};

TEST_F(MoreLivesMailboxTest, OneTapTakesFiveClanLivesAndSkipsTheOtherEntries)
{
    // This gift comes from the client, not from the server's mailbox. It raises the count on the
    // button to 7 + 1 = 8, yet the tap below must send no claim for it.
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift("CommonReward", 0));
    OpenAtLevel(Game().GameSettings()->ClanOpenMatch3Level + 1);
    const Ref<UIMoreLivesPopUp> popup = Popup();
    EXPECT_TRUE(Shows(popup->yellowUseFreeLivesButton));
    EXPECT_FALSE(Shows(popup->blueFreeLivesButton));
    // The server's seven entries and the local one; the town's badge counts the server's only.
    ASSERT_EQ(popup->MailLists.size(), 8u);
    EXPECT_EQ(popup->HeartsNotiOnUseButton->heartsMessagesTextElement->GetText(), "8");

    popup->OnClickUseFreeLivesButton();
    // One claim for each life, so that a lost answer is asked for again and paid once.
    const std::vector<Json> sent = Sent("mails.acceptlifeorliferequest");
    ASSERT_EQ(sent.size(), 5u);
    std::set<std::string> claims;
    std::set<std::string> mails;
    for (const Json& body : sent) {
        // Each request carries an array with a single mail id, hence a dump such as [1].
        // Collecting them in a set leaves the order of the requests open.
        mails.insert(body["mailindex"].Dump());
        EXPECT_EQ(body["incominglife"].AsBool(), true);
        claims.insert(body["claimid"].AsString());
    }
    // Id 2 is passed over, and id 7 stays unclaimed because ids 1, 3, 4, 5 and 6 already bring the
    // hearts from 0 to 5.
    EXPECT_EQ(mails, (std::set<std::string>{"[1]", "[3]", "[4]", "[5]", "[6]"}));
    EXPECT_EQ(claims.size(), 5u);
    EXPECT_FALSE(claims.contains(""));
    ASSERT_TRUE(RunUntil([&] { return !popup->IsWindowVisible(); }, 5));
    EXPECT_EQ(Game().GetHearts(), 5);
}

TEST_F(MoreLivesMailboxTest, LivesWhoseAnswerWasLostAreAskedForAgainWithTheNextFetchAndPaidOnce)
{
    OpenAtLevel(Game().GameSettings()->ClanOpenMatch3Level + 1);
    // The body breaks off in the middle of its JSON, so the game cannot tell whether the claims
    // were accepted. It must keep them open and pay nothing yet.
    server.Serve("/v2/mails.acceptlifeorliferequest", "{\"status\":");
    Popup()->OnClickUseFreeLivesButton();
    Settle();
    EXPECT_EQ(Game().GetHearts(), 0);
    EXPECT_EQ(MessagesManager::Instance()->UnsettledClaimCount(), 5);
    EXPECT_TRUE(Popup()->IsWindowVisible());

    Answer("mails.acceptlifeorliferequest", Json::Object());
    // The first pass settles the five open claims. The second fetches again with nothing left to
    // settle and must change neither number.
    for (int fetch = 0; fetch < 2; ++fetch) {
        MessagesManager::Instance()->StartMailsMessagesReceiver();
        RunSeconds(2);
        EXPECT_EQ(Game().GetHearts(), 5) << fetch;
        EXPECT_EQ(MessagesManager::Instance()->UnsettledClaimCount(), 0) << fetch;
    }
}

TEST_F(MoreLivesMailboxTest, LivesBoughtWithCoinsReachTheSaveInTheSameWriteAsThePrice)
{
    const int price = Game().GameSettings()->oneHeartPrice;
    Game().AddCoins(price + 10);
    StorageController::Instance()->SaveAll();
    const int coins = Game().GetCoins();
    Popup()->OpenPopup();
    RunFrames(3);
    // What the file holds when each bought life arrives: a game ended there comes back with that.
    const auto onDisk = std::make_shared<std::vector<int>>();
    // The test never removes this handler, so the list is shared with it and does not depend on
    // the test body's locals.
    Game().HeartsChanged.Add([onDisk](const ValueChangedArgs<int>&) {
        if (const auto saved = LocalStorage::ReadLastGoodSave())
            onDisk->push_back(saved->progressData.Currency().Get(SoftCurrencyType::Coins));
    });
    Popup()->OnClickBuyMoreLivesButton();
    // With nothing recorded, the loop below would pass without checking a single save.
    ASSERT_FALSE(onDisk->empty());
    for (const int saved : *onDisk)
        EXPECT_EQ(saved, coins) << "the price was saved before the lives";
    const auto saved = LocalStorage::ReadLastGoodSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->progressData.Currency().Get(SoftCurrencyType::Coins), coins - price);
    EXPECT_EQ(saved->progressData.Hearts, 5);
    EXPECT_EQ(Game().GetHearts(), 5);
}

TEST_F(MoreLivesMailboxTest, TheButtonsFollowTheLevelAndTheAnswer)
{
    const int open = Game().GameSettings()->ClanOpenMatch3Level;
    // At the opening level neither button shows, even with a life in the mailbox. One level higher
    // a failed fetch gives the blue button and a fetched clan life the yellow one.
    const struct {
        int level;
        bool fails;
        bool yellow, blue;
    } cases[] = {{open, false, false, false}, {open + 1, true, false, true}, {open + 1, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Answer("mails.fetchlist", c.fails ? Json() : Json::Array({Mail(1, "kelpclan", 3)}), c.fails ? "error" : "ok");
        OpenAtLevel(c.level);
        EXPECT_EQ(Shows(Popup()->yellowUseFreeLivesButton), c.yellow);
        EXPECT_EQ(Shows(Popup()->blueFreeLivesButton), c.blue);
        Popup()->CloseByButton();
        RunFrames(30);
    }
}

} // namespace
