/*
 * Opens the lives inbox in a staged town against a scripted server and checks its rows, its count,
 * what taking an entry pays and how it recovers from failed lists. A test sets the answers, queues
 * the game's own entries in RequestsManager where it needs them, opens the popup, clicks rows and
 * compares the balance, the save and the posts that reached the server. An answer stays in force
 * until it is replaced, so it has to be set before the step that asks for it.
 */
#include "social/inbox/UILivesInboxPopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "engine/data/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "player/rewards/Rewards.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/inbox/UIGiftRequestItem.h"
#include "social/inbox/UILivesInboxContainer.h"
#include "social/inbox/UINotificationsPanel.h"
#include "support/AwardCounter.h"
#include "ui/animation/UICanvasGroupAlpha.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Type = RequestInfo::RequestType;

namespace {

class LivesInboxPopupTest : public SocialServerTest {
protected:
    // The members below are initialized before this body runs, so the town and the controller
    // exist already. The empty list is set before Settle, so that the badge panel's first fetch
    // gets a good answer before the panel is switched off. A test that counts fetches then counts
    // those of the inbox.
    LivesInboxPopupTest()
    {
        social->MyProfileInfo = UserProfileS{.usertag = "ME"};
        // A tag with braces shows as it is.
        social->DictClanMemberInfo["{0}MIA"] = FriendInfoS{.usertag = "{0}MIA", .nick = "Mia"};
        KelpSocialController::DictFriendsInfo["FRIEND"] = FriendInfoS{.usertag = "FRIEND", .nick = "Finn"};
        Answer("mails.fetchlist", Json::Array());
        // The town's badges fetch on their own; here only the inbox does.
        Settle();
        town->notificationsPanel->SetEnabled(false);
    }

    Ref<UILivesInboxPopup> Popup()
    {
        return UIMainController::Instance()->GetWindow<UILivesInboxPopup>("LivesInboxPopup");
    }
    /// Opens and waits for the mail list.
    void Open()
    {
        Popup()->OpenPopup();
        // A failed answer or being offline lifts the wait block too, so the failure tests can use
        // Open as well. On a timeout the assertion leaves just this helper, and the calling test
        // goes on.
        ASSERT_TRUE(RunUntil([&] { return !Popup()->_waitBlock->IsActive(); }, 5));
        Settle();
    }
    // The rows come in the order of the container's keys, which tests rely on when they use an
    // index. The vector is a snapshot, to be asked for again after a click, and it holds hidden
    // rows too.
    std::vector<Ref<UIRequestItem>> Rows()
    {
        std::vector<Ref<UIRequestItem>> rows;
        for (const auto& [key, row] : Popup()->RequestsContainer->GetAllItems())
            rows.push_back(row);
        return rows;
    }
    static std::string TextOf(const Ref<Text>& text) { return text ? text->GetText() : "(none)"; }
    // A mailed gift has its goods and amount joined in Pack, so Goods("Coins", "100") is found as
    // Coins;100. Null means that the entry has no row.
    Ref<UIRequestItem> RowOf(const std::string& pack)
    {
        for (const Ref<UIRequestItem>& row : Rows())
            if (row->Origin()->Pack == pack)
                return row;
        return nullptr;
    }
    void Click(const Ref<UIRequestItem>& row)
    {
        row->OnButtonClick();
        Settle();
    }
    // Refused posts count too. Taking a life, collecting a mailed gift and helping a friend all go
    // by this one route.
    int Accepts() { return static_cast<int>(Sent("mails.acceptlifeorliferequest").size()); }
    /// The town's hearts badge: its count, or "hidden".
    std::string Badge()
    {
        const Ref<UIHeartsNotificationElement> badge = town->notificationsPanel->heartsNotificationElement;
        return badge->cornerNotiObj->IsActiveSelf() ? TextOf(badge->heartsMessagesTextElement) : "hidden";
    }
    /// The texts of each row of that kind stay clear of its button.
    static void ExpectTextsBesideTheButton(const std::string& kind)
    {
        const std::string row = "LivesInboxPopup/Panel/Requests/List/Viewport/Content/" + kind;
        for (const char* text : {"/Name", "/Body"})
            gametool::Play("expect not overlap " + row + text + " " + row + "/Take");
    }

