/*
 * Follows a letter from the waiting queue to the player's balance, and checks the lives popups
 * that share the town screen. MailManager holds the keys of waiting letters, Mails turns a key
 * into a letter, and UIMailPopup shows the letter through a view that fits its kind. The town's
 * mail button joins these steps: it takes keys from the front of the queue until one names a known
 * letter, then opens that letter. The window tests drive real time with Play, so their waits are
 * matched to the animations. The last tests lower the hearts and buy them back, with or without
 * enough coins.
 */
#include "social/mail/Mails.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "cutscenes/actions/ActionMails.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/BoosterType.h"
#include "player/ProgressData.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "player/save/SaveUserData.h"
#include "social/inbox/UINotificationsPanel.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "social/mail/MailInfo.h"
#include "social/mail/MailManager.h"
#include "social/mail/UIMailObject.h"
#include "social/mail/UIMailPopup.h"
#include "support/PlayerTest.h"
#include "support/WindowTest.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIConstants.h"

using namespace engine;
using gametool::Play;

namespace {

class MailManagerTest : public PlayerTest {
protected:
    static MailManager& Letters() { return *MailManager::Instance(); }
};

// A key may wait more than once, and a removal takes only its first entry: A, B, A, C becomes B,
// A, C and then A, C. Removing a key that is not there changes nothing and raises no event, hence
// 2 removals for 3 calls.
TEST_F(MailManagerTest, KeysWaitInOrderAndLeaveOneAtATime)
{
    int added = 0, removed = 0;
    Letters().OnAddMail.Add([&] { ++added; });
    Letters().OnRemoveMail.Add([&] { ++removed; });
    for (const char* key : {"A", "B", "A", "C"})
        Letters().AddMail(key);
    Letters().RemoveMail("A");
    Letters().RemoveMail("Nobody");
    Letters().RemoveMail("B");
    EXPECT_EQ(Letters().mails, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(added, 4);
    EXPECT_EQ(removed, 2);
}

TEST_F(MailManagerTest, ACutscenesLetterStillWaitsAfterARestart)
{
    ActionAddMailNode action;
    action.mailName = "BakerThanks";
    action.AddMail();
    Storage().SaveAll();
    // The list in memory is emptied after the save, so what is there after the restart can only
    // have come from the saved data.
    Letters().mails.clear();
    Restart();
    EXPECT_EQ(Letters().mails, std::vector<std::string>{"BakerThanks"});

    // A save written without the manager keeps the list it had.
    DestroyImmediately(Letters().Owner());
    Storage().Data().mailData.Update();
    EXPECT_EQ(Storage().Data().mailData.mails, std::vector<std::string>{"BakerThanks"});
}

// The first GetMail builds the lookup from the list as it stands, and later calls do not look at
// the list again. Letters must therefore all be in place before anyone asks for one; C, added
// afterwards, is not found.
TEST(MailsTest, TheFirstLookupFilesTheLettersForGood)
{
    Mails mails;
    const auto letter = [](const std::string& key) {
        auto mail = std::make_shared<MailWithText>();
        mail->key = key;
        return mail;
    };
    mails.mails = {letter("A"), letter("B")};
    EXPECT_EQ(mails.GetMail("B"), mails.mails[1]);
    EXPECT_EQ(mails.GetMail("Z"), nullptr);
    mails.mails.push_back(letter("C"));
    EXPECT_EQ(mails.GetMail("C"), nullptr);
}

// A key with no letter behind it would be dropped from the queue without a word to the player, so
// the keys in use are checked here together with the prefab and the sender's picture that each
// letter needs.
TEST(MailsTest, EveryKeyThatTheGameHandsOutNamesALetterWithAView)
{
    const auto mails = ResourceManager::GetAllMails();
    ASSERT_TRUE(mails);
    for (const char* key : {"UpdateApp", "BakerThanks"}) {
        SCOPED_TRACE(key);
        const auto mail = mails->GetMail(key);
        ASSERT_TRUE(mail);
        EXPECT_TRUE(mail->GetPrefab());
        EXPECT_TRUE(LoadMailPicture(mail->senderIconPath, mail->senderExtension, mail->senderIconBundle));
    }
}

// Builds the town in the constructor because its panel holds the mail button and its currency
// counter is where the coins arrive.
class MailPopupTest : public WindowTest {
protected:
    MailPopupTest() : town(gametool::StageTownScreen()) {}

    Ref<UIMailPopup> Popup() { return manager->GetWindow<UIMailPopup>(UIConstants::POPUP_MAIL); }
    static GameController& Game() { return *GameController::Instance(); }

    Ref<UIGameWindow> town;
};

TEST_F(MailPopupTest, ALetterWithGiftsPaysThemOnceAndOnlyItsButtonClosesIt)
{
    const int coins = Game().GetCoins();
    const int spoons = Game().GetBoosterCount(BoosterType::WoodenSpoon);
    // An old build number is planted first, so the last check proves that taking the letter's
    // gifts wrote the current one.
    GameController::GetProgress().LastSaveBuildNumber = 1;
    const auto popup = Popup();
    popup->origin = ResourceManager::GetAllMails()->GetMail("UpdateApp");
    popup->OpenWindow();
    Play("wait 1\nkey escape\nwait 1");
    ASSERT_TRUE(popup->IsWindowVisible());
    ASSERT_TRUE(dynamic_cast<UIMailWithRewards*>(popup->source.Get()));
    // The view is kept in a local so that both clicks reach the same object. They come with no
    // frame between them, and only the first may pay.
    const auto view = popup->source;
    view->OnActionButtonClick();
    view->OnActionButtonClick();
    EXPECT_EQ(Game().GetCoins(), coins + 100);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::WoodenSpoon), spoons + 1);
    // The counter starts from the old balance and counts up while the coins fly.
    Play("wait 4");
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_EQ(Game().GetCoins(), coins + 100);
    EXPECT_EQ(GameController::GetProgress().LastSaveBuildNumber,
              ResourceManager::GetGeneralSettings()->GetBuildNumber());
}

