// The clan screens against a server whose answers each test chooses.

#include <atomic>

#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/Network.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Targets.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"
#include "social/clans/ClanBadgeView.h"
#include "social/clans/ClanStatus.h"
#include "social/clans/PopClanBadgeSelect.h"
#include "social/clans/TabRecommendedClan.h"
#include "social/clans/UIClanChatRequestLifeItem.h"
#include "social/clans/UIClanCreateModifyTab.h"
#include "social/clans/UIClanInfoItem.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/clans/UISearchClanItem.h"
#include "social/ranking/UIGlobalRankClanItem.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/AnswerWait.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

// The fixture's profile carries this tag, so a chat request, a founder or a profile answer that
// uses it belongs to the player, while the "BOT" tags belong to other members.
constexpr char Me[] = "ME0000001";
constexpr char ClanTag[] = "CLAN00001";

// Builds one chat message that asks for lives. The content is flat text in which "@;" parts a key
// from its value and "@@" parts the fields, so Request("BOT000001", 3, 1000) reads
// "usertag@;BOT000001@@usernick@;nick BOT000001@@type@;1@@received@;3@@request@;5". The wanted
// number is fixed at five, so `received` 5 makes a filled request and 4 one that a single help
// fills. The stamp goes out as text, and a helped request is remembered by it, so requests in one
// chat need different stamps.
Json Request(const std::string& tag, int received, std::int64_t stamp)
{
    return Json::Object({{"timestamp", std::to_string(stamp)},
                         {"msgcontent", "usertag@;" + tag + "@@usernick@;nick " + tag + "@@type@;1@@received@;" +
                                            std::to_string(received) + "@@request@;5"}});
}

// Wraps the messages as the data of a chat answer. An empty list is a valid answer with nothing in
// it, unlike an error, which the clan screen reports as a lost connection.
Json Chat(std::vector<Json> messages)
{
    return Json::Object({{"arrclanchatmsg", Json::Array(std::move(messages))}});
}

// Gives each test the town screen and a signed-in player who has reached level 30 and belongs to
// no clan. Tests set the server's answers first, then act on a window, let the requests settle,
// and compare the requests sent with the state of the windows and the coins.
class ClanScreensTest : public SocialServerTest {
protected:
    // The body can already use `social`, because a member's initializer runs before the
    // constructor's body, even for a member declared further down. The profile is put straight
    // into the controller, so no request is needed for it, and its empty clan tag means that the
    // player starts without a clan.
    ClanScreensTest()
    {
        gametool::StageTownScreen();
        Progress().MaxMatch3Level = 30;
        UserProfileS profile;
        profile.usertag = Me;
        profile.nick = "Robin";
        social->MyProfileInfo = profile;
    }

    // Puts the player into the clan by writing the controller's state, without sending a join. The
    // profile must be there, since its optional is dereferenced unchecked: a test that has reset
    // it must fill it again first. The player is also the founder here, but the screens ask the
    // server for the clan too, so tests that check the founder's rights give the founder in the
    // answer as well.
    void JoinClan()
    {
        social->MyProfileInfo->clantag = ClanTag;
        ClanInfoS clan;
        clan.clantag = ClanTag;
        clan.name = "Otters";
        clan.foundertag = Me;
        social->MyClanInfoS = clan;
    }
    Ref<UIMyClanPopup> Popup() { return UIMainController::Instance()->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId); }
    // Inactive rows are included because a filled request's row is hidden, not removed. The index
    // of a row therefore matches the position of its message in the chat answer, hidden rows
    // counted.
    std::vector<Ref<UIClanChatRequestLifeItem>> Requests(Ref<UIMyClanPopup> popup)
    {
        return popup->Owner()
            ->Find("Panel/Open/InClan/Chat/List/Viewport/Content")
            ->GetComponentsInChildren<UIClanChatRequestLifeItem>(Inactive::Include);
    }
    // Gives the text of the information window, or an empty text while the window is hidden. The
    // label may keep the words of an earlier message, so the visibility has to be asked first; a
    // comparison with "" then means that the player is told nothing.
    std::string Information()
    {
        const auto info =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
        return info->IsWindowVisible() ? info->Owner()->Find("Hint/Label")->GetComponent<Text>()->GetText() : "";
    }

    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

// Both ends of the wait are tried in one test: a profile that comes opens the clan screen, and an
// error shows the lost connection instead. In either case the wait has to end, or the town would
// go on ignoring taps.
TEST_F(ClanScreensTest, AClanTabTapWithoutAProfileWaitsForItAndOpensTheClanScreenOnceItComes)
{
    const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>("GameUI");
    const auto purchaseWait =
        UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_WAIT_BACKGROUND);
    const auto lost = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION);
    // Counts over both rounds, since the list of sent requests is not emptied between them. Each
    // round may add exactly one, although it taps twice.
    size_t asked = 0;
    for (const std::string status : {"ok", "error"}) {
        SCOPED_TRACE(status);
        social->MyProfileInfo.reset();
        Answer("social.requestuserprofile", Json::Object({{"usertag", Me}, {"nick", "Robin"}}), status);
        // The second tap, while the first waits, asks nothing more.
        town->OnClickMyClan();
        town->OnClickMyClan();
        // These checks come before Settle(), while the answer is still outstanding. The wait for
        // an answer has its own display, and the purchase's wait window must stay hidden.
        EXPECT_TRUE(AnswerWait::Shows());
        EXPECT_FALSE(purchaseWait->IsWindowVisible());
        EXPECT_TRUE(town->IsWaitingForMyProfile());
        EXPECT_FALSE(Popup()->IsWindowVisible());
        Settle();
        EXPECT_EQ(Sent("social.requestuserprofile").size(), ++asked);
        EXPECT_FALSE(AnswerWait::Shows());
        EXPECT_FALSE(town->IsWaitingForMyProfile());
        const bool came = status == "ok";
        EXPECT_EQ(social->MyProfileIsEmpty(), !came);
        EXPECT_EQ(Popup()->IsWindowVisible(), came);
        EXPECT_EQ(lost->IsWindowVisible(), !came);
        // Just one of the two windows is open at this point, but closing both lets the next round
        // start from the same state whichever way this one ended.
        Popup()->CloseWindow();
        lost->CloseWindow();
        Settle();
    }
    // With the profile there, a tap opens the clan screen at once.
    social->MyProfileInfo = UserProfileS{.usertag = Me};
    town->OnClickMyClan();
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_FALSE(AnswerWait::Shows());
    EXPECT_EQ(Sent("social.requestuserprofile").size(), asked);
}

// A second help interrupts the coin flight of the first. The reward must not hang on the flight
// reaching its end, or the first help would lose part of its coins, and it must not be paid again
// when the flight is cut.
TEST_F(ClanScreensTest, EachHelpPaysAllItsCoinsOnceEvenWhenTheNextHelpCutsItsFlightShort)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    // The four requests cover the kinds of rows: one partly filled, one untouched, the player's
    // own, and one with five of five, which stays in the list as a hidden row.
    Answer("social.requestclanchatmsg", Chat({Request("BOT000001", 3, 1000), Request("BOT000002", 0, 2000),
                                              Request(Me, 1, 3000), Request("BOT000003", 5, 4000)}));
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();
    RunSeconds(1);
    const auto rows = Requests(popup);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[3]->Owner()->IsActiveSelf()) << "five of five received";
    const auto name = [](const Ref<UIClanChatRequestLifeItem>& row) {
        return row->Owner()->Find("Bubble/Name")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(name(rows[0]), "nick BOT000001");
    EXPECT_EQ(name(rows[2]), "nick " + std::string(Me) + Language::Get("clan.chat.you", "Social"));

    // Taken before the first tap, so the later comparison covers both helps together: two accepted
    // helps and one ignored tap must add exactly two rewards.
    const int coins = Game().GetCoins();
    rows[0]->OnButtonClick();
    // Three frames are enough for the help to start and too few for its flight to end, so the next
    // tap falls into the flight. A longer run here would no longer test the interruption.
    RunFrames(3);
    rows[1]->OnButtonClick(); // stops the first row's flight half way
    RunSeconds(4);
    rows[0]->OnButtonClick(); // helped before: nothing is sent
    RunFrames(3);
    EXPECT_EQ(Information(), "You already helped to this request.");
    RunSeconds(2);
    EXPECT_EQ(Game().GetCoins(), coins + 2 * UIClanChatRequestLifeItem::HelpReward);
    // Three taps but two posts: the third was stopped by the game itself, before anything went to
    // the server. The receivers show that each post names the row that was tapped.
    const auto sent = Sent("social.postclansendlife");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["receivertag"].AsString(), "BOT000001");
    EXPECT_EQ(sent[1]["receivertag"].AsString(), "BOT000002");
    // The row counts the accepted life itself, from "3" to "4", without a new chat answer from the
    // server.
    EXPECT_EQ(rows[0]->Message()->received, "4");
}