    Ref<UIGameWindow> town = gametool::StageTownScreen();
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

// Seven rows come from four mails and one queued gift: three mails give a row apiece, the gift
// mail gives one for each of its three goods, and the queued gift comes last.
TEST_F(LivesInboxPopupTest, EachKindOfEntryHasItsRowAndTheCountHoldsAll)
{
    // The number after the sender's list tells the kind of mail: 1 is a friend's life, 0 a
    // friend's request, 3 a clan life and 4 a gift with goods.
    Answer("mails.fetchlist",
           Json::Array({Mail(1, "FRIEND", "friendlist", 1), Mail(2, "{0}MIA", "kelpclan", 3),
                        Mail(3, "FRIEND", "friendlist", 0),
                        Mail(4, "", "admin", 4,
                             {Goods("Coins", "100"), Goods("UnlimitedLives", "3600"), Goods("Timed_Energy", "900")})}));
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift("CommonReward", 0));
    Open();
    EXPECT_TRUE(Popup()->_requestsBlock->Owner()->IsActive());
    EXPECT_EQ(TextOf(Popup()->livesCountText), "7");
    const std::vector<Ref<UIRequestItem>> rows = Rows();
    ASSERT_EQ(rows.size(), 7u);
    // The table is in row order. An arrow of -1 is flipped vertically: the request is the one row
    // here where a life would leave the player instead of coming in.
    const struct {
        const char* what;
        bool gift;
        std::string name, subject, body;
        float arrow;
    } expected[] = {
        {"a friend's life", false, "Finn", "Accept", "Finn sent you a life.", 1},
        {"a clan life", false, "Mia", "{0}MIA", "A life from your clan.", 1},
        {"a friend's request", false, "Finn", "Send", "Finn asks you for a life.", -1},
        {"coins", true, "A gift!", "Collect", "A gift from the bakery: Coins", 1},
        {"unlimited lives", true, "A gift!", "Collect", "A gift from the bakery: Unlimited lives", 1},
        {"unlimited rainbows", true, "A gift!", "Collect", "A gift from the bakery: Unlimited rainbows", 1},
        {"a life above the limit", true, "1 life", "Accept", "Fresh from the oven.", 1},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(static_cast<bool>(rows[i]->Owner()->GetComponent<UIGiftRequestItem>()), expected[i].gift);
        EXPECT_EQ(TextOf(rows[i]->SenderName), expected[i].name);
        EXPECT_EQ(TextOf(rows[i]->MailSubject), expected[i].subject);
        EXPECT_EQ(TextOf(rows[i]->MailBody), expected[i].body);
        if (rows[i]->arrowIconImage)
            EXPECT_EQ(rows[i]->arrowIconImage->Owner()->LocalScale().y, expected[i].arrow);
    }
    const auto amountOf = [&](size_t row) {
        const auto gift = rows[row]->Owner()->GetComponentInChildren<UIBaseGift>();
        return gift && gift->TMPText ? gift->TMPText->GetText() : "(none)";
    };
    EXPECT_EQ(amountOf(3), "x100");
    EXPECT_EQ(amountOf(4), UnlimitedLivesReward::GetLeftTime(3600));
    // A timed booster's picture tells its kind, and a queued gift's amount is in the row's name: neither carries
    // an empty amount badge.
    for (const size_t row : {5, 6}) {
        const auto gift = rows[row]->Owner()->GetComponentInChildren<UIBaseGift>();
        ASSERT_TRUE(gift && gift->ribbon);
        EXPECT_FALSE(gift->ribbon->Owner()->IsActive()) << row;
        EXPECT_TRUE(gift->TMPText->GetText().empty() || !gift->TMPText->Owner()->IsActive()) << row;
    }
    EXPECT_FALSE(Popup()->RequestButton->IsActive());
    for (const char* kind : {"Request", "Clan", "Gift"})
        ExpectTextsBesideTheButton(kind);
}

TEST_F(LivesInboxPopupTest, AGiftIsGrantedOnlyWhenTheServerTakesItAndItsRowWaitsMeanwhile)
{
    Answer("mails.fetchlist", Json::Array({Mail(4, "", "admin", 4, {Goods("Coins", "100")}),
                                           Mail(5, "", "admin", 4, {Goods("UnlimitedLives", "3600")}),
                                           Mail(6, "", "admin", 4, {Goods("Gems", "5")})}));
    Open();
    const int coins = Game().GetCoins();
    const Ref<UIRequestItem> row = RowOf("Coins;100");
    ASSERT_TRUE(row);

    server.Serve("/v2/mails.acceptlifeorliferequest", R"({"status":"error"})");
    row->OnButtonClick();
    // No frame has run since the click, so the lock has to come from the click itself and not from
    // the answer.
    EXPECT_FALSE(row->IsInteractable()) << "locked until the answer";
    row->OnButtonClick();
    Settle();
    EXPECT_EQ(Accepts(), 1) << "a locked row takes no click";
    EXPECT_TRUE(row->IsInteractable());
    EXPECT_EQ(Game().GetCoins(), coins) << "a refused gift pays nothing";
    EXPECT_TRUE(RowOf("Coins;100"));

    // The refused mail comes back with the next fetch; taken, it pays once, and the shared gift stays as it was.
    Popup()->CloseWindow();
    server.Serve("/v2/mails.acceptlifeorliferequest", R"({"status":"ok"})");
    Open();
    Click(RowOf("Coins;100"));
    EXPECT_EQ(Game().GetCoins(), coins + 100);
    EXPECT_FALSE(RowOf("Coins;100"));
    // The 100 coins come from the mail. Had that amount been written into the pack's own gift,
    // this value would no longer be 1 and later awards from the pack would change.
    EXPECT_EQ(GameController::Instance()->AllGiftsPacks()->GetPack("CommonReward")->GetGift(1)->Value(), 1);

    Click(RowOf("UnlimitedLives;3600"));
    EXPECT_TRUE(Game().IsInfiniteLives());
    EXPECT_NEAR(Game().GetInfinityLivesTimeLeft(), 3600, 5);

    // An attachment that the game does not know is taken and pays nothing.
    Game().RemoveOneHeart();
    const int hearts = Game().GetHearts();
    // The row goes and the count falls to 0 although nothing is paid; otherwise goods unknown to
    // the game would stay in the inbox.
    Click(RowOf("Gems;5"));
    EXPECT_FALSE(RowOf("Gems;5"));
    EXPECT_EQ(Game().GetHearts(), hearts);
    EXPECT_EQ(Game().GetCoins(), coins + 100);
    EXPECT_EQ(TextOf(Popup()->livesCountText), "0");
}

// Removing a heart makes room for the life, as none is taken at the limit. The life fills that
// room again, which puts the second half of the test at the limit.
TEST_F(LivesInboxPopupTest, TheLastLifeFliesToTheCounterAndTheInboxStaysOpen)
{
    Game().RemoveOneHeart();
    const int hearts = Game().GetHearts();
    Answer("mails.fetchlist", Json::Array({Mail(1, "FRIEND", "friendlist", 1)}));
    Open();
    // The fixture has switched the panel off, yet its badge is right: the number comes with the
    // inbox's own fetch, not with one of the panel.
    EXPECT_EQ(Badge(), "1");
    Answer("mails.acceptlifeorliferequest", Json());
    Click(Rows().at(0));
    RunSeconds(3);
    EXPECT_EQ(Game().GetHearts(), hearts + 1) << "one life";
    EXPECT_EQ(TextOf(Popup()->livesCountText), "0");
    EXPECT_EQ(Badge(), "hidden") << "the badge follows the taken life while the inbox stays open";
    EXPECT_TRUE(Popup()->RequestButton->IsActive());
    EXPECT_TRUE(Popup()->NoMailsHintContent->Owner()->Parent()->IsActive()) << "the emptied inbox says so";
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_EQ(Accepts(), 1);

    // At the limit a life is not taken.
    Popup()->CloseWindow();
    Open();
    Answer("mails.fetchlist", Json::Array({Mail(2, "FRIEND", "friendlist", 1)}));
    Popup()->CloseWindow();
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    Click(Rows().at(0));
    // Still the one post from before: the limit is checked in the game before anything is sent, so
    // the server does not count this life as taken.
    EXPECT_EQ(Accepts(), 1);
    const auto notice =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    EXPECT_TRUE(notice->IsWindowVisible());
}

// While a heart flies, the canvas of the top bar overrides its sorting order. Closing the inbox in
// mid-flight must still end with that override taken back.
TEST_F(LivesInboxPopupTest, AHeartStillInTheAirWhenTheInboxClosesLeavesTheTopBarInItsOwnOrder)
{
    const Ref<Canvas> bar = town->Owner()->Find("Hud/Top")->GetComponent<Canvas>();
    Game().RemoveOneHeart();
    Answer("mails.fetchlist", Json::Array({Mail(1, "FRIEND", "friendlist", 1)}));
    Open();
    Answer("mails.acceptlifeorliferequest", Json());
    // The settling inside Click is shorter than the flight. The assertion below makes sure of it,
    // since without a heart in the air the test would prove nothing.
    Click(Rows().at(0));
    // The heart flies above the popups.
    ASSERT_TRUE(bar->overrideSorting);
    Popup()->TryCloseWindowByEscapeButton();
    RunSeconds(4);
    EXPECT_FALSE(Popup()->IsWindowVisible());
    EXPECT_FALSE(bar->overrideSorting) << "the bar would stay drawn over every later popup";
}

// The same request is tried three times: a plain refusal keeps its row, a refusal with code 5
// removes it until the next list, and a success reports the help. The gift mail stays untouched,
// so the count ends at 1.
TEST_F(LivesInboxPopupTest, HelpingAFriendSendsTheLifeReportsItAndClosesTheRequest)
{
    // The recorded calls are static and could otherwise carry over from an earlier test in the
    // same run.
    AnalyticsProbe::calls.clear();
    AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
    Answer("mails.fetchlist",
           Json::Array({Mail(3, "FRIEND", "friendlist", 0), Mail(4, "", "admin", 4, {Goods("Coins", "100")})}));
    Open();
    const auto request = [&] {
        for (const Ref<UIRequestItem>& row : Rows())
            if (row->Origin()->Type == Type::FriendListAskMeForHelp)
                return row;
        return Ref<UIRequestItem>();
    };
    const auto reports = [] { return std::ranges::count(AnalyticsProbe::calls, std::string("A.SendLives")); };
    const int hearts = Game().GetHearts();

    Answer("mails.acceptlifeorliferequest", Json(), "error");
    Click(request());
    EXPECT_TRUE(request()) << "a refused help leaves the request";
    EXPECT_EQ(reports(), 0);

    // A friend who has had a life from the player today is helped tomorrow: the player hears so, and the request
    // comes back with the next list.
    Popup()->CloseWindow();
    server.Serve("/v2/mails.acceptlifeorliferequest",
                 R"({"status":"error","code":5,"gameErrorMessage":"a life went to that player today already"})");
    Open();
    Click(request());
    const auto notice =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    ASSERT_TRUE(notice->IsWindowVisible());
    EXPECT_EQ(notice->Owner()->Find("Hint/Label")->GetComponent<Text>()->GetText(),
              "Finn has had a life from you today. You can send another tomorrow!");
    // The row goes although the server refused, unlike after the plain error above, and no help is
    // reported.
    EXPECT_FALSE(request());
    EXPECT_EQ(reports(), 0);

    Popup()->CloseWindow();
    Answer("mails.acceptlifeorliferequest", Json());
    Open();
    // The refused attempts have posted as well, so the count is taken here. If it were 2, the help
    // would be posts[2] and the closing post posts[3].
    const int before = Accepts();
    Click(request());
    EXPECT_FALSE(request());
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(TextOf(Popup()->livesCountText), "1");
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_EQ(Game().GetHearts(), hearts) << "helping costs no life";
    // The help itself, then the request closed without lives.
    const std::vector<Json> posts = Sent("mails.acceptlifeorliferequest");
    ASSERT_EQ(posts.size(), static_cast<size_t>(before + 2));
    EXPECT_TRUE(posts[before]["incominglife"].AsBool());
    EXPECT_FALSE(posts[before + 1]["incominglife"].AsBool());
}

TEST_F(LivesInboxPopupTest, TheGamesOwnEntriesAreCollectedFromTheSaveWithoutTheServer)
{
    Game().RemoveOneHeart();
    const int hearts = Game().GetHearts();
    const int coins = Game().GetCoins();
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift("CommonReward", 0));
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift("trainingDay1Reward", 0));
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    // Rows follow the order of the queue: row 0 is the life, row 1 the 100 coins. Taking the last
    // row first keeps the index of the other one valid.
    Click(Rows().at(1));
    EXPECT_EQ(Game().GetCoins(), coins + 100) << "the gift at its pack and index";
    Click(Rows().at(0));
    RunSeconds(3);
    EXPECT_EQ(Game().GetHearts(), hearts + 1);
    EXPECT_EQ(Accepts(), 0);
    // The manager's queue and the save are checked apart, as an entry left in either could be
    // offered and paid again.
    EXPECT_EQ(RequestsManager::Instance()->RequestCount(), 0);
    EXPECT_TRUE(Storage().Data().requestData.requests.empty()) << "collected in the save";
}