TEST_F(MailPopupTest, TheFirstCoinsFlyIntoTheCounterAfterASecondWhileTheGiftCountsDown)
{
    const int coins = Game().GetCoins();
    const auto popup = Popup();
    popup->origin = ResourceManager::GetAllMails()->GetMail("UpdateApp");
    popup->OpenWindow();
    Play("wait 1");
    const auto view = dynamic_cast<UIMailWithRewards*>(popup->source.Get());
    ASSERT_TRUE(view && !view->listBaseGift.empty());
    // The texts are picked up before the click, while the view and its gifts are known to be
    // there.
    const Ref<Text> amount = view->listBaseGift[0]->TMPText;
    const Ref<Text> counter = town->currencyController->GetCurrencyItem(SoftCurrencyType::Coins)->text;
    ASSERT_TRUE(amount && counter);
    view->OnActionButtonClick();
    // Just short of the one-second delay: the counter still shows the old balance and the window
    // has to stay open for the flight.
    Play("wait 0.9");
    EXPECT_EQ(counter->GetText(), NumberTexts::Amount(coins));
    EXPECT_TRUE(popup->IsWindowVisible());
    // A hundred coins fly as ten icons, so the counting takes one second.
    Play("wait 1.2");
    // By now 0.9 + 1.2 = 2.1 seconds have passed, enough for one second of delay and one of
    // counting. The gift's own amount has run down to x0 meanwhile.
    EXPECT_EQ(counter->GetText(), NumberTexts::Amount(coins + 100));
    EXPECT_EQ(amount->GetText(), "x0");
}

TEST_F(MailPopupTest, ALetterWhoseFirstGiftDoesNotFlyClosesAtOnceAndPaysOnce)
{
    const auto mail = std::dynamic_pointer_cast<MailWithRewards>(ResourceManager::GetAllMails()->GetMail("UpdateApp"));
    ASSERT_TRUE(mail);
    // Reversing the gift list puts the wooden spoon ahead of the coins. It changes the loaded
    // letter itself, which is the one that the button opens below. With no coins in first place
    // there is no flight to wait for, so the popup closes within the second.
    std::ranges::reverse(std::dynamic_pointer_cast<GiftsPack>(mail->giftsPack)->giftList);
    const int coins = Game().GetCoins();
    const int spoons = Game().GetBoosterCount(BoosterType::WoodenSpoon);
    const auto letters = MailManager::CreateInstance(true);
    letters->AddMail("UpdateApp");
    const auto button = town->notificationsPanel->mailNotificationElement;
    button->OnGetMailButton();
    Play("wait 1");
    ASSERT_TRUE(Popup()->IsWindowVisible());
    Popup()->source->OnActionButtonClick();
    Play("wait 1");
    EXPECT_FALSE(Popup()->IsWindowVisible());
    EXPECT_EQ(Game().GetCoins(), coins + 100);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::WoodenSpoon), spoons + 1);
    EXPECT_TRUE(letters->mails.empty());

    // The letter left the queue when it was opened, so another press finds nothing to open and
    // pays nothing.
    button->OnGetMailButton();
    Play("wait 1");
    EXPECT_FALSE(Popup()->IsWindowVisible());
    EXPECT_EQ(Game().GetCoins(), coins + 100);
}