// While coins fly, the top bar overrides its sorting so that it is drawn above the clan screen.
// Closing the screen in the middle of the flight must still hand the bar back its own order.
TEST_F(ClanScreensTest, AHelpsCoinsStillInTheAirWhenTheClanScreenClosesLeaveTheTopBarInItsOwnOrder)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    Answer("social.requestclanchatmsg", Chat({Request("BOT000001", 1, 1000)}));
    Answer("social.postclansendlife", Json::Object());
    const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>("GameUI");
    const Ref<Canvas> bar = town->Owner()->Find("Hud/Top")->GetComponent<Canvas>();
    town->OnClickMyClan();
    Settle();
    RunSeconds(1);
    const auto rows = Requests(Popup());
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->OnButtonClick();
    // The coins fly above the clan screen.
    ASSERT_TRUE(RunUntil([&] { return bar->overrideSorting; }, 5));
    // Closed as soon as the bar is raised, so the flight is certainly not over. The four seconds
    // that follow leave time for whatever has to put the order back.
    Popup()->TryCloseWindowByEscapeButton();
    RunSeconds(4);
    EXPECT_FALSE(Popup()->IsWindowVisible());
    EXPECT_FALSE(bar->overrideSorting) << "the bar would stay drawn over every later popup";
}

// Separates two things that happen at different times: the coins and the request's stamp are
// stored when the server's answer comes, and the counter on the screen follows later. If the coins
// were stored only at the landing, a game ended in between would lose them while the server
// already counts the help.
TEST_F(ClanScreensTest, AnAcceptedHelpsCoinsAreSavedWithItsStampAsTheAnswerComesAndTheirFlightOnlyShowsThem)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    Answer("social.postclansendlife", Json::Object());
    // A help that leaves the request open, one that fills it (its row hides), and one answered after the screen closed.
    const struct {
        int received;
        bool closeAtOnce;
    } cases[] = {{1, false}, {4, false}, {1, true}};
    // Raised by 1000 at the start of each round, giving 2000, 3000 and 4000. A repeated stamp
    // would be found in the list of helped requests, and the row would refuse the tap.
    std::int64_t stamp = 1000;
    for (const auto& [received, closeAtOnce] : cases) {
        SCOPED_TRACE(testing::Message() << received << " received, closed at once " << closeAtOnce);
        stamp += 1000;
        Answer("social.requestclanchatmsg", Chat({Request("BOT000001", received, stamp)}));
        const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>("GameUI");
        town->OnClickMyClan();
        Settle();
        RunSeconds(1);
        const auto rows = Requests(Popup());
        ASSERT_EQ(rows.size(), 1u);
        // Read anew in each round, because the rewards of the earlier rounds stay with the player.
        const int coins = Game().GetCoins();
        rows[0]->OnButtonClick();
        if (closeAtOnce)
            Popup()->CloseWindow();
        // The server has sent the life once the row counts it; a game ended now keeps the coins, and the request
        // stays helped, as the server will not take a second help.
        ASSERT_TRUE(RunUntil([&] { return Game().GetCoins() == coins + UIClanChatRequestLifeItem::HelpReward; }, 5));
        Local().ClearSave();
        // The saved state is compared, not just the running game's: coins and stamp have to be
        // found in the same save. One without the other would mean a reward lost or a request
        // offered again.
        const auto saved = Local().GetLocalSaves();
        EXPECT_EQ(saved->progressData.Coins(), coins + UIClanChatRequestLifeItem::HelpReward);
        EXPECT_TRUE(std::ranges::find(saved->dailyQuestData.lifeSendTimeStampList, stamp) !=
                    saved->dailyQuestData.lifeSendTimeStampList.end());
        // The counter shows them as their coin lands, or at once where no coin flies.
        if (!closeAtOnce && received == 1)
            EXPECT_EQ(Game().GetShownCurrency(SoftCurrencyType::Coins), coins);
        // Long enough for the flight to end. The counter must then agree with the coins that were
        // stored earlier, and must not add them a second time.
        RunSeconds(4);
        EXPECT_EQ(Game().GetShownCurrency(SoftCurrencyType::Coins), coins + UIClanChatRequestLifeItem::HelpReward);
        // In the third round the screen was closed right after the tap, so it is closed here only
        // if that has not happened. The next round opens it again through the town's button.
        if (!Popup()->IsWindowCompletelyClosed())
            Popup()->CloseWindow();
        Settle();
    }
}

// The first request gets a refusal and the second an accepted help. Both end as helped, so a
// further tap sends nothing, but only the accepted one pays and raises the row's count.
TEST_F(ClanScreensTest, AHelpPaysOnlyWhenTheServerAcceptsItAndARefusedOneIsNotOfferedAgain)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    Answer("social.requestclanchatmsg", Chat({Request("BOT000001", 1, 1000), Request("BOT000002", 1, 2000)}));
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();
    RunSeconds(1);
    const auto rows = Requests(popup);
    ASSERT_EQ(rows.size(), 2u);

    const int coins = Game().GetCoins();
    server.Serve("/v2/social.postclansendlife",
                 R"({"status":"error","code":5,"gameErrorMessage":"this member has helped that request already"})");
    // After the refusal the count stays "1" and no coins come, yet the row is marked as helped.
    // The second tap is therefore answered by the game with the information window, and the number
    // of posts stays at one.
    rows[0]->OnButtonClick();
    RunSeconds(4);
    EXPECT_EQ(Game().GetCoins(), coins) << "refused";
    EXPECT_EQ(rows[0]->Message()->received, "1");
    EXPECT_TRUE(rows[0]->isThisMemberRuqestFilled());
    rows[0]->OnButtonClick();
    RunFrames(3);
    EXPECT_EQ(Information(), "You already helped to this request.");
    EXPECT_EQ(Sent("social.postclansendlife").size(), 1u);

    Answer("social.postclansendlife", Json::Object());
    rows[1]->OnButtonClick();
    RunSeconds(4);
    // Tapped again after the accepted help. The total of two posts, one for each row, and the
    // single reward show that this tap did nothing.
    rows[1]->OnButtonClick();
    RunSeconds(2);
    EXPECT_EQ(Game().GetCoins(), coins + UIClanChatRequestLifeItem::HelpReward);
    EXPECT_EQ(Sent("social.postclansendlife").size(), 2u);
    EXPECT_EQ(rows[1]->Message()->received, "2");
}