// The payment is written before the animation, so that quitting during it neither loses the life
// nor offers it twice. Say 4 hearts are left after the removal: the disk must hold 5 while the
// heart flies, and the game must still have 5 once it has landed.
TEST_F(LivesInboxPopupTest, ALifeIsInTheSaveBeforeItsHeartFlies)
{
    const struct {
        const char* what;
        bool local;
    } cases[] = {{"a friend's life", false}, {"a life above the limit", true}};
    Answer("mails.acceptlifeorliferequest", Json());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Game().RemoveOneHeart();
        const int hearts = Game().GetHearts();
        if (each.local)
            RequestsManager::Instance()->AddRequest(RequestInfo::Gift("CommonReward", 0));
        // The list is set in both passes, because the local case needs an empty one: the mail of
        // the first pass would otherwise add a second row.
        Answer("mails.fetchlist", each.local ? Json::Array() : Json::Array({Mail(1, "FRIEND", "friendlist", 1)}));
        Open();
        ASSERT_EQ(Rows().size(), 1u);
        Click(Rows().at(0));
        // The game ends while the heart is in the air: what is on the disk is what a restart finds.
        const std::shared_ptr<SaveUserData> onDisk = LocalStorage::ReadLastGoodSave();
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk->progressData.Hearts, hearts + 1);
        EXPECT_TRUE(onDisk->requestData.requests.empty());
        RunSeconds(3);
        EXPECT_EQ(Game().GetHearts(), hearts + 1) << "the heart pays nothing as it lands";
        Popup()->CloseWindow();
        Settle();
    }
}