TEST_F(MailPopupTest, TheMailButtonOpensTheFirstWaitingLetterAndLeavesTheNext)
{
    const auto button = town->notificationsPanel->mailNotificationElement;
    ASSERT_TRUE(button);
    // Pressed before a letter waits, the button must do nothing.
    button->OnGetMailButton();
    EXPECT_FALSE(Popup()->IsWindowVisible());

    const auto letters = MailManager::CreateInstance(true);
    letters->AddMail("BakerThanks");
    letters->AddMail("UpdateApp");
    button->OnGetMailButton();
    Play("wait 1");
    ASSERT_TRUE(Popup()->IsWindowVisible());
    EXPECT_EQ(Popup()->origin->key, "BakerThanks");
    // Opening takes a letter out of the queue at once, before the player has closed it, and leaves
    // the one behind it waiting.
    EXPECT_EQ(letters->mails, std::vector<std::string>{"UpdateApp"});
    const auto text = dynamic_cast<UIMailWithText*>(Popup()->source.Get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->letterText->GetText(), "Dear friend,");
    // A letter without gifts goes with the back key.
    Play("key escape\nwait 1");
    EXPECT_FALSE(Popup()->IsWindowVisible());
}

// One press goes past the unknown key to the next letter and removes both from the queue. If the
// unknown key stayed at the front, it would block every letter behind it.
TEST_F(MailPopupTest, AWaitingLetterThatTheGameNoLongerHasLeavesTheQueueAndTheNextOpens)
{
    const auto letters = MailManager::CreateInstance(true);
    letters->AddMail("NoSuchLetter");
    letters->AddMail("BakerThanks");
    town->notificationsPanel->mailNotificationElement->OnGetMailButton();
    Play("wait 1");
    ASSERT_TRUE(Popup()->IsWindowVisible());
    // A popup can be visible without a letter in it, so the view is checked as well.
    ASSERT_TRUE(Popup()->source);
    EXPECT_EQ(Popup()->origin->key, "BakerThanks");
    EXPECT_TRUE(letters->mails.empty());
    Play("key escape\nwait 1");

    // Nothing known waits: no empty letter opens.
    letters->AddMail("NoSuchLetter");
    town->notificationsPanel->mailNotificationElement->OnGetMailButton();
    Play("wait 1");
    EXPECT_FALSE(Popup()->IsWindowVisible());
    EXPECT_TRUE(letters->mails.empty());
}

TEST_F(MailPopupTest, TheHeartsBadgesShowTheCountAndHideTheCornerAtNone)
{
    const auto panel = town->notificationsPanel;
    for (const int count : {3, 0}) {
        // The list is made of count null pointers, so the panel may use only its size here. For 0
        // the text is still written while the corner is hidden.
        panel->OnGotMailsRequests(false, std::vector<std::shared_ptr<RequestInfo>>(count));
        EXPECT_EQ(panel->heartsNotificationElement->heartsMessagesTextElement->GetText(), NumberTexts::Amount(count));
        EXPECT_EQ(panel->heartsNotificationElement->cornerNotiObj->IsActiveSelf(), count > 0);
    }
}

// Whole days are left out of the hours: 26 hours give 02:00:00. Below one hour the hours
// disappear, so 59 minutes read 59:00, while 3600 + 61 seconds read 01:01:01.
TEST(LivesPopupTest, InfiniteLivesShowHoursOnlyWhenThereAreAny)
{
    const std::pair<int, std::string> cases[] = {
        {26 * 3600, "02:00:00"}, {59 * 60, "59:00"}, {3600 + 61, "01:01:01"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UILivesPopup::GetTimeFormat(seconds), text) << seconds;
}

TEST_F(MailPopupTest, TheLivesPopupFollowsAnInfinitePeriodThatBeginsWhileItIsOpen)
{
    const auto popup = manager->GetWindow<UILivesPopup>(UIConstants::POPUP_LIVES);
    popup->OpenPopup(Recorder(), false);
    Play("wait 1");
    EXPECT_EQ(popup->mainText->GetText(), Language::Get("Hearts.TextFull", "Facebook"));
    EXPECT_EQ(popup->windowTitleText->GetText(), Language::Get("Hearts.Title", "Facebook"));
    EXPECT_TRUE(popup->heartsCountTextElement->IsActiveSelf());
    EXPECT_FALSE(popup->infinityTimePanel->IsActiveSelf());
    ASSERT_TRUE(popup->heartPS->IsActive());
    const auto hearts = popup->heartPS->GetComponent<ParticleSystem>();
    ASSERT_TRUE(hearts);
    EXPECT_TRUE(hearts->IsPlaying());

    // No frame runs between this call and the checks, so the open popup has to switch its title,
    // icon and timer as soon as the period begins. Two hours are 7200 seconds, shown as 02:00:00.
    Game().UseInfinityLives(2 * 3600);
    EXPECT_EQ(popup->windowTitleText->GetText(), Language::Get("Hearts.InfinityTitle", "Facebook"));
    EXPECT_FALSE(popup->mainText->Owner()->IsActiveSelf());
    EXPECT_FALSE(popup->heartsCountTextElement->IsActiveSelf());
    EXPECT_TRUE(popup->infinityIcon->IsActiveSelf());
    EXPECT_TRUE(popup->infinityTimePanel->IsActiveSelf());
    EXPECT_EQ(popup->infinityTimerText->GetText(), "02:00:00");
    Play("wait 3.5");
    EXPECT_NE(popup->infinityTimerText->GetText(), "02:00:00");
    // Comparing with the popup's own function avoids a fixed text, which would depend on exactly
    // how long the wait took.
    EXPECT_EQ(popup->infinityTimerText->GetText(), UILivesPopup::GetInfinityLivesTimeLeftString());

    popup->CloseWindow();
    Play("wait 1");
    EXPECT_FALSE(popup->heartPS->IsActiveSelf());
    // Closing without using a button of the popup reports None, and reports it once.
    EXPECT_EQ(reports, std::vector<PopupCallbackType>{PopupCallbackType::None});
}

} // namespace

