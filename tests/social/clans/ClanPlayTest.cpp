// The clan screens against the local server, played as a player does: join a recommended clan, leave it, found one.

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/Network.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "shop/bank/UIBankShopPopup.h"
#include "social/KelpSocialController.h"
#include "social/clans/TabRecommendedClan.h"
#include "social/clans/UIClanChatRequestLifeItem.h"
#include "social/clans/UIClanCreateModifyTab.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/clans/UISearchClanItem.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/AnswerWait.h"
#include "ui/windows/UIConstants.h"

#include <atomic>

#include "engine/ui/controls/InputField.h"

using namespace engine;

namespace {

class ClanPlayTest : public PlayerTest {
protected:
    // The members are initialized before this body runs, so the local server is already in use
    // when the wait for the connection begins. The tests start only once the own profile has
    // arrived, because the screens and checks take the player's clan from it.
    ClanPlayTest()
    {
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
        town = gametool::StageTownScreen();
        Progress().MaxMatch3Level = 30;
        social->TryGetMyProfile(true);
        EXPECT_TRUE(RunUntil([&] { return social->MyProfileInfo.has_value(); }, 10));
    }
    Ref<UIMyClanPopup> Popup() { return UIMainController::Instance()->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId); }
    // The profile, the clan record and the screen can change at different times, so all three must
    // agree before a join or a founding counts as finished. The record is tested before its tag is
    // read, which lets this run in any frame of a wait.
    bool ShowsClan(const std::string& tag)
    {
        const Ref<UIMyClanPopup> popup = Popup();
        return social->MyClanTag() == tag && social->MyClanInfoS && social->MyClanInfoS->clantag == tag &&
               popup->IsWindowCompletelyOpen() && popup->Owner()->Find("Panel/Open/InClan")->IsActiveSelf();
    }

    /// Opens the clan screen and joins the first clan that it recommends; empty if that does not come about.
    std::string JoinFirstRecommendedClan()
    {
        town->OnClickMyClan();
        const Ref<TabRecommendedClan> tab = Popup()->tabRecommendedClan;
        // The rows come with an answer of the server, so an open screen alone is not enough;
        // Child(0) below needs at least one.
        if (!RunUntil([&] { return tab->clanItemRootRecommended->ChildCount() > 0; }, 10))
            return "";
        RunSeconds(1);
        const Ref<UISearchClanItem> row = tab->clanItemRootRecommended->Child(0)->GetComponent<UISearchClanItem>();
        // Copied before the join, so the wait below looks for the clan that was tapped.
        const std::string tag = row->Clan()->clantag;
        row->JoinClan();
        // A join that is refused or garbled ends here after the time limit with an empty tag,
        // which the test of the garbled join relies on.
        if (!RunUntil([&] { return ShowsClan(tag); }, 15))
            return "";
        RunSeconds(2);
        return tag;
    }
    /// The lost-connection notice once it is open, or null if it does not open.
    Ref<UIBaseWindow> OpenNotice()
    {
        Ref<UIBaseWindow> notice;
        const bool open = RunUntil(
            [&] {
                // Asked for again on every pass, since the window may not exist yet; hence the
                // null check before it is used.
                notice = UIMainController::Instance()->GetWindow("LostConnection");
                return notice && notice->IsWindowCompletelyOpen();
            },
            15);
        // A window that was found but did not finish opening in time also gives null, so a caller
        // need only test the result.
        return open ? notice : nullptr;
    }

    // Members are made in this order and destroyed in reverse, so the server is there before the
    // social controller is fetched and outlasts the references below it.
    gametool::LocalServer server;
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<UIGameWindow> town;
};