// Four queued entries and one mail give two row objects. The invitation has the one usable row,
// the gift of the unknown pack has a hidden one, and kind 9, the queued ClanRequest and the clan
// mail get none.
TEST_F(LivesInboxPopupTest, AnEntryOfAKindWithoutARowShowsNone)
{
    RequestsManager::Instance()->AddRequest(
        {FriendInfo{.FirstName = "Rosa", .UserTag = "ROSA1234"}, Type::InviteGift, 0, "CommonReward"});
    // Say from a save of a later version of the game.
    RequestsManager::Instance()->AddRequest({std::nullopt, static_cast<Type>(9), 0, "CommonReward"});
    RequestsManager::Instance()->AddRequest({std::nullopt, Type::ClanRequest, 0, "CommonReward"});
    // A gift of a pack that the game no longer has hides its row.
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift("NoSuchPack", 0));
    Answer("mails.fetchlist", Json::Array({Mail(2, "{0}MIA", "kelpclan", 2)}));
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows().at(0)->Origin()->Type, Type::InviteGift);
    EXPECT_FALSE(Rows().at(1)->Owner()->IsActiveSelf());
    // Only what has a row to take is counted.
    EXPECT_EQ(TextOf(Popup()->livesCountText), "1");
    EXPECT_EQ(Badge(), "1");
    // Set before the click, because taking the invitation closes the inbox and the opening after
    // it fetches anew.
    Answer("mails.fetchlist", Json::Array());
    Click(Rows().at(0));
    Open();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Popup()->NoMailsHintContent->Owner()->Parent()->IsActive());
}