// Runs the same row through five failures and then one success. What matters is which failures
// keep the request marked as helped and which let the player try again, because a wrong mark would
// either block a possible help or offer one that the server will not take.
TEST_F(ClanScreensTest, AHelpThatDidNotGoThroughIsToldTrulyAndOnlyARefusalKeepsItHelped)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    Answer("social.requestclanchatmsg", Chat({Request("BOT000001", 1, 1000)}));
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();
    RunSeconds(1);
    const auto rows = Requests(popup);
    ASSERT_EQ(rows.size(), 1u);
    const auto lost = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION);
    // Kept to check that the button can be pressed again after each failure. A button left
    // disabled would block the retry even where the request is still open.
    const Ref<Button> help = rows[0]->Owner()->Find("Bubble/Help")->GetComponent<Button>();
    ASSERT_TRUE(help);
    const int coins = Game().GetCoins();
    // A refusal is final and no sign of a lost connection; any other failure may be tried again.
    const struct {
        const char* answer;
        bool session, reachesServer, staysHelped;
    } cases[] = {
        {R"({"status":"error","code":5,"gameErrorMessage":"the request has all the lives it asked for"})", true, true,
         true},
        {R"({"status":"error","code":1,"gameErrorMessage":"there is no such request in the clan's chat"})", true, true,
         true},
        {R"({"status":"error","code":4,"gameErrorMessage":"invalid signature"})", true, true, false},
        {"<html>", true, true, false},
        {R"({"status":"ok","data":{}})", false, false, false},
    };
    // Expected number of posts so far. It grows by one for each case that reaches the server, so
    // over the five cases it reads 1, 2, 3, 4, 4; the last case has no session and sends nothing.
    size_t posted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A refusal leaves the request's stamp in this list, and the row would then ignore the tap
        // of the next case. Emptying the list lets all the cases use the same row.
        Storage().Data().dailyQuestData.lifeSendTimeStampList.clear();
        server.Serve("/v2/social.postclansendlife", c.answer);
        // An id of "0" counts as having no session, and then the help is not sent at all. That is
        // why the last case fails although its prepared answer is a good one.
        GameServer::Instance().GetAccount()->UpdateSessionId(c.session ? "session" : "0");
        rows[0]->OnButtonClick();
        RunSeconds(2);
        // The sum is updated inside the comparison: `reachesServer` adds one or nothing before the
        // sizes are compared. Moving or repeating this line would change the expectations of the
        // later cases.
        EXPECT_EQ(Sent("social.postclansendlife").size(), posted += c.reachesServer);
        EXPECT_EQ(lost->IsWindowVisible(), !c.staysHelped) << "the lost connection is shown only when it was lost";
        EXPECT_TRUE(help->interactable);
        // Codes 5 and 1 are refusals and keep the request helped. Code 4, an unreadable answer and
        // a missing session leave it open and show the lost connection. The expectations for the
        // two are exact opposites, so a failure must never end as both or as neither.
        EXPECT_EQ(rows[0]->isThisMemberRuqestFilled(), c.staysHelped);
        EXPECT_EQ(Game().GetCoins(), coins);
        EXPECT_EQ(rows[0]->Message()->received, "1");
        lost->CloseWindow();
        Settle();
    }
    // Once the server can be reached again, the help that did not go through can be given.
    GameServer::Instance().GetAccount()->UpdateSessionId("session");
    Answer("social.postclansendlife", Json::Object());
    rows[0]->OnButtonClick();
    RunSeconds(4);
    EXPECT_EQ(Sent("social.postclansendlife").size(), posted + 1);
    EXPECT_EQ(Game().GetCoins(), coins + UIClanChatRequestLifeItem::HelpReward);
    EXPECT_FALSE(lost->IsWindowVisible());
}

// Covers an unreadable answer, an unknown status and a plain error. In each case the screen must
// say that the connection is lost and keep asking by itself, so that the player sees the chat
// without having to reopen the screen.
TEST_F(ClanScreensTest, AChatThatDoesNotComeShowsTheLostConnectionAndIsAskedForAgain)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    const Ref<UIMyClanPopup> popup = Popup();
    const Ref<SceneObject> lost = popup->Owner()->Find("Panel/Open/InClan/Lost");
    ASSERT_TRUE(lost);
    for (const char* answer : {"<html>", R"({"status":"WWWerror"})", R"({"status":"error","code":5})"}) {
        SCOPED_TRACE(answer);
        server.Serve("/v2/social.requestclanchatmsg", answer);
        popup->SetData(ClanTag);
        popup->OpenWindow();
        Settle();
        RunSeconds(1);
        EXPECT_TRUE(lost->IsActiveSelf()) << "the player is told";
        // Counted after the failure is shown and before the good answer is in place, so any growth
        // comes from a new attempt made while the screen stays open.
        const size_t asked = Sent("social.requestclanchatmsg").size();
        Answer("social.requestclanchatmsg", Chat({Request("BOT000001", 1, 1000)}));
        // Eleven seconds without any action by the player. The repeated request has to fall within
        // this time; if the pause between attempts is ever made longer, this number has to grow
        // with it.
        RunSeconds(11);
        EXPECT_GT(Sent("social.requestclanchatmsg").size(), asked);
        EXPECT_FALSE(lost->IsActiveSelf());
        EXPECT_EQ(Requests(popup).size(), 1u);
        popup->CloseWindow();
        Settle();
    }

    // The same on a clan's page, for its members.
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    const Ref<SceneObject> missing = info->Owner()->Find("Panel/Lost");
    for (const char* answer : {"<html>", R"({"status":"error","code":5})"}) {
        SCOPED_TRACE(answer);
        server.Serve("/v2/social.requestclanmemberlist", answer);
        // The answer with the clan's own data set above still holds, so only the member list fails
        // here and the notice comes from that request alone.
        info->SetData(ClanTag);
        info->OpenPopup();
        Settle();
        RunSeconds(1);
        EXPECT_TRUE(missing->IsActiveSelf());
        // The repaired answer names the player as a member, which is enough for the page to take
        // its notice away after asking again.
        Answer("social.requestclanmemberlist",
               Json::Object({{"arrfriendinfo", Json::Array({Json::Object({{"usertag", Me}, {"nick", "Robin"}})})}}));
        RunSeconds(11);
        EXPECT_FALSE(missing->IsActiveSelf());
        info->CloseWindow();
        Settle();
    }
}

// The content of the posted message is compared as a whole, since other members' games read it
// back by its separators.
TEST_F(ClanScreensTest, AskingForLivesPostsOneRequestAndThenWaitsFourHours)
{
    JoinClan();
    // A nick holding the message's own separators could otherwise end its field early and add a
    // second "type". The posted text shows that "@@" and "@;" are taken out and the rest is kept:
    // "Rob@@type@;0" becomes "Robtype0".
    social->MyProfileInfo->nick = "Rob@@type@;0";
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();

    popup->OnClickButtonRequestLife(1);
    Settle();
    popup->OnClickButtonRequestLife(2); // silently ignored
    Settle();
    const auto posted = Sent("social.postclanchatmsg");
    ASSERT_EQ(posted.size(), 1u);
    // A fresh request starts with nothing received out of five, in the same form that Request()
    // builds for the answers.
    EXPECT_EQ(posted[0]["clanchatmsg"]["msgcontent"].AsString(),
              "usertag@;ME0000001@@usernick@;Robtype0@@type@;1@@received@;0@@request@;5");
    EXPECT_EQ(KeyValueStore::GetInt("lifeRequested"), 1);
    // The call with 2 was dropped without a word, whereas the next call with 1 has to explain the
    // wait. Checking for an empty text here keeps the two cases apart.
    EXPECT_EQ(Information(), "");

    popup->OnClickButtonRequestLife(1);
    RunFrames(3);
    EXPECT_EQ(Information(), "You have to wait to request lives again.");
    EXPECT_EQ(Sent("social.postclanchatmsg").size(), 1u);

    // A restart keeps the wait: the popup shows its countdown as soon as it opens again.
    popup->CloseWindow();
    RunSeconds(1);
    // Opened again without a new SetData(). The countdown can only come from the stored request,
    // as nothing is asked for in this opening.
    popup->OpenWindow();
    RunSeconds(2);
    EXPECT_TRUE(popup->Owner()->Find("Panel/Open/InClan/Chat/Ask/CountDown")->IsActiveSelf());
}