namespace {

class MoreLivesTest : public MailPopupTest {
protected:
    // Hides the Popup of the base class, so the tests below get the lives popup under the same
    // name.
    Ref<UIMoreLivesPopUp> Popup() { return manager->GetWindow<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES); }
    void OpenWithLives(int lives)
    {
        // Lives are only ever lowered here. A call with 5 after a refill removes none and opens
        // the popup with full lives.
        while (Game().GetHearts() > lives)
            Game().RemoveOneHeart();
        Popup()->OpenPopup(Recorder(), false);
        Play("wait 1");
    }
};

// One payment of oneHeartPrice takes the player from 2 lives to 5, whatever the number missing.
// With 5 lives already there, the same button takes no coins but still closes the popup and
// reports Accepted, which makes two such reports in all.
TEST_F(MoreLivesTest, OnePriceRefillsAllLivesAndFullLivesCostNothing)
{
    const int price = Game().GameSettings()->oneHeartPrice;
    const int coins = Game().GetCoins();
    OpenWithLives(2);
    EXPECT_EQ(Popup()->_coinsText->GetText(), "x" + NumberTexts::Amount(price));
    EXPECT_TRUE(Popup()->_timerText->Owner()->IsActiveSelf());
    Popup()->OnClickBuyMoreLivesButton();
    EXPECT_EQ(Game().GetCoins(), coins - price);
    EXPECT_EQ(Game().GetHearts(), 5);

    // Lives that filled up while the popup was open are not sold again.
    OpenWithLives(5);
    EXPECT_FALSE(Popup()->_timerText->Owner()->IsActiveSelf());
    Popup()->OnClickBuyMoreLivesButton();
    EXPECT_EQ(Game().GetCoins(), coins - price);
    Play("wait 1");
    EXPECT_FALSE(Popup()->IsWindowVisible());
    EXPECT_EQ(reports, (std::vector{PopupCallbackType::Accepted, PopupCallbackType::Accepted}));
}

TEST_F(MoreLivesTest, TooFewCoinsLeadToTheBankAndBackToThePopup)
{
    // Spends all but 10 coins, which is less than the price, so the amount is drawn in red and the
    // button leads to the bank.
    ASSERT_TRUE(Game().TrySpendCoins(Game().GetCoins() - 10));
    OpenWithLives(1);
    EXPECT_EQ(Popup()->_coinsText->color, Popup()->redCoinColor);
    Popup()->OnClickBuyMoreLivesButton();
    Play("wait 1");
    EXPECT_EQ(Game().GetCoins(), 10);
    EXPECT_EQ(Game().GetHearts(), 1);
    // While the bank is open only the popup's base is hidden. The popup itself is not closed,
    // which is why it can return with its state when the bank closes, even though nothing was
    // bought.
    EXPECT_FALSE(Popup()->window_base->IsActiveSelf());
    const auto bank = manager->GetWindow<UIPopupWindow>("BankShopPopup");
    ASSERT_TRUE(bank && bank->IsWindowVisible());
    bank->CloseWindow();
    Play("wait 1");
    EXPECT_TRUE(Popup()->window_base->IsActiveSelf());
    EXPECT_TRUE(Popup()->IsWindowVisible());
}

} // namespace