// The three entries share tag and kind and differ in their names: Rosie goes before Rosa, Rosa
// before the tag, and the tag shows when both names are empty.
TEST_F(LivesInboxPopupTest, AnInvitationRowNamesTheFriendByNickThenFirstNameThenTag)
{
    const struct {
        std::string first, nick, shown;
    } cases[] = {{"Rosa", "Rosie", "Rosie"}, {"Rosa", "", "Rosa"}, {"", "", "ROSA1234"}};
    for (const auto& each : cases)
        RequestsManager::Instance()->AddRequest(
            {FriendInfo{.FirstName = each.first, .UserTag = "ROSA1234", .UserNick = each.nick}, Type::InviteGift, 0,
             "CommonReward"});
    Open();
    ASSERT_EQ(Rows().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(TextOf(Rows()[i]->MailSubject), "Good! " + cases[i].shown + " is your friend now.");
    ExpectTextsBesideTheButton("Invite");

    const int coins = Game().GetCoins();
    const int bombs = Game().GetBoosterCount(BoosterType::Bomb_Rainbow);
    Click(Rows().at(0));
    EXPECT_EQ(Game().GetCoins(), coins + 200);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::Bomb_Rainbow), bombs + 1);
    EXPECT_EQ(RequestsManager::Instance()->RequestCount(), 2);
    EXPECT_FALSE(Popup()->IsWindowVisible()) << "the award shows instead";
}