// The wait must begin when the server has accepted the request. Started at the tap, it would
// punish the player for a request that never arrived.
TEST_F(ClanScreensTest, OnlyARequestForLivesThatTheServerTookMakesThePlayerWait)
{
    JoinClan();
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();
    const auto lost = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION);
    const Ref<SceneObject> countDown = popup->Owner()->Find("Panel/Open/InClan/Chat/Ask/CountDown");
    // Joins the two signs of a wait, the stored value and the visible countdown. Expecting false
    // therefore demands that neither is there, while waiting for true is content with either.
    const auto waits = [&] { return KeyValueStore::GetInt("lifeRequested") != 0 || countDown->IsActiveSelf(); };

    // Without a session nothing goes out, and nothing waits for it.
    GameServer::Instance().GetAccount()->UpdateSessionId("0");
    popup->OnClickButtonRequestLife(1);
    Settle();
    EXPECT_TRUE(Sent("social.postclanchatmsg").empty());
    EXPECT_FALSE(waits());
    EXPECT_TRUE(lost->IsWindowVisible());
    lost->CloseWindow();
    GameServer::Instance().GetAccount()->UpdateSessionId("session");

    // A request on its way takes no second one, and makes the player wait only once the server has it.
    server.Route("/v2/social.postclanchatmsg",
                 LoopbackServer::Response{.body = R"({"status":"ok","data":{}})", .stallAfter = 0});
    // The answer above is held back until server.Resume(). The shorter patience keeps the frames
    // running while the request hangs, so the test can look at the state in between.
    Network::SetLoopbackPatience(0.2f);
    popup->OnClickButtonRequestLife(1);
    // The second tap comes while the first request is still without an answer. The single post at
    // the end shows that it was dropped and not queued for later.
    popup->OnClickButtonRequestLife(1);
    RunFrames(3);
    EXPECT_FALSE(waits());
    server.Resume();
    // Waits in real time because the answer really travels over the loopback connection once it is
    // released; simulated seconds could run out before it arrives.
    ASSERT_TRUE(RunInRealTimeUntil(waits, 10));
    Settle();
    EXPECT_EQ(Sent("social.postclanchatmsg").size(), 1u);
    EXPECT_FALSE(lost->IsWindowVisible());
}

// A popup reports its result to the callback given at its opening. Closing with the back key must
// give one report of type None, since a caller acting on each report would act twice on a second
// one.
TEST_F(ClanScreensTest, TheBackKeyClosesEachClanPopupWithOneReport)
{
    JoinClan();
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    Answer("social.requestclanchatmsg", Chat({}));
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    const Ref<UIPopupWindow> popups[] = {Popup(), info};
    for (const Ref<UIPopupWindow>& popup : popups) {
        SCOPED_TRACE(popup->Owner()->Name());
        // New for each popup. The callback holds a reference to it, so the popup has to be closed
        // within the round, which the check after the back key makes sure of.
        std::vector<PopupCallbackType> reports;
        if (popup == info)
            info->SetData(ClanTag);
        else
            Popup()->SetData(ClanTag);
        // Opened through the common popup type, which takes the callback. The clan tag had to be
        // set through the actual type before, as the two popups have their own SetData().
        popup->OpenPopup([&](PopupCallbackParameters result) { reports.push_back(result.CallbackType); }, false);
        Settle();
        RunSeconds(1);
        ASSERT_TRUE(popup->IsWindowCompletelyOpen());
        popup->TryCloseWindowByEscapeButton();
        RunSeconds(1);
        EXPECT_FALSE(popup->IsWindowVisible());
        // The whole list is compared, so an absent report, a doubled one or one of another type
        // each fail.
        EXPECT_EQ(reports, std::vector<PopupCallbackType>{PopupCallbackType::None});
    }
}

// Leave depends on membership alone, and Edit needs both membership and the founder's tag. The
// second case shows the difference: a founder who is no longer in the clan gets neither button.
TEST_F(ClanScreensTest, AClansCardOffersLeaveToItsMembersAndEditToItsFounderOnly)
{
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    const struct {
        bool joined;
        std::string founder;
        bool leave, edit;
    } cases[] = {{false, "SOMEONE", false, false},
                 {false, Me, false, false},
                 {true, "SOMEONE", true, false},
                 {true, Me, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.joined << " " << c.founder);
        social->MyProfileInfo->clantag = c.joined ? ClanTag : "";
        // Profile and clan info are changed together, because both say whether the player is in a
        // clan. Left over from the round before, one of them would contradict the other.
        social->MyClanInfoS = c.joined ? std::optional<ClanInfoS>(ClanInfoS{.clantag = ClanTag}) : std::nullopt;
        Answer("social.requestclaninfo",
               Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", c.founder}}));
        info->SetData(ClanTag);
        info->OpenPopup();
        Settle();
        RunSeconds(1);
        const Ref<UIClanInfoItem> card = info->Owner()->GetComponentInChildren<UIClanInfoItem>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Owner()->Find("Leave")->IsActiveSelf(), c.leave);
        EXPECT_EQ(card->Owner()->Find("Edit")->IsActiveSelf(), c.edit);
        info->CloseWindow();
        RunSeconds(1);
    }
}

// Checks the limit from both sides: fifty stamps are left alone, and the fifty-first cuts the list
// down to thirty. Cutting well below the limit means that the next cut is not needed for a while.
TEST_F(ClanScreensTest, OnlyTheNewestStampsOfHelpedRequestsAreKeptOnceTheListGrowsLong)
{
    // A reference into the stored data, so what TrimLifeSendStamps() does to the list is visible
    // here without reading it again.
    std::vector<std::int64_t>& stamps = Storage().Data().dailyQuestData.lifeSendTimeStampList;
    for (const size_t count : {size_t{50}, size_t{51}}) {
        stamps.clear();
        // Filled from the newest to the oldest, 5100 down to 100 in the second round. A cut that
        // simply dropped the front of the list would lose the newest stamps, so this order shows
        // whether the values themselves are compared.
        for (size_t i = count; i > 0; --i)
            stamps.push_back(static_cast<std::int64_t>(i) * 100);
        UIMyClanPopup::TrimLifeSendStamps();
        if (count == 50)
            EXPECT_EQ(stamps.size(), 50u);
    }
    ASSERT_EQ(stamps.size(), 30u);
    // Of 100 to 5100 the thirty newest are 2200 to 5100, since 5100 - 29 * 100 = 2200. They end in
    // rising order although they were added in falling order.
    EXPECT_EQ(stamps.front(), 2200);
    EXPECT_EQ(stamps.back(), 5100);
}

// The form works with positions in its lists, but the server wants the values behind them. This
// follows the choices into the request, and then checks the refund when the server says no.
TEST_F(ClanScreensTest, AFoundingSendsTheStatusNumberAndARefusedOneGivesTheCoinsBack)
{
    Game().AddCoins(1000);
    Answer("social.clancreate", Json::Object(), "error");
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData("");
    popup->OpenWindow();
    popup->OnClickCreateClan();
    RunFrames(3);
    const Ref<UIClanCreateModifyTab> form = popup->clanCreateModifyTab;
    EXPECT_EQ(form->StatusValues(), (std::vector<int>{0, 2})) << "\"Invite only\" is not offered";
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Ot'ters");
    // Position 1 in the list of offered states, {0, 2}, so the request must carry status 2.
    // Sending the position itself would give 1, the status that the form does not offer.
    form->Owner()->Find("Status/Choice")->GetComponent<Dropdown>()->SetValue(1);
    // Position 3 stands for a required level of 30, which is the number expected in the request.
    form->Owner()->Find("Level/Choice")->GetComponent<Dropdown>()->SetValue(3);
    // Read just before the founding. The price is taken and given back in between, so the same
    // number is expected once the refusal has come.
    const int coins = Game().GetCoins();
    form->OnClickCreateNewClan();
    Settle();

    const auto sent = Sent("social.clancreate");
    ASSERT_EQ(sent.size(), 1u);
    const Json& clan = sent[0]["claninfo"];
    // The apostrophe of "Ot'ters" is gone by the time the name is sent.
    EXPECT_EQ(clan["name"].AsString(), "Otters");
    EXPECT_EQ(clan["status"].AsInt(), 2);
    EXPECT_EQ(clan["requiredlevel"].AsInt(), 30);
    EXPECT_EQ(clan["foundertag"].AsString(), Me);
    EXPECT_EQ(Game().GetCoins(), coins) << "a refused founding keeps no coins";
}

