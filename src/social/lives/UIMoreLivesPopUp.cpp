/*
 * Runs two popups about lives. The first sells a refill for coins, sends the player to the bank
 * when coins are short and takes lives from the clan's mail; it follows the heart count while
 * open, and the mailbox once `CheckLivesInMailFromTryLevelAgainWindow` is called. The second shows
 * full or infinite lives and redraws when that state flips. Both drop their subscriptions in
 * `CloseWindow`, so a way out has to pass through it.
 */
#include "social/lives/UIMoreLivesPopUp.h"

#include "analytics/AnalyticsController.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/transport/BaseServerResponce.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/bank/UIBankShopPopup.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/inbox/UINotificationsPanel.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <optional>

using namespace engine;

ENGINE_TYPE(UIMoreLivesPopUp, UIPopupWindow);
ENGINE_TYPE(UILivesPopup, UIPopupWindow);

namespace {

constexpr int FullLives = 5;
constexpr int MostMailLives = 5;

// Null without a main controller, so each caller tests the result before using it.
Ref<UIGameWindow> TownScreen()
{
    const auto controller = UIMainController::Instance();
    return controller ? controller->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI) : nullptr;
}

} // namespace

void UIMoreLivesPopUp::Describe(TypeBuilder<UIMoreLivesPopUp>& type)
{
    ENGINE_REQUIRED(type, window_base, _timerDescriptionText, _timerText, _timerUpdater, _coinsText,
                    heartsCountTextElement, yellowUseFreeLivesButton, blueFreeLivesButton);
    ENGINE_FIELDS(type, HeartsNotiOnFreeButton, HeartsNotiOnUseButton);
    type.Method("OnClickUseFreeLivesButton", &UIMoreLivesPopUp::OnClickUseFreeLivesButton);
    type.Method("OnClickFreeLivesButton", &UIMoreLivesPopUp::OnClickFreeLivesButton);
    type.Method("OnClickBuyMoreLivesButton", &UIMoreLivesPopUp::OnClickBuyMoreLivesButton);
    type.Method("GotoShopButtonAction", &UIMoreLivesPopUp::GotoShopButtonAction);
    type.Method("CloseByButton", &UIMoreLivesPopUp::CloseByButton);
}

void UIMoreLivesPopUp::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    if (const Ref<UIGameWindow> town = TownScreen()) {
        notificationsPanel = town->notificationsPanel;
        town->HideHUD(true);
    }
    // Reads `_heartPrice` from the settings, so it must come before the colour test below, which
    // would otherwise compare the coins with 0 or an old price.
    UpdateCoinText();
    _coinsText->color = GameController::Instance()->GetCoins() < _heartPrice ? redCoinColor : Color::White();
    GameController::Instance()->HeartsChanged.Add(this, &UIMoreLivesPopUp::OnHeartsChanged);
    // The event tells only of later changes, so the first state is drawn by hand; the handler
    // ignores its argument and reads the game itself.
    OnHeartsChanged({});
}

void UIMoreLivesPopUp::OnHeartsChanged(const ValueChangedArgs<int>& /*args*/)
{
    const Ref<GameController> game = GameController::Instance();
    if (game->IsHeartsLimitReached()) {
        _timerUpdater->StopUpdater();
        _timerText->Owner()->SetActive(false);
        _timerDescriptionText->SetActive(false);
    } else {
        _timerText->Owner()->SetActive(true);
        _timerDescriptionText->SetActive(true);
        const Ref<Text> timer = _timerText;
        // Set at once, so that no old time shows before the updater's first call. The closure
        // holds the text, not the popup.
        timer->SetText(GetHeartRecoveryTimeLeftString());
        _timerUpdater->StartUpdater([timer] { timer->SetText(GetHeartRecoveryTimeLeftString()); }, 0);
    }
    UpdateCoinText();
    heartsCountTextElement->SetNumber(game->GetHearts());
}