// The balance already holds the award when the counter starts to climb. From 1000 coins the
// balance is 1200, and the counter may run up to 1200; reaching 1400 would mean that the 200 were
// added to a balance that had them already.
TEST_F(LivesInboxPopupTest, AnInvitationsCoinsCountUpToTheBalanceAndNotPastIt)
{
    RequestsManager::Instance()->AddRequest(
        {FriendInfo{.FirstName = "Rosa", .UserTag = "ROSA1234"}, Type::InviteGift, 0, "CommonReward"});
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    Click(Rows().at(0));
    ASSERT_TRUE(RunUntil(
        [] { return UIMainController::Instance()->GetWindow(UIShowGetAwardPopup::NameId)->IsWindowVisible(); }, 5));
    const std::vector<int> shown = award_counter::WhileTheCoinsFly([] { RunFrames(1); });
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(std::ranges::max(shown), Game().GetCoins());
    EXPECT_EQ(shown.back(), Game().GetCoins());
}

TEST_F(LivesInboxPopupTest, AnEmptyOrFailedListSaysSoAndAFailureIsTriedAgainAfterTenSeconds)
{
    Open();
    EXPECT_TRUE(Popup()->NoMailsHintContent->Owner()->Parent()->IsActive());
    EXPECT_TRUE(Popup()->RequestButton->IsActive());
    EXPECT_EQ(TextOf(Popup()->livesCountText), "0");
    Popup()->CloseWindow();
    Settle();

    Answer("mails.fetchlist", Json(), "error");
    Open();
    EXPECT_TRUE(Popup()->_lostConnectionBlock->IsActive());
    const size_t fetches = Sent("mails.fetchlist").size();
    // The good answer replaces the error before the ten seconds are over, so the repeat succeeds;
    // 11 seconds leave room for one repeat and not for two.
    Answer("mails.fetchlist", Json::Array({Mail(1, "FRIEND", "friendlist", 1)}));
    RunSeconds(11);
    EXPECT_EQ(Sent("mails.fetchlist").size(), fetches + 1);
    EXPECT_FALSE(Popup()->_lostConnectionBlock->IsActive());
    EXPECT_EQ(Rows().size(), 1u);
    // No more tries once an answer came.
    RunSeconds(11);
    EXPECT_EQ(Sent("mails.fetchlist").size(), fetches + 1);
}

TEST_F(LivesInboxPopupTest, OfflineTheInboxSaysTheConnectionIsLostAndFillsOnceTheServerIsBack)
{
    // The game learns that it is offline from its own check of the server, so that check is made
    // to fail. Opening before the state has changed could still send a fetch.
    Answer("state.check", Json(), "error");
    GameServer::Instance().CheckServer();
    ASSERT_TRUE(RunUntil([] { return !GameServer::Instance().IsOnline(); }, 5));
    const size_t fetches = Sent("mails.fetchlist").size();
    Open();
    EXPECT_TRUE(Popup()->_lostConnectionBlock->IsActive());
    // Offline there is no answer to wait for, so a wait block left up would never be lifted by
    // one; Open relies on this too.
    EXPECT_FALSE(Popup()->_waitBlock->IsActive());
    EXPECT_EQ(Sent("mails.fetchlist").size(), fetches) << "nothing goes out while offline";

    Answer("state.check", Json::Object());
    GameServer::Instance().CheckServer();
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 5));
    Answer("mails.fetchlist", Json::Array({Mail(1, "FRIEND", "friendlist", 1)}));
    RunSeconds(11);
    EXPECT_FALSE(Popup()->_lostConnectionBlock->IsActive());
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(LivesInboxPopupTest, FailedListsAreAskedAgainOnceEachTenSecondsByTheInboxAndByTheTownsBadges)
{
    town->notificationsPanel->SetEnabled(true);
    Answer("mails.fetchlist", Json(), "error");
    Open();
    // Each return of the focus asks for a repeat of its own.
    for (int i = 0; i < 3; ++i) {
        Popup()->OnApplicationFocus(true);
        RunSeconds(1);
    }
    // A minute lets repeats left over from the focus calls show themselves, so that the 30 seconds
    // measured next are the steady pace.
    RunSeconds(60);
    const size_t before = Sent("mails.fetchlist").size();
    RunSeconds(30);
    // Two askers at one fetch in ten seconds make 3 + 3 = 6 in 30 seconds. Had the three focus
    // calls left three more repeats running, about 9 further fetches would come on top.
    EXPECT_LE(Sent("mails.fetchlist").size() - before, 6u);
}

} // namespace