TEST_F(ClanPlayTest, APlayerJoinsARecommendedClanAndLeavesItAgain)
{
    const std::string tag = JoinFirstRecommendedClan();
    ASSERT_FALSE(tag.empty());
    // More than one member means that the list holds others besides the player who just joined.
    EXPECT_GT(Popup()->totalClanMember, 1);
    EXPECT_TRUE(social->GetClanMemberInfoByUserTag(GameServer::Instance().GetUserTag()));

    // This only brings up the question; the leave goes out when the alert is accepted.
    Popup()->LeftClan();
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    ASSERT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyOpen(); }, 5));
    alert->OnAcceptButtonClick();
    // MyClanTag() is optional, and comparing it with "" fails while it has no value. The wait
    // therefore ends on a known absence of a clan, not on a profile that is missing.
    ASSERT_TRUE(RunUntil([&] { return social->MyClanTag() == "" && Popup()->IsWindowCompletelyOpen(); }, 15));
    EXPECT_FALSE(social->MyClanInfoS);
    EXPECT_TRUE(Popup()->Owner()->Find("Panel/Open/NoClan")->IsActiveSelf());
}

TEST_F(ClanPlayTest, ALeaveThatTheServerRefusesKeepsTheClanAndSaysSo)
{
    const std::string tag = JoinFirstRecommendedClan();
    ASSERT_FALSE(tag.empty());

    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    // The faults are switched on after the join because joining and leaving share one path, and a
    // fault set earlier would hit the join.
    for (const std::string fault : {"500", "down", "GameError"}) {
        SCOPED_TRACE(fault);
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"social.clanjoinleft", fault}}).Dump()).OrThrow();
        Popup()->LeftClan();
        ASSERT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyOpen(); }, 5));
        alert->OnAcceptButtonClick();
        const Ref<UIBaseWindow> notice = OpenNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(social->MyClanTag(), tag);
        EXPECT_TRUE(social->MyClanInfoS);
        notice->CloseWindow();
        // The notice must be fully closed before the next fault, or OpenNotice() would find the
        // old one and pass without a new one.
        ASSERT_TRUE(RunUntil([&] { return notice->IsWindowCompletelyClosed(); }, 5));
    }
}

TEST_F(ClanPlayTest, AnAskForLivesThatTheServerRefusesCanBeMadeAgainAtOnce)
{
    const std::string tag = JoinFirstRecommendedClan();
    ASSERT_FALSE(tag.empty());
    const Ref<SceneObject> chat = Popup()->Owner()->Find("Panel/Open/InClan/Chat/List/Viewport/Content");
    // Counts the chat lines that ask for lives in the player's own name. Lines of other kinds lack
    // the component, and one without a message adds 0; the comparison adds 1 when it holds.
    const auto ownRequests = [&] {
        int count = 0;
        for (const Ref<SceneObject>& line : chat->Children())
            if (const auto request = line->GetComponent<UIClanChatRequestLifeItem>())
                count += request->Message() && request->Message()->usertag == GameServer::Instance().GetUserTag();
        return count;
    };
    const Ref<SceneObject> countDown = Popup()->Owner()->Find("Panel/Open/InClan/Chat/Ask/CountDown");

    Files::Write(DataFolder() + "/switches.json", Json::Object({{"social.postclanchatmsg", "500"}}).Dump()).OrThrow();
    Popup()->OnClickButtonRequestLife(1);
    // Until the answer the wait sign shows that the ask went out.
    EXPECT_TRUE(AnswerWait::Shows());
    const Ref<UIBaseWindow> notice = OpenNotice();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(AnswerWait::Shows());
    // A refusal has to leave the stored mark, the countdown and the chat as they were before the
    // ask, so that the same button can send the next one at once.
    EXPECT_EQ(KeyValueStore::GetInt("lifeRequested"), 0);
    EXPECT_FALSE(countDown->IsActiveSelf());
    EXPECT_EQ(ownRequests(), 0);
    notice->CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return notice->IsWindowCompletelyClosed(); }, 5));

    // The switches are written as a whole, so an empty object lifts the fault and the second ask
    // meets a server that answers.
    Files::Write(DataFolder() + "/switches.json", "{}").OrThrow();
    Popup()->OnClickButtonRequestLife(1);
    EXPECT_TRUE(AnswerWait::Shows());
    ASSERT_TRUE(RunUntil([&] { return ownRequests() == 1; }, 15));
    EXPECT_FALSE(AnswerWait::Shows());
    EXPECT_EQ(KeyValueStore::GetInt("lifeRequested", -1), 1);
    EXPECT_TRUE(countDown->IsActiveSelf());
    // The notice of the first ask was closed above; that it stays closed shows that the second ask
    // brought no failure.
    EXPECT_FALSE(notice->IsWindowCompletelyOpen());
}