void UIMoreLivesPopUp::UpdateCoinText()
{
    _heartPrice = GameController::Instance()->GameSettings()->oneHeartPrice;
    _coinsText->SetText("x" + NumberTexts::Amount(_heartPrice));
}

std::string UIMoreLivesPopUp::GetHeartRecoveryTimeLeftString()
{
    const TimeSpan left = TimeSpan::FromSeconds(GameController::Instance()->GetHeartRecoveryTimeLeft());
    // With 1805 seconds left this gives "00:30:05".
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

void UIMoreLivesPopUp::OnClickBuyMoreLivesButton()
{
    const Ref<GameController> game = GameController::Instance();
    // The price is for the whole refill, not for each life: at 2 hearts 3 are added, at 4 only 1,
    // and `_heartPrice` is spent once either way.
    const int missing = FullLives - game->GetHearts();
    // Lives that filled up while the popup was open are not sold again.
    if (missing <= 0) {
        // The opener still hears Accepted, since the lives it wanted are there.
        Report({PopupCallbackType::Accepted});
        CloseWindow();
        return;
    }
    bool paid = false;
    {
        // The coins go and the lives come in one save: a game ended between the two would keep the price and lose
        // the lives.
        std::optional<HeldSaves> held;
        if (StorageController::HasInstance())
            held.emplace(*StorageController::Instance());
        paid = game->TrySpendCoins(_heartPrice);
        if (paid)
            game->RefillHearts(missing, true);
    }
    // By here `held` has gone out of scope, so neither the shop nor the final save below runs
    // while saves are held back.
    if (!paid) {
        GotoShopButtonAction();
        return;
    }
    AnalyticsController::TrackCoinsSpent(_heartPrice, {"GetMoreHearts", "location"});
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
    Report({PopupCallbackType::Accepted});
    CloseWindow();
}

void UIMoreLivesPopUp::GotoShopButtonAction()
{
    const auto bank =
        UIMainController::Instance()->GetWindowSearchBundle<UIBankShopPopup>(UIBankShopPopup::NameId, AskedBy::Player);
    if (!bank)
        return;
    // The popup is not closed, only its base is hidden, so `_callback` is kept and the opener is
    // still waiting when the bank closes and the popup is shown again.
    window_base->SetActive(false);
    bank->OpenPopup("lives", "get_more_lives", [self = Ref(this)](const PopupCallbackParameters&) {
        if (!self)
            return;
        self->window_base->SetActive(true);
        self->OpenPopup(self->_callback, false);
    });
}

void UIMoreLivesPopUp::OnClickUseFreeLivesButton()
{
    ProcessAtMostFiveLivesInMailbox();
}

void UIMoreLivesPopUp::ProcessAtMostFiveLivesInMailbox()
{
    // The cap is on what is taken, not on what is looked at: of 8 entries with 6 from the clan,
    // the first five of those 6 are taken; of 3 entries with 2 from the clan, both are.
    const size_t cap = std::min<size_t>(MostMailLives, MailLists.size());
    std::vector<std::shared_ptr<RequestInfo>> taken;
    for (const auto& entry : MailLists) {
        if (taken.size() >= cap)
            break;
        if (entry->Type == RequestInfo::RequestType::ClanSendToMe)
            taken.push_back(entry);
    }
    if (taken.empty())
        return;
    // Each life is taken with a claim of its own that the game saves first, so that an answer lost or late after the
    // game gave up is asked for again and paid once, as the inbox does. The mailbox pays each before it answers.
    struct Round {
        // Set to the full number before the first request goes out, so an answer that comes during
        // the loop cannot bring it to 0 early.
        size_t waiting;
        bool paid = false;
    };
    const auto round = std::make_shared<Round>(Round{taken.size()});
    for (const auto& entry : taken)
        MessagesManager::Instance()->AcceptMailAttachment(entry,
                                                          [self = Ref(this), round](const BaseServerResponce& answer) {
                                                              if (answer.IsOk())
                                                                  round->paid = true;
                                                              // Only the last answer closes the popup, and only if
                                                              // at least one life was paid: after ok, failed, ok
                                                              // the third answer closes it; after three failures
                                                              // it stays open.
                                                              if (--round->waiting == 0 && round->paid && self)
                                                                  self->CloseWindow();
                                                          });
}

void UIMoreLivesPopUp::OnClickFreeLivesButton()
{
    CloseWindow();
    if (const auto inbox = UIMainController::Instance()->GetWindow<UIPopupWindow>(UIConstants::POPUP_REQUESTS))
        inbox->OpenPopup();
}

void UIMoreLivesPopUp::CloseByButton()
{
    // An opener with a callback decides what comes next, so it is told Denied and no task window
    // is opened here.
    if (_callback) {
        Report({PopupCallbackType::Denied});
        CloseWindow();
        return;
    }
    // Closed first: the task window opens only over the town screen alone, and this popup would still count.
    CloseWindow();
    const Ref<GameController> game = GameController::Instance();
    if (game->GetHearts() > 0 || game->IsInfiniteLives())
        game->TryOpenMatch3TaskWindow();
}

void UIMoreLivesPopUp::CloseWindow()
{
    const Ref<MessagesManager> mailbox = MessagesManager::Instance();
    // Taken off before the receiver starts, so that the fresh list does not change the buttons of
    // a popup that is closing.
    mailbox->OnMailsRequestsReady.Remove(this, &UIMoreLivesPopUp::OnGotMailsRequestsFromTryLevelAgainWindow);
    mailbox->StartMailsMessagesReceiver();
    UIPopupWindow::CloseWindow();
    if (GameController::HasInstance())
        GameController::Instance()->HeartsChanged.RemoveAll(this);
    if (showMapSceneBottomHud)
        if (const Ref<UIGameWindow> town = TownScreen())
            town->ShowHUD(false);
    // Back to the default, so that the next closing shows the HUD unless
    // `CheckLivesInMailFromTryLevelAgainWindow` turns it off again.
    showMapSceneBottomHud = true;
}

void UIMoreLivesPopUp::SwitchButtonFromMapScene()
{
    showMapSceneBottomHud = true;
    yellowUseFreeLivesButton->SetActive(false);
    blueFreeLivesButton->SetActive(true);
}

void UIMoreLivesPopUp::CheckLivesInMailFromTryLevelAgainWindow()
{
    showMapSceneBottomHud = false;
    const Ref<MessagesManager> mailbox = MessagesManager::Instance();
    // Subscribed first, so that the answer can't arrive with this popup not yet listening.
    mailbox->OnMailsRequestsReady.Add(this, &UIMoreLivesPopUp::OnGotMailsRequestsFromTryLevelAgainWindow);
    mailbox->StartMailsMessagesReceiver();
}

void UIMoreLivesPopUp::OnGotMailsRequestsFromTryLevelAgainWindow(
    bool error, const std::vector<std::shared_ptr<RequestInfo>>& livesListFromSrv)
{
    const Ref<GameController> game = GameController::Instance();
    // The level named by the setting is itself still too low: with a setting of 20, level 20 hides
    // both buttons and level 21 goes on.
    if (game->GetMatch3Level() <= game->GameSettings()->ClanOpenMatch3Level) {
        yellowUseFreeLivesButton->SetActive(false);
        blueFreeLivesButton->SetActive(false);
        return;
    }
    // Without a list there is nothing to take, so the button that leads to the inbox is shown;
    // `MailLists` and the badges keep their old values.
    if (error) {
        yellowUseFreeLivesButton->SetActive(false);
        blueFreeLivesButton->SetActive(true);
        return;
    }
    if (!livesListFromSrv.empty()) {
        yellowUseFreeLivesButton->SetActive(true);
        blueFreeLivesButton->SetActive(false);
    }
    // Replaced, not added to, so a repeated answer does not double the list. The server's entries
    // come before the local ones: 2 and 3 of them make a badge count of 5.
    MailLists = livesListFromSrv;
    if (RequestsManager::HasInstance())
        for (const auto& local : RequestsManager::Instance()->requests)
            MailLists.push_back(local);
    if (notificationsPanel)
        notificationsPanel->UpdateHeartsNotifications(static_cast<int>(MailLists.size()));
}

void UILivesPopup::Describe(TypeBuilder<UILivesPopup>& type)
{
    ENGINE_REQUIRED(type, mainText, windowTitleText, infinityIcon, infinityTimePanel, infinityTimerText,
                    heartsCountTextElement, livesTimer);
    // The one part that may be missing: `heartPS` is tested before each use, the required ones
    // above are not.
    ENGINE_FIELDS(type, heartPS);
    type.Method("SendLives", &UILivesPopup::SendLives);
    type.Method("AskForLives", &UILivesPopup::AskForLives);
    type.Method("OnClickCloseButton", &UILivesPopup::OnClickCloseButton);
    type.Method("OnClickClanButton", &UILivesPopup::OnClickClanButton);
}

void UILivesPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    if (heartPS)
        heartPS->SetActive(true);
    const Ref<GameController> game = GameController::Instance();
    OnInfinityLivesChanged(game->IsInfiniteLives());
    game->OnIsInfiniteLivesChange.Add(this, &UILivesPopup::OnInfinityLivesChanged);
    game->ShowBottomBannerAD();
}