// A founding without a readable answer may or may not have made the clan, so neither keeping nor
// returning the price is right at once. The game asks for the profile and decides by the clan tag
// found there.
TEST_F(ClanScreensTest, AFoundingWhoseAnswerIsLostGivesTheCoinsBackOnlyWhenTheProfileShowsNoClan)
{
    Game().AddCoins(10000);
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData("");
    popup->OpenWindow();
    popup->OnClickCreateClan();
    RunFrames(3);
    const Ref<UIClanCreateModifyTab> form = popup->clanCreateModifyTab;
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Otters");
    const auto lost = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION);
    const int price = Game().GameSettings()->ClanCreatePrice;
    ASSERT_GT(price, 0);

    // `clanOnServer` is the truth that the profile will tell, whatever happened to the answer. The
    // same fault appears with and without a clan, so the outcome cannot be read from the kind of
    // failure.
    const struct {
        const char* fault;
        LoopbackServer::Response answer;
        std::string clanOnServer;
    } cases[] = {
        {"down", {.body = "{}", .dropAfter = 0}, ClanTag},
        {"down", {.body = "{}", .dropAfter = 0}, ""},
        {"500", {R"({"status":"ok"})", 500}, ClanTag},
        {"garbled", {"<html><body>gateway"}, ClanTag},
        {"garbled", {"<html><body>gateway"}, ""},
        {"cut short", {.body = R"({"status":"ok","data":{"clantag":"CLAN00001"}})", .dropAfter = 12}, ClanTag},
    };
    size_t posted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fault << " " << c.clanOnServer);
        // The round before may have left the player in a clan. Clearing the tag lets the form
        // found again and makes sure that the tag checked below comes from this round's profile.
        social->MyProfileInfo->clantag.clear();
        server.Route("/v2/social.clancreate", c.answer);
        Answer("social.requestuserprofile", Json::Object({{"usertag", Me}, {"clantag", c.clanOnServer}}));
        const int coins = Game().GetCoins();
        const size_t asked = Sent("social.requestuserprofile").size();
        form->OnClickCreateNewClan();
        // The founding leads to this profile request by itself; nothing in the test asks for it.
        // Waiting for the request before settling avoids comparing the coins before the check has
        // begun.
        ASSERT_TRUE(RunUntil([&] { return Sent("social.requestuserprofile").size() > asked; }, 30));
        Settle();
        // One post for each founding, even though its answer was lost. Sending it again could
        // found or charge twice.
        EXPECT_EQ(Sent("social.clancreate").size(), ++posted);
        EXPECT_TRUE(lost->IsWindowVisible());
        // With a price of 100 and 5000 coins, an empty tag must leave 5000 and a clan tag 4900.
        // The lost connection is shown in both cases, because the answer itself did not arrive.
        EXPECT_EQ(Game().GetCoins(), c.clanOnServer.empty() ? coins : coins - price);
        EXPECT_EQ(social->MyClanTag(), c.clanOnServer);
        lost->CloseWindow();
        Settle();
    }

    // A check whose answer is lost too keeps the coins spent until a later check tells.
    social->MyProfileInfo->clantag.clear();
    server.Route("/v2/social.clancreate", LoopbackServer::Response{.body = "{}", .dropAfter = 0});
    server.Route("/v2/social.requestuserprofile", LoopbackServer::Response{.body = "{}", .dropAfter = 0});
    const int coins = Game().GetCoins();
    const size_t asked = Sent("social.requestuserprofile").size();
    form->OnClickCreateNewClan();
    ASSERT_TRUE(RunUntil([&] { return Sent("social.requestuserprofile").size() > asked; }, 30));
    Settle();
    // Neither request has been answered, so it is still open whether the clan exists, and the
    // price stays spent.
    EXPECT_EQ(Game().GetCoins(), coins - price);
    Answer("social.requestuserprofile", Json::Object({{"usertag", Me}, {"clantag", ""}}));
    // One more profile request than before is needed, and no tap causes it: the game repeats the
    // check while the founding is open. Its answer shows no clan, and only then do the coins come
    // back.
    ASSERT_TRUE(RunUntil([&] { return Sent("social.requestuserprofile").size() > asked + 1; }, 30));
    Settle();
    EXPECT_EQ(Game().GetCoins(), coins);
}

// An answer's place in time is given by when it was asked, not by when it arrives. A profile read
// before the founding shows no clan in any case, so using it would return the price although the
// clan may exist.
TEST_F(ClanScreensTest, AProfileAskedBeforeAFoundingWasSentSettlesNothingHoweverLateItComes)
{
    Game().AddCoins(10000);
    const int price = Game().GameSettings()->ClanCreatePrice;
    ASSERT_GT(price, 0);
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData("");
    popup->OpenWindow();
    popup->OnClickCreateClan();
    RunFrames(3);
    const Ref<UIClanCreateModifyTab> form = popup->clanCreateModifyTab;
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Otters");
    const int coins = Game().GetCoins();

    // The server reads the first profile before the clan is made, and its answer is slow to come; the checks after
    // the founding are lost.
    std::atomic<int> profiles = 0;
    server.Route("/v2/social.requestuserprofile", [&profiles](const LoopbackServer::Request&) {
        if (profiles++ == 0)
            return LoopbackServer::Response{
                .body = Json::Object({{"status", "ok"},
                                      {"data", Json::Object({{"usertag", Me}, {"nick", "Before"}, {"clantag", ""}})}})
                            .Dump(),
                .stallAfter = 0};
        return LoopbackServer::Response{.body = "{}", .dropAfter = 0};
    });
    Network::SetLoopbackPatience(0.2f);
    // Asks for the profile now, and the wait below makes sure that the server has this request
    // before the founding is sent. Without that wait the order of the two would be left to chance.
    social->TryGetMyProfile(true);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return profiles > 0; }, 10));
    server.Route("/v2/social.clancreate", LoopbackServer::Response{.body = "{}", .dropAfter = 0});
    form->OnClickCreateNewClan();
    // A second profile request means that the check after the founding went out. Its connection is
    // dropped, so it tells nothing and the price must stay spent.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return profiles > 1; }, 30));
    Settle();
    EXPECT_EQ(Game().GetCoins(), coins - price);

    // Lets the held first answer through. Its nick "Before" is the mark by which the test knows
    // that this old profile has been taken in, since its empty clan tag looks no different from
    // the state before.
    server.Resume();
    ASSERT_TRUE(
        RunInRealTimeUntil([&] { return social->MyProfileInfo && social->MyProfileInfo->nick == "Before"; }, 10));
    Settle();
    EXPECT_EQ(Game().GetCoins(), coins - price) << "the price stays spent while nothing asked later has told";

    // A check asked after the founding tells: the clan was made.
    Answer("social.requestuserprofile", Json::Object({{"usertag", Me}, {"clantag", ClanTag}}));
    // The game repeats its check by itself and now finds the clan. The price is kept for good, so
    // the sum does not change again.
    ASSERT_TRUE(RunUntil([&] { return social->MyClanTag() == ClanTag; }, 30));
    Settle();
    EXPECT_EQ(Game().GetCoins(), coins - price);
}