TEST_F(ClanPlayTest, WithTooFewCoinsTheBankOpensAndTheClanIsFoundedWhenItClosesWithEnough)
{
    // Spends the whole balance, so the price cannot be paid and the final sum starts from zero.
    Game().TrySpendCoins(Game().GetCoins());
    town->OnClickMyClan();
    ASSERT_TRUE(RunUntil([&] { return Popup()->IsWindowCompletelyOpen(); }, 5));
    Popup()->OnClickCreateClan();
    RunSeconds(1);
    const Ref<UIClanCreateModifyTab> form = Popup()->clanCreateModifyTab;
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Otter Club");
    form->OnClickCreateNewClan();
    const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
    ASSERT_TRUE(RunUntil([&] { return bank->IsWindowCompletelyOpen(); }, 10));
    // value_or folds a missing tag and an empty one together: either way no clan has been founded
    // yet.
    EXPECT_FALSE(social->MyClanTag().value_or("") != "");

    // The form is not touched again: closing the bank with enough coins has to carry the founding
    // on by itself.
    Game().AddCoins(500);
    bank->TryCloseWindowByEscapeButton();
    // The fallback "-" keeps the wait going while there is no tag, as no clan matches it.
    ASSERT_TRUE(RunUntil([&] { return ShowsClan(social->MyClanTag().value_or("-")); }, 15));
    EXPECT_EQ(social->MyClanInfoS->name, "Otter Club");
    EXPECT_EQ(social->MyClanInfoS->foundertag, GameServer::Instance().GetUserTag());
    // The balance was 0 before the 500 came in, so this also shows that the price was taken once.
    EXPECT_EQ(Game().GetCoins(), 500 - Game().GameSettings()->ClanCreatePrice);
    // The title shows no sign of the no-clan view any more.
    const Ref<SceneObject> title = Popup()->Owner()->Find("Panel/Ribbon");
    ASSERT_GT(title->ChildCount(), 1);
    EXPECT_FALSE(title->Child(1)->IsActiveSelf());
}

