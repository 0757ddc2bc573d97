/*
 * Runs the popup that sells a pack of one booster, leads to the bank and may offer a video.
 * `SetData` fills it, and its buttons answer the opener through popup callbacks; no coins are
 * taken here. `openedShop` and `BtnGoldsPressed` remember how the player used the window, for the
 * report on a lost sale. The video button has its own path: `CheckWatchAd` decides whether it
 * shows, and `ButtonGetTVActionCallback` handles the result.
 */
#include "match3/screens/boosters/UIBuyBoosterWindow.h"

#include "analytics/AnalyticsController.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/hud/HUDController.h"
#include "player/ProgressData.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "server/facebook/FacebookActions.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

using enum BoosterType;

/// The order of `spritesbg`.
constexpr std::array Pictured{CakeSpade,   Bomb_H,       OvenMitten,  PastryBag,
                              Bomb_Square, Bomb_Rainbow, WoodenSpoon, Bomb_FishFly};

bool IsBankOpen()
{
    // The bank window may not exist yet, which counts as closed.
    const Ref<UIBaseWindow> bank = UIMainController::Instance()->GetWindow(UIBankShopPopup::NameId);
    return bank && bank->IsWindowVisible();
}

} // namespace

ENGINE_TYPE(UIBuyBoosterWindow, UIPopupWindow);

void UIBuyBoosterWindow::Describe(TypeBuilder<UIBuyBoosterWindow>& type)
{
    ENGINE_REQUIRED(type, boosterBackground, CoinsCount, boosterName, boosterDesc, amountLabel, mask, watchAdsButton);
    ENGINE_FIELDS(type, spritesbg, BoosterContainer, _booster);
    ENGINE_METHODS(type, ButtonBuyAction, ButtonGoToShopAction, ButtonCloseAction);
}

void UIBuyBoosterWindow::OpenBank(const std::string& sourceType, const std::string& source, BoosterType booster,
                                  Action closed)
{
    const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
    // `closed` runs at once here, before `OpenBank` returns, so a caller must be ready for it by
    // then.
    if (!bank)
        return closed();
    bank->OpenPopup(sourceType, source, [closed](const PopupCallbackParameters&) { closed(); });
    bank->BtnGolds = bank->BtnGoToShop = true;
    bank->RefBooster = static_cast<int>(booster);
}

Ref<UIBuyBoosterWindow> UIBuyBoosterWindow::SetData(const std::string& sourceType, const std::string& source,
                                                    BoosterType boosterType, int coins)
{
    sourceTypeID = sourceType;
    sourceID = source;
    // Starts a new visit: a trip to the bank during an earlier filling no longer counts.
    openedShop = false;
    _currBooster = boosterType;
    coin = coins;
    boosterName->SetText(Language::Get("Gift." + EnumName(boosterType), "Match3"));
    boosterDesc->SetText(Language::Get("GiftDesc." + EnumName(boosterType), "Match3"));
    boosterBackground->SetSprite(GetSprite(boosterType));
    boosterBackground->SetEnabled(static_cast<bool>(boosterBackground->GetSprite()));
    CoinsCount->SetText("x" + NumberTexts::Amount(coins));
    // Only the default text. An opener that sells another amount calls `ShowAmount` after
    // `SetData`, as this line would overwrite it.
    ShowAmount(PackSize);
    const auto ads = AdvertisementManager::Instance();
    // Read once per filling; `CheckWatchAd` goes by this stored value and doesn't ask again.
    currentBoosterAdsIsWatch = ads && ads->GetBoosterAdsIsWatchedByType(boosterType);
    return this;
}

void UIBuyBoosterWindow::ShowAmount(int amount)
{
    amountLabel->SetText("x" + NumberTexts::Amount(amount));
}

Asset<Sprite> UIBuyBoosterWindow::GetSprite(BoosterType boosterType) const
{
    const auto found = std::ranges::find(Pictured, boosterType);
    // The place in `Pictured` is the index into `spritesbg`: `Bomb_Square` stands at 4 and takes
    // `spritesbg[4]`. The order differs from that of the unlock window, so the two sprite lists
    // can't be exchanged.
    return found == Pictured.end() ? nullptr : spritesbg.at(found - Pictured.begin());
}

void UIBuyBoosterWindow::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    BtnGoldsPressed = false;
    if (const auto hud = HUDController::Instance())
        hud->ShowCoinPanel();
}