// An open founding has to outlive the running game. The next start must find it, settle it by the
// first profile that comes, and then forget it, so that no later profile pays the coins back
// again.
TEST_F(ClanScreensTest, AFoundingWhoseAnswerAGameEndedBeforeIsSettledOnceByTheNextStartsProfile)
{
    const int price = Game().GameSettings()->ClanCreatePrice;
    ASSERT_GT(price, 0);
    // First the server has no clan and the price comes back, then it has one and the price stays
    // spent. The coins are read anew in each round because the first round leaves some behind.
    for (const std::string clanOnServer : {"", ClanTag}) {
        SCOPED_TRACE(clanOnServer);
        Game().AddCoins(10000);
        const int coins = Game().GetCoins();
        const Ref<UIMyClanPopup> popup = Popup();
        popup->SetData("");
        popup->OpenWindow();
        popup->OnClickCreateClan();
        RunFrames(3);
        popup->clanCreateModifyTab->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Otters");
        server.Route("/v2/social.clancreate", LoopbackServer::Response{.body = "{}", .dropAfter = 0});
        // The check after the founding is lost as well, so the founding is still undecided when
        // the game ends. An answered check would settle it before the restart.
        server.Route("/v2/social.requestuserprofile", LoopbackServer::Response{.body = "{}", .dropAfter = 0});
        const size_t asked = Sent("social.requestuserprofile").size();
        popup->clanCreateModifyTab->OnClickCreateNewClan();
        ASSERT_TRUE(RunUntil([&] { return Sent("social.requestuserprofile").size() > asked; }, 30));
        Settle();
        EXPECT_EQ(Game().GetCoins(), coins - price);

        // The game ends while nothing has told whether the clan was made.
        DestroyImmediately(social->Owner());
        // Set before the restart, because the profile is asked for during the start and must
        // already find this answer.
        Answer("social.requestuserprofile", Json::Object({{"usertag", Me}, {"clantag", clanOnServer}}));
        Restart();
        // The old controller was destroyed together with its object, so the fixture's reference
        // has to be taken again from the instance that the restart made.
        social = KelpSocialController::Instance();
        ASSERT_TRUE(RunUntil([&] { return social->MyClanTag() == clanOnServer; }, 30));
        Settle();
        EXPECT_EQ(Game().GetCoins(), clanOnServer.empty() ? coins : coins - price);

        // Settled once: later starts and profiles give nothing more.
        Answer("social.requestuserprofile", Json::Object({{"usertag", Me}, {"clantag", ""}}));
        // This profile shows no clan in both rounds. In the second round a founding still open
        // would now be refunded, which is what makes the check of the coins below meaningful.
        Restart();
        // Emptied first, so that the wait for a value can only be ended by a newly received
        // profile.
        social->MyProfileInfo.reset();
        social->TryGetMyProfile(true);
        ASSERT_TRUE(RunUntil([&] { return social->MyProfileInfo.has_value(); }, 30));
        Settle();
        EXPECT_EQ(Game().GetCoins(), clanOnServer.empty() ? coins : coins - price);
    }
}