TEST_F(ClanPlayTest, AJoinOrALeaveShowsTheWaitSignUntilItsAnswerWithoutThePurchasesWindow)
{
    // The screens that ask close before the answer: a slow server left the town as it was for seconds, a silent one
    // for half a minute, as if the tap had not been taken.
    const auto purchaseWait =
        UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_WAIT_BACKGROUND);
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    // The order matters. The refused join leaves the player without a clan, so the slow one can
    // follow; the refused leave keeps that clan, so the slow leave still has one to quit.
    const struct {
        bool join;
        const char* fault;
        bool goesThrough;
    } cases[] = {{true, "500", false}, {true, "slow", true}, {false, "500", false}, {false, "slow", true}};
    // With little patience the frames move on without a slow answer, which makes the time in
    // between visible to the checks.
    Network::SetLoopbackPatience(0.5f);
    // Lives outside the loop because the leaving rounds compare with the clan that the slow join
    // got.
    std::string tag;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.join ? "join" : "leave", each.fault));
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"social.clanjoinleft", each.fault}}).Dump())
            .OrThrow();
        town->OnClickMyClan();
        ASSERT_TRUE(RunUntil([&] { return Popup()->IsWindowCompletelyOpen(); }, 10));
        if (each.join) {
            const Ref<TabRecommendedClan> tab = Popup()->tabRecommendedClan;
            ASSERT_TRUE(RunUntil([&] { return tab->clanItemRootRecommended->ChildCount() > 0; }, 10));
            RunSeconds(1);
            const auto row = tab->clanItemRootRecommended->Child(0)->GetComponent<UISearchClanItem>();
            tag = row->Clan()->clantag;
            row->JoinClan();
        } else {
            RunSeconds(1);
            Popup()->LeftClan();
            ASSERT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyOpen(); }, 5));
            alert->OnAcceptButtonClick();
        }
        // The answer can only come in a frame.
        EXPECT_TRUE(AnswerWait::Shows());
        EXPECT_FALSE(purchaseWait->IsWindowVisible()) << "the purchase's window tells the store that a player watches";
        if (each.goesThrough) {
            // The slow server answers after five seconds, which frames no longer wait for.
            RunSeconds(2);
            // Two of the five seconds have gone by, so a sign that went away after a fixed short
            // time would be caught here.
            EXPECT_TRUE(AnswerWait::Shows());
        }
        if (each.goesThrough && each.join) {
            // The server's delay runs on the real clock, so the wait is measured in real time and
            // not in frames.
            ASSERT_TRUE(RunInRealTimeUntil([&] { return ShowsClan(tag); }, 20));
        } else if (each.goesThrough) {
            ASSERT_TRUE(
                RunInRealTimeUntil([&] { return social->MyClanTag() == "" && Popup()->IsWindowCompletelyOpen(); }, 20));
        } else {
            const Ref<UIBaseWindow> notice = OpenNotice();
            ASSERT_TRUE(notice);
            // A refused join leaves no clan; a refused leave keeps the one from the second round.
            EXPECT_EQ(social->MyClanTag().value_or(""), each.join ? "" : tag);
            notice->CloseWindow();
        }
        EXPECT_FALSE(AnswerWait::Shows());
        EXPECT_FALSE(purchaseWait->IsWindowVisible());
        RunSeconds(1);
        // The next round opens the clan screen from the town, so one that is still up is closed
        // first.
        if (Popup()->IsWindowVisible())
            Popup()->CloseWindow();
        RunSeconds(1);
    }
}

TEST_F(ClanPlayTest, AFoundingThatWaitsForTheServerShowsTheSpinnerUntilItsAnswer)
{
    struct Case {
        const char* fault;
        bool founded;
    };
    // The refused founding comes first, since the one that goes through leaves the player in a
    // clan with nothing more to found.
    for (const Case& fault : {Case{"500", false}, Case{"slow", true}}) {
        SCOPED_TRACE(fault.fault);
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"social.clancreate", fault.fault}}).Dump())
            .OrThrow();
        // Added in each round, so the founding has its price whatever became of the coins of the
        // round before.
        Game().AddCoins(Game().GameSettings()->ClanCreatePrice);
        town->OnClickMyClan();
        ASSERT_TRUE(RunUntil([&] { return Popup()->IsWindowCompletelyOpen(); }, 5));
        Popup()->OnClickCreateClan();
        RunSeconds(1);
        const Ref<UIClanCreateModifyTab> form = Popup()->clanCreateModifyTab;
        const Ref<SceneObject> spinner = form->Owner()->Find("Wait");
        form->Owner()->Find("Name")->GetComponent<InputField>()->SetText(std::string("Mill ") + fault.fault);
        form->OnClickCreateNewClan();
        // The answer can only come in a frame.
        EXPECT_TRUE(spinner->IsActive());
        if (fault.founded) {
            // The slow answer comes after five real seconds, however few frames a loaded machine steps meanwhile.
            ASSERT_TRUE(RunInRealTimeUntil([&] { return ShowsClan(social->MyClanTag().value_or("-")); }, 15));
        } else {
            const Ref<UIBaseWindow> notice = OpenNotice();
            ASSERT_TRUE(notice);
            notice->CloseWindow();
        }
        // Reads the spinner's own state, so a form that is hidden by now cannot make a spinner
        // left on look switched off.
        EXPECT_FALSE(spinner->IsActiveSelf());
        Popup()->CloseWindow();
        RunSeconds(1);
    }
}