void UIBuyBoosterWindow::CloseWindow()
{
    if (const auto hud = HUDController::Instance())
        hud->HideCoinPanel();
    // Whatever path closes the window, the mask mustn't still be up at the next opening.
    mask->SetActive(false);
    UIPopupWindow::CloseWindow();
}

void UIBuyBoosterWindow::ButtonBuyAction()
{
    // A press is ignored while the bank lies open, or it would be reported to the opener again.
    if (!IsWindowVisible() || IsBankOpen())
        return;
    // Having exactly the price is enough: 100 coins buy at a price of 100, while 99 lead on to the
    // bank.
    if (GameController::Instance()->GetCoins() >= coin)
        return CloseWindow({PopupCallbackType::Accepted});
    mask->SetActive(true);
    // The opener hears `Accepted` although the coins fall short, and may open the bank or close
    // this window itself. The next call therefore checks both again before it opens a bank of its
    // own.
    Report({PopupCallbackType::Accepted});
    ButtonGoToShopAction();
    BtnGoldsPressed = true;
}

void UIBuyBoosterWindow::ButtonGoToShopAction()
{
    mask->SetActive(false);
    // Set even if the bank isn't opened here, since the opener may just have done so.
    // `ButtonCloseAction` then sends no report of a lost sale.
    openedShop = true;
    if (IsWindowVisible() && !IsBankOpen())
        OpenBank("buybooster", EnumName(_currBooster), _currBooster, [] {});
}

void UIBuyBoosterWindow::ButtonCloseAction()
{
    // Has to be tested before closing; a press on a hidden window must neither answer the opener
    // nor send a report.
    if (!IsWindowVisible())
        return;
    CloseWindow({PopupCallbackType::Denied});
    // Only a player who leaves without having been sent to the bank is reported.
    if (!openedShop)
        SendShopFailAnalytics();
}

void UIBuyBoosterWindow::SendShopFailAnalytics() const
{
    const auto game = GameController::Instance();
    TrackBuyIAPFailData report;
    report.levelId = game->GetMatch3Level();
    report.sourceId = sourceID;
    report.sourceTypeId = sourceTypeID;
    report.curCurrencyBalance = GameController::GetProgress().Currency();
    report.curBoosterBalance = game->GetBoosters();
    report.friendsCount = FacebookActions::FriendsCount();
    report.RefBooster = static_cast<int>(_currBooster);
    report.BtnGolds = BtnGoldsPressed;
    AnalyticsController::TrackIAPFail(report);
}

void UIBuyBoosterWindow::ButtonGetTVActionCallback(bool flag)
{
    StopRoutine(VideoOffer::PollName);
    // An unfinished video gives no reward, so the offer is checked afresh, with polling allowed in
    // case the next video has yet to load.
    if (!flag)
        return CheckWatchAd(true);
    watchAdsButton->SetActive(false);
    // The view is recorded for this kind of booster only; other kinds keep their own video.
    if (const auto ads = AdvertisementManager::Instance())
        ads->UpdateBoosterAdsStatusByType(_currBooster);
    if (const auto rewards =
            UIMainController::Instance()->GetWindow<UIShowWatchAdsRewardsPopup>("ShowWatchAdsRewardsPopup")) {
        rewards->SetData(PlayType::OnBuyBoosterPopup, 0, true, {});
        rewards->OpenWindow();
    }
}

void UIBuyBoosterWindow::CheckWatchAd(bool enable)
{
    // Stopping the poll by its name first keeps at most one running, however often this is called.
    StopRoutine(VideoOffer::PollName);
    // Hidden until every test below has passed, so each early return leaves no button behind.
    watchAdsButton->SetActive(false);
    if (VideoOffer::IsClosedToPayer(PlayType::OnBuyBoosterPopup))
        return Log(" 内购玩家不会看到这个广告点");
    if (currentBoosterAdsIsWatch)
        return Log(" booster {} 今天已经看过了", EnumName(_currBooster));
    if (VideoOffer::IsVideoReady(nameId)) {
        Log(" 符合看该广告点的要求");
        return watchAdsButton->SetActive(true);
    }
    Log(" 不符合看该广告点的要求，广告加载不到");
    // The poll calls back with false, so a check that it causes can't start another poll.
    if (enable)
        StartRoutine(VideoOffer::Poll(nameId, [this] { CheckWatchAd(false); }), VideoOffer::PollName);
}