// Each way of failing must end the wait display and show the notice in its place. A case that
// forgot to end the wait would leave the page waiting for an answer that does not come.
TEST_F(ClanScreensTest, TheClanPagesWaitNoLongerThanTheirAnswer)
{
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    const Ref<SceneObject> wait = info->Owner()->Find("Panel/Wait");
    const Ref<SceneObject> missing = info->Owner()->Find("Panel/Lost");
    ASSERT_TRUE(wait && missing);
    const struct {
        const char* answer;
        bool session;
    } cases[] = {{R"({"status":"error"})", true},
                 {R"({"status":"tokenexpire"})", true},
                 {"<html>", true},
                 {R"({"status":"ok","data":{"clantag":"CLAN00001"}})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        server.Serve("/v2/social.requestclaninfo", c.answer);
        // The last case has a good answer prepared but no session. The request does not go out,
        // and the page still has to leave its waiting state.
        GameServer::Instance().GetAccount()->UpdateSessionId(c.session ? "session" : "0");
        info->SetData(ClanTag);
        info->OpenPopup();
        Settle();
        RunSeconds(1);
        EXPECT_FALSE(wait->IsActiveSelf());
        EXPECT_TRUE(missing->IsActiveSelf());
        info->CloseWindow();
        RunSeconds(1);
    }
}

// The first half asks the input filter about single characters, the second half sends a whole name
// through the form. The length cannot be judged while typing, so it is checked when the form is
// sent.
TEST_F(ClanScreensTest, ShortNamesAreRefusedAndBlanksCannotLeadOrDouble)
{
    struct Case {
        const char* text;
        int position;
        char32_t typed;
        bool accepted;
    };
    // A result of zero drops the typed character. A blank is refused at the start, after another
    // blank, and also in front of one: in "ab c" a blank typed at position 2 would stand before
    // the existing blank. The letter at position 0 shows that only blanks are limited there.
    for (const Case& c : {Case{"", 0, U' ', false}, Case{"ab", 2, U' ', true}, Case{"ab ", 3, U' ', false},
                          Case{"ab c", 2, U' ', false}, Case{"ab", 0, U'x', true}})
        EXPECT_EQ(UIClanCreateModifyTab::OnValidateInput(c.text, c.position, c.typed) != 0, c.accepted) << c.text;

    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData("");
    popup->OpenWindow();
    popup->OnClickCreateClan();
    RunFrames(3);
    const Ref<UIClanCreateModifyTab> form = popup->clanCreateModifyTab;
    // Three letters are too few, and the form must say so without sending anything. A check left
    // to the server would cost a request, and the player would see the price leave and return.
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Ott");
    form->OnClickCreateNewClan();
    RunFrames(3);
    EXPECT_EQ(Information(), Language::Get("clan.nameshort"));
    EXPECT_TRUE(Sent("social.clancreate").empty());
}

// The tab loads its list each time it becomes active, so the test switches it off and on to get a
// new attempt under changed conditions.
TEST_F(ClanScreensTest, RecommendedClansAskNothingWithoutAProfileAndShowTheBlockOnAnError)
{
    // Looked up at each use instead of being kept, so that the tab and its notice are read as they
    // are at that moment.
    const auto tab = [&] { return Popup()->tabRecommendedClan; };
    const auto lost = [&] { return tab()->Owner()->Find("Lost")->IsActiveSelf(); };
    Popup()->SetData("");
    Popup()->OpenWindow();
    Settle();
    const size_t asked = Sent("social.requestclanranklist").size();
    // Opening the clan screen without a clan makes the first request. The following steps compare
    // against this number.
    EXPECT_EQ(asked, 1u);
    social->MyProfileInfo.reset();
    tab()->Owner()->SetActive(false);
    tab()->Owner()->SetActive(true);
    Settle();
    EXPECT_EQ(Sent("social.requestclanranklist").size(), asked);

    UserProfileS profile;
    profile.usertag = Me;
    profile.country = 75;
    social->MyProfileInfo = profile;
    // Must come after the profile is set again, because it writes into the profile that was
    // emptied above.
    JoinClan();
    Answer("social.requestclanranklist", Json::Object(), "error");
    tab()->Owner()->SetActive(false);
    tab()->Owner()->SetActive(true);
    Settle();
    EXPECT_TRUE(lost());
    EXPECT_FALSE(tab()->Owner()->Find("Wait")->IsActiveSelf());
    // Without a session nothing goes out, and the tab says so rather than waiting.
    GameServer::Instance().GetAccount()->UpdateSessionId("0");
    // Counted again, as the failed attempt before has added a request. With no session the number
    // must stay the same while the notice is shown.
    const size_t before = Sent("social.requestclanranklist").size();
    tab()->Owner()->SetActive(false);
    tab()->Owner()->SetActive(true);
    Settle();
    EXPECT_EQ(Sent("social.requestclanranklist").size(), before);
    EXPECT_TRUE(lost());
    EXPECT_FALSE(tab()->Owner()->Find("Wait")->IsActiveSelf());
    GameServer::Instance().GetAccount()->UpdateSessionId("session");

    const auto clan = [](const std::string& tag, const std::string& name) {
        return Json::Object({{"clantag", tag}, {"name", name}});
    };
    Answer("social.requestclanranklist",
           Json::Object({{"arrclaninfo", Json::Array({clan("FOX000001", "Fox Den"), clan(ClanTag, "Otters"),
                                                      clan("OWL000001", "Owl Lodge")})}}));
    tab()->Owner()->SetActive(false);
    tab()->Owner()->SetActive(true);
    Settle();
    const auto sent = Sent("social.requestclanranklist");
    ASSERT_FALSE(sent.empty());
    // The list is asked for the player's own country, taken from the profile set above.
    EXPECT_EQ(sent.back()["countrycode"].AsInt(), 75);
    EXPECT_EQ(sent.back()["listType"].AsInt(), 13);
    EXPECT_FALSE(lost());
    const auto rows = tab()->clanItemRootRecommended->GetComponentsInChildren<UISearchClanItem>();
    ASSERT_EQ(rows.size(), 3u);
    // The second clan has the player's own clan tag, so its row offers no Join while its
    // neighbours do.
    EXPECT_FALSE(rows[1]->joinButton->IsActiveSelf()) << "the own clan's row";
    EXPECT_TRUE(rows[0]->joinButton->IsActiveSelf());

    // "den" is not found in "Fox Den", so the search reports that there is nothing. With "Den" the
    // first row stays and "Owl Lodge" is hidden; the rows are filtered in place, which is why the
    // earlier references still serve.
    tab()->Owner()->Find("Search/Input")->GetComponent<InputField>()->SetText("den");
    tab()->OnClickSearch();
    RunFrames(3);
    EXPECT_EQ(Information(), Language::Get("clan.search.none")) << "the filter minds the letter case";
    tab()->Owner()->Find("Search/Input")->GetComponent<InputField>()->SetText("Den");
    tab()->OnClickSearch();
    EXPECT_TRUE(rows[0]->Owner()->IsActiveSelf());
    EXPECT_FALSE(rows[2]->Owner()->IsActiveSelf());
}

// Three taps on two rows, and later two on a clan's page, each come before the first answer. Only
// one join may be on its way at a time, whichever row or page it came from, or the player could be
// put into a clan that was not the first choice.
TEST_F(ClanScreensTest, ATapOnJoinWhileAJoinIsOnItsWayAsksNothing)
{
    const auto clan = [](const std::string& tag) { return Json::Object({{"clantag", tag}, {"name", "Den"}}); };
    const auto joined = [](const std::string& tag) { return Json::Object({{"usertag", Me}, {"clantag", tag}}); };
    Answer("social.requestclanranklist",
           Json::Object({{"arrclaninfo", Json::Array({clan("FOX000001"), clan("OWL000001")})}}));
    // The server's answer to a join is the player's profile with the new clan tag. The test waits
    // for that tag to know that the join is done.
    Answer("social.clanjoinleft", joined("FOX000001"));
    Popup()->SetData("");
    Popup()->OpenWindow();
    Settle();
    const auto rows = Popup()->tabRecommendedClan->clanItemRootRecommended->GetComponentsInChildren<UISearchClanItem>();
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->JoinClan();
    rows[0]->JoinClan();
    rows[1]->JoinClan();
    ASSERT_TRUE(RunUntil([&] { return social->MyClanTag() == "FOX000001"; }, 10));
    Settle();
    EXPECT_EQ(Sent("social.clanjoinleft").size(), 1u);
    // A late tap on the joined clan's row tells the player nothing about being in a clan already.
    const auto alert = UIMainController::Instance()->GetWindow<UIBaseWindow>("AlertWindowPopup");
    rows[0]->JoinClan();
    RunFrames(3);
    // The alert window need not exist yet, and then it is certainly not shown; asking a null
    // reference would crash the test.
    EXPECT_FALSE(alert && alert->IsWindowVisible());

    // The same on a clan's page, whose Join closes it.
    social->MyProfileInfo->clantag.clear();
    Answer("social.requestclaninfo", clan("OWL000001"));
    Answer("social.clanjoinleft", joined("OWL000001"));
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    info->SetData("OWL000001");
    info->OpenPopup();
    Settle();
    RunSeconds(1);
    info->JoinClan();
    info->JoinClan();
    ASSERT_TRUE(RunUntil([&] { return social->MyClanTag() == "OWL000001"; }, 10));
    Settle();
    // Counts both halves: one join from the list and one from the page.
    EXPECT_EQ(Sent("social.clanjoinleft").size(), 2u);
}

// A status below zero is not one of the refusing states, so the row must join at once. Treating
// every status other than zero as closed would stop this join with an alert.
TEST_F(ClanScreensTest, ARowOfAnOpenClanWithAStatusBelowZeroJoinsWithoutAnAlert)
{
    Answer("social.requestclanranklist",
           Json::Object({{"arrclaninfo",
                          Json::Array({Json::Object({{"clantag", "FOX000001"}, {"name", "Den"}, {"status", -1}})})}}));
    Answer("social.clanjoinleft", Json::Object({{"usertag", Me}, {"clantag", "FOX000001"}}));
    Popup()->SetData("");
    Popup()->OpenWindow();
    Settle();
    const auto rows = Popup()->tabRecommendedClan->clanItemRootRecommended->GetComponentsInChildren<UISearchClanItem>();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->JoinClan();
    const auto alert = UIMainController::Instance()->GetWindow<UIBaseWindow>("AlertWindowPopup");
    EXPECT_FALSE(alert && alert->IsWindowVisible());
    ASSERT_TRUE(RunUntil([&] { return social->MyClanTag() == "FOX000001"; }, 10));
    EXPECT_EQ(Sent("social.clanjoinleft").size(), 1u);
}

// The delayed opening closes the clan screen and shows it again, but needs the town for that. The
// test removes the town's reference first, so the screen opened here must end closed and stay so.
TEST_F(ClanScreensTest, TheClanScreenReopensAfterAJoinOnlyWhileTheTownIsThere)
{
    JoinClan();
    Popup()->SetData(ClanTag);
    Popup()->OpenWindow();
    Settle();
    Game().GameUI = {};
    InvokeHelper::Invoke(Game().DelayOpenMyClanAfterJoin());
    RunSeconds(3);
    EXPECT_TRUE(Popup()->IsWindowCompletelyClosed());
}

// The clan screen asks for confirmation in an alert and the clan's page does not, so the two need
// different steps to leave. What they share is that a second leave must send nothing while the
// first is unanswered.
TEST_F(ClanScreensTest, ALeaveWhileALeaveIsOnItsWayAsksNothing)
{
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    // The alert has to be completely open before it is accepted and completely closed before going
    // on, so that the second leave gets an alert of its own. An ASSERT in this lambda ends only
    // the lambda, not the test.
    const auto leaveOnClanScreen = [&] {
        Popup()->LeftClan();
        ASSERT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyOpen(); }, 5));
        alert->OnAcceptButtonClick();
        ASSERT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyClosed(); }, 5));
    };
    const auto leaveOnClanPage = [&] { info->LeftClan(); };
    const struct {
        const char* screen;
        std::function<void()> open, leave;
    } cases[] = {
        {"clan screen",
         [&] {
             Popup()->SetData(ClanTag);
             Popup()->OpenWindow();
         },
         leaveOnClanScreen},
        {"clan page",
         [&] {
             info->SetData(ClanTag);
             info->OpenPopup();
         },
         leaveOnClanPage},
    };
    size_t posted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Needed in each round, because the leave of the round before took the player out of the
        // clan.
        JoinClan();
        Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
        c.open();
        Settle();
        RunSeconds(1);
        // The server takes its time over the first leave.
        server.Route("/v2/social.clanjoinleft",
                     LoopbackServer::Response{
                         .body = Json::Object({{"status", "ok"}, {"data", Json::Object({{"usertag", Me}})}}).Dump(),
                         .stallAfter = 0});
        c.leave();
        // Makes sure that the first leave has reached the server, where its answer is held. Only
        // then is the second one a leave made during another.
        ASSERT_TRUE(RunUntil([&] { return Sent("social.clanjoinleft").size() > posted; }, 10));
        c.leave();
        RunSeconds(1);
        server.Resume();
        // The released answer is a profile without a clan tag, and taking it in clears the
        // player's clan. A real wait is needed, as the held answer comes over the loopback
        // connection.
        ASSERT_TRUE(RunInRealTimeUntil([&] { return social->MyClanTag() == ""; }, 10));
        Settle();
        EXPECT_EQ(Sent("social.clanjoinleft").size(), ++posted);
        // Join and leave share one request and differ in this flag, so the number of posts alone
        // would not show that it was a leave.
        EXPECT_FALSE(Sent("social.clanjoinleft").back()["join"].AsBool());
        for (const char* window : {UIMyClanPopup::NameId, UIClanInfoPopup::NameId})
            if (const auto open = UIMainController::Instance()->GetWindow<UIBaseWindow>(window))
                open->CloseWindow();
        Settle();
    }
}