TEST_F(ClanPlayTest, AFoundingAnsweredWithARecordOfNoClanSaysSoAndGivesThePriceBack)
{
    // A garbled answer: the clan was not made, and its record has none of a clan's fields.
    LoopbackServer relay;
    // Answers the founding itself, so the real server never hears of it and no clan comes into
    // being; other requests are passed on. The status says "ok", so the game has to notice the
    // failure from the missing fields.
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        if (request.path == "/v2/social.clancreate")
            return LoopbackServer::Response{.body = R"({"status":"ok","data":{"nothing":1}})"};
        return LoopbackServer::Relay(request, server.Url());
    });
    // Only now does the game talk to the relay; the login and the first profile went straight to
    // the server.
    ConstantsNetwork::UseServer(relay.Url());
    const int price = Game().GameSettings()->ClanCreatePrice;
    Game().AddCoins(price);
    const int coins = Game().GetCoins();
    town->OnClickMyClan();
    ASSERT_TRUE(RunUntil([&] { return Popup()->IsWindowCompletelyOpen(); }, 5));
    Popup()->OnClickCreateClan();
    RunSeconds(1);
    const Ref<UIClanCreateModifyTab> form = Popup()->clanCreateModifyTab;
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Empty Mill");
    form->OnClickCreateNewClan();
    // The price is taken at the tap, before any answer can come.
    EXPECT_EQ(Game().GetCoins(), coins - price);
    ASSERT_TRUE(RunUntil([&] { return form->Owner()->Find("Lost")->IsActive(); }, 10)) << "no word of the failure";
    EXPECT_FALSE(social->MyClanInfoS) << "a clan without a tag was taken";
    // The refund may come later than the message on the form, so it has a longer wait of its own,
    // in real time.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return Game().GetCoins() == coins; }, 30)) << "the price was not given back";
    // A single request shows that the founding was not sent again, neither at the failure nor
    // while the refund was pending.
    EXPECT_EQ(relay.Requests("/v2/social.clancreate").size(), 1u);
}

TEST_F(ClanPlayTest, AJoinAnsweredWithAProfileInNoClanSaysSoAndKeepsTheOwnProfile)
{
    LoopbackServer relay;
    // The join is answered here and not passed on, so at the server the player stays without a
    // clan.
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        if (request.path == "/v2/social.clanjoinleft")
            return LoopbackServer::Response{.body = R"({"status":"ok","data":{"nothing":1}})"};
        return LoopbackServer::Relay(request, server.Url());
    });
    ConstantsNetwork::UseServer(relay.Url());
    const std::string own = social->MyProfileInfo->usertag;
    // Two empty tags would make the last comparison pass for nothing, so the own tag must hold
    // something first.
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(JoinFirstRecommendedClan(), "");
    // An empty result above could also mean that no clan was recommended. The one request proves
    // that the join was really sent and failed by its answer.
    EXPECT_EQ(relay.Requests("/v2/social.clanjoinleft").size(), 1u);
    EXPECT_TRUE(OpenNotice()) << "no word of the failure";
    ASSERT_TRUE(social->MyProfileInfo);
    EXPECT_EQ(social->MyProfileInfo->usertag, own) << "a profile of nobody became the player's own";
}