void UILivesPopup::OnInfinityLivesChanged(bool isInfinityLives)
{
    // Stopped in both cases: the countdown must not run on once infinite lives end, and while they
    // last it is started afresh below.
    livesTimer->StopUpdater();
    if (isInfinityLives) {
        const Ref<Text> timer = infinityTimerText;
        timer->SetText(GetInfinityLivesTimeLeftString());
        livesTimer->StartUpdater([timer] { timer->SetText(GetInfinityLivesTimeLeftString()); }, 1);
        mainText->SetText("");
    } else {
        mainText->SetText(Language::Get("Hearts.TextFull", "Facebook"));
    }
    windowTitleText->SetText(Language::Get(isInfinityLives ? "Hearts.InfinityTitle" : "Hearts.Title", "Facebook"));
    mainText->Owner()->SetActive(!isInfinityLives);
    heartsCountTextElement->SetActive(!isInfinityLives);
    infinityTimePanel->SetActive(isInfinityLives);
    infinityIcon->SetActive(isInfinityLives);
}

std::string UILivesPopup::GetInfinityLivesTimeLeftString()
{
    return GetTimeFormat(GameController::Instance()->GetInfinityLivesTimeLeft());
}

std::string UILivesPopup::GetTimeFormat(int seconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // 3725 seconds give "01:02:05", and 125 give "02:05".
    if (span.Hours() != 0)
        return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

void UILivesPopup::CloseWindow()
{
    if (heartPS)
        heartPS->SetActive(false);
    // Each button's handler closes through here, so the opener hears None whichever one was used.
    Report({PopupCallbackType::None});
    UIPopupWindow::CloseWindow();
    if (GameController::HasInstance())
        GameController::Instance()->OnIsInfiniteLivesChange.RemoveAll(this);
    if (AdvertisementManager::HasInstance())
        AdvertisementManager::Instance()->HideBanner();
}

void UILivesPopup::OnClickCloseButton()
{
    // Closed first for the same reason as in `CloseByButton`: a popup still open would keep the
    // task window from opening.
    CloseWindow();
    GameController::Instance()->TryOpenMatch3TaskWindow();
}

void UILivesPopup::SendLives()
{
    CloseWindow();
}

void UILivesPopup::AskForLives()
{
    CloseWindow();
}

void UILivesPopup::OnClickClanButton()
{
    CloseWindow();
    if (const Ref<UIGameWindow> town = TownScreen())
        town->OnClickMyClan();
}