// Opening a clan's details from a ranking row over the map takes the town's buttons away. They
// must come back however the details are closed, or the player could not start a level.
TEST_F(ClanScreensTest, TheTownsButtonsComeBackWhenAClansDetailsCloseOverTheMap)
{
    const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>("GameUI");
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    const auto row = Instantiate(LoadTemplate<UIGlobalRankClanItem>("windows/ranking/parts#ClanRow"))
                         ->GetComponent<UIGlobalRankClanItem>();
    row->UpdateClanListItemUI(ClanInfoS{.clantag = ClanTag, .name = "Otters"}, 0, false);
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array()}}));
    const Ref<SceneObject> play = town->Owner()->FindDescendant("LevelButton");
    // A frame is drawn before the question, so that it is answered for the current layout and not
    // for the one before the last change.
    const auto playable = [&] {
        Frame::Draw();
        return gametool::IsTouchable(play);
    };
    ASSERT_TRUE(playable());
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        row->OnButtonClick();
        Settle();
        RunSeconds(1);
        ASSERT_TRUE(info->IsWindowCompletelyOpen());
        EXPECT_FALSE(playable());
        byBackKey ? info->TryCloseWindowByEscapeButton() : info->CloseWindow();
        RunSeconds(1);
        EXPECT_TRUE(playable()) << "the town's buttons stay out of the screen";
    }
}

// Two counts come from one member list: all entries against the limit of fifty, and those online
// against the same limit.
TEST_F(ClanScreensTest, TheMembersCountAgainstFiftyAndOnlyPlayersOnlineCountOnline)
{
    JoinClan();
    std::vector<Json> members;
    // The online value runs through -1, 0 and 1. It is 1 where i % 3 is 2, that is for 2, 5, up to
    // 47, which makes 16 of the 50 members. Counting everything that is not zero would give 33
    // instead.
    for (int i = 0; i < 50; ++i)
        members.push_back(Json::Object({{"usertag", "BOT" + std::to_string(100000 + i)}, {"online", i % 3 - 1}}));
    Answer("social.requestclaninfo", Json::Object({{"clantag", ClanTag}, {"name", "Otters"}, {"foundertag", Me}}));
    Answer("social.requestclanmemberlist", Json::Object({{"arrfriendinfo", Json::Array(members)}}));
    Answer("social.requestclanchatmsg", Chat({}));
    const Ref<UIMyClanPopup> popup = Popup();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();
    const auto text = [&](const char* path) { return popup->Owner()->Find(path)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(text("Panel/Open/InClan/Chat/Head/Total/Label"), "50/50");
    EXPECT_EQ(text("Panel/Open/InClan/Chat/Head/Online"), Language::Get("clan.chatonline") + "16/50");
    // The clan's info in the controller takes its number of members from the list that came, as
    // the answer with the clan's data held none.
    EXPECT_EQ(social->MyClanInfoS->member, 50);
    EXPECT_TRUE(popup->Owner()->Find("Panel/Open/InClan/Chat/Head/Leave")->IsActiveSelf());

    // Below the clan level the screen is locked and asks nothing, clan or not.
    Progress().MaxMatch3Level = Game().GameSettings()->ClanOpenMatch3Level - 1;
    popup->CloseWindow();
    RunSeconds(1);
    const size_t asked = Sent("social.requestclaninfo").size();
    popup->SetData(ClanTag);
    popup->OpenWindow();
    Settle();
    // The closed and reopened screen must not ask for the clan again, although SetData() named
    // one: the level is checked before anything is sent.
    EXPECT_EQ(Sent("social.requestclaninfo").size(), asked);
    EXPECT_TRUE(popup->Owner()->Find("Panel/Locked")->IsActiveSelf());
}

// Refusal() gives an empty text when the player may join, otherwise the words to show. The clan
// asks for level 40, so 40 itself is enough and 39 is not, and the text names the level that is
// needed.
TEST_F(ClanScreensTest, AJoinIsRefusedForTheClansStatusOrWithTheLevelThatTheClanAsksFor)
{
    ClanInfoS clan;
    clan.requiredlevel = 40;
    struct Case {
        int status;
        int level;
        std::string refusal;
    };
    const Case cases[] = {
        {0, 40, ""},
        {0, 39, Format(Language::Get("clan.statuspasslevel"), 40)},
        {1, 50, Language::Get("clan.statusinviteonly")},
        {2, 50, Language::Get("clan.statusclose")},
        {3, 50, Language::Get("clan.statusfull")},
        {5, 50, "You can't join this clan"},
    };
    for (const Case& c : cases) {
        clan.status = c.status;
        EXPECT_EQ(ClanStatus::Refusal(clan, c.level), c.refusal) << c.status << " " << c.level;
    }
}

// A badge is stored as text with three numbers parted by "_". The first half checks how such a
// text is read, the second how the selector turns its choices back into one.
TEST_F(ClanScreensTest, BadgeTextsReadWithinTheSpriteListsAndTheSelectorReportsWhatItShows)
{
    struct Case {
        const char* text;
        ClanBadgeView::Parts parts;
    };
    // Each part that is absent, not a number or beyond its list becomes 1 by itself, so "3_4_5"
    // loses only its camp and reads 1, 4, 5. The empty text is different: it gives zeros, meaning
    // that no badge was chosen.
    const Case cases[] = {{"3_4_5", {1, 4, 5}},    {"2", {2, 1, 1}},     {"", {0, 0, 0}},
                          {"1_99_250", {1, 1, 1}}, {"x_y_z", {1, 1, 1}}, {"2_6_10", {2, 6, 10}}};
    for (const Case& c : cases) {
        const ClanBadgeView::Parts parts = ClanBadgeView::Read(c.text);
        EXPECT_EQ(std::tie(parts.camp, parts.background, parts.icon),
                  std::tie(c.parts.camp, c.parts.background, c.parts.icon))
            << c.text;
    }
    // There are three camp sprites, yet a camp of 3 was read as 1 above, so the valid camps are 1
    // and 2. The index 0 belongs to the list but not to the choices.
    EXPECT_EQ(social->ClanBadgeCampSprites.size(), 3u);

    const auto badges = UIMainController::Instance()->GetWindow<PopClanBadgeSelect>(PopClanBadgeSelect::NameId);
    std::vector<std::string> reported;
    badges->SetData("3_4_5");
    badges->OpenPopup(
        [&](PopupCallbackParameters result) { reported.push_back(std::any_cast<std::string>(result.CustomData)); },
        false);
    RunSeconds(1);
    // The icon strip dragged two entries on: the scroll handler picks the entry now under the marker.
    badges->OnClickFrontImage(6);
    // Position 6 counts from zero and stands for icon 7, two on from the 5 that was set. The
    // background was not touched and stays 4, the camp stays 1, and so the report must read
    // "1_4_7".
    badges->onBadgeFrontScrollChange();
    badges->OnClickCampImage(9); // past the end: the choice stays
    badges->onBadgeCampScrollChange();
    badges->OnAcceptButtonClick();
    EXPECT_EQ(reported, (std::vector<std::string>{"1_4_7"}));
    // Without a stored badge the selector picks a valid one to start from instead of showing the
    // zeros that Read() gives. The pick may differ from call to call, so it is repeated and
    // checked against its limits, not against one value.
    for (int round = 0; round < 20; ++round) {
        badges->SetData("");
        EXPECT_GE(badges->BackIndex(), 1);
        EXPECT_GE(badges->FrontIndex(), 1);
        EXPECT_GE(badges->CampIndex(), 1);
        EXPECT_LT(badges->CampIndex(), 3);
    }
}

} // namespace