TEST_F(ClanPlayTest, ALeaveAnsweredWithAProfileOfNobodySaysSoAndKeepsTheOwnProfile)
{
    // The join comes before the relay, which would garble its answer too, as both use the same
    // path.
    const std::string tag = JoinFirstRecommendedClan();
    ASSERT_FALSE(tag.empty());
    LoopbackServer relay;
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        // Passed on first and changed afterwards: the server does carry out the leave, and only
        // the word of it is lost.
        LoopbackServer::Response answer = LoopbackServer::Relay(request, server.Url());
        if (request.path == "/v2/social.clanjoinleft")
            answer.body = R"({"status":"ok","data":{"nothing":1}})";
        return answer;
    });
    ConstantsNetwork::UseServer(relay.Url());
    const std::string own = social->MyProfileInfo->usertag;
    Popup()->LeftClan();
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    ASSERT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyOpen(); }, 5));
    alert->OnAcceptButtonClick();
    EXPECT_TRUE(OpenNotice()) << "no word of the failure";
    EXPECT_EQ(relay.Requests("/v2/social.clanjoinleft").size(), 1u);
    ASSERT_TRUE(social->MyProfileInfo);
    EXPECT_EQ(social->MyProfileInfo->usertag, own) << "a profile of nobody became the player's own";
}

TEST_F(ClanPlayTest, AFoundingThatWentThroughKeepsItsPriceWhileGarbledAnswersTellNothing)
{
    // The server makes the clan, but its answer and the profiles asked after it come back garbled for a while.
    std::atomic<bool> garbled = true;
    LoopbackServer relay;
    // The handler may run on another thread than the test, which clears the flag later; that is
    // why the flag is atomic. The answer to the founding is garbled throughout, the profile only
    // while the flag is set.
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        LoopbackServer::Response answer = LoopbackServer::Relay(request, server.Url());
        if (request.path == "/v2/social.clancreate" || (garbled && request.path == "/v2/social.requestuserprofile"))
            answer.body = R"({"status":"ok","data":{"nothing":1}})";
        return answer;
    });
    ConstantsNetwork::UseServer(relay.Url());
    const int price = Game().GameSettings()->ClanCreatePrice;
    Game().AddCoins(price);
    const int coins = Game().GetCoins();
    // Empty if there is no profile at this moment, so the line does not depend on one being there.
    const std::string player = social->MyProfileInfo ? social->MyProfileInfo->usertag : "";
    town->OnClickMyClan();
    ASSERT_TRUE(RunUntil([&] { return Popup()->IsWindowCompletelyOpen(); }, 5));
    Popup()->OnClickCreateClan();
    RunSeconds(1);
    const Ref<UIClanCreateModifyTab> form = Popup()->clanCreateModifyTab;
    form->Owner()->Find("Name")->GetComponent<InputField>()->SetText("Busy Mill");
    form->OnClickCreateNewClan();
    ASSERT_TRUE(RunUntil([&] { return form->Owner()->Find("Lost")->IsActive(); }, 10)) << "no word of the failure";
    const auto profileAsks = [&] { return relay.Requests("/v2/social.requestuserprofile").size(); };
    const std::size_t before = profileAsks();
    // Two more requests show that the game had at least one garbled profile and asked again,
    // instead of deciding by it.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return profileAsks() >= before + 2; }, 40)) << "the profile was not asked";
    RunSeconds(1);
    // Nothing has told the game yet whether the clan exists, so the price must stay spent; giving
    // it back now would make the clan free.
    EXPECT_EQ(Game().GetCoins(), coins - price) << "a profile of nobody gave the price back for a clan made";
    if (social->MyProfileInfo)
        EXPECT_EQ(social->MyProfileInfo->usertag, player) << "a profile of nobody was taken as the player's";
    // From here the true profile gets through. The test asks for nothing itself: the game's own
    // repeated requests must bring in the clan's tag.
    garbled = false;
    ASSERT_TRUE(
        RunInRealTimeUntil([&] { return social->MyProfileInfo && !social->MyProfileInfo->clantag.empty(); }, 40));
    RunSeconds(1);
    // The profile now names the clan, which settles the question: the price stays paid, and paid
    // once.
    EXPECT_EQ(Game().GetCoins(), coins - price);
}

} // namespace
