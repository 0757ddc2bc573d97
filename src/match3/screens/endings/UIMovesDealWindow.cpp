/*
 * Runs the offer of extra moves, with boosters on top, when a level runs out of them. ShowDeal
 * picks the deal and fills the slots and the price; TryBuy then charges that same deal, applies
 * the goods and closes, or sends the player to the shop. BtnGoldsPressed remembers a shop visit
 * until closing, when it triggers a report. A rewarded video is the other way to go on, and its
 * button follows whether a video is ready.
 */
#include "match3/screens/endings/UIMovesDealWindow.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/UIBoosterInFail.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "player/ProgressData.h"
#include "server/facebook/FacebookActions.h"
#include "shop/bank/UIBankShopPopup.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(UIMovesDealWindow, UIFailWindow);

void UIMovesDealWindow::Describe(TypeBuilder<UIMovesDealWindow>& type)
{
    ENGINE_REQUIRED(type, DiffBgSp, contiuneWwatchTV, _countdownTimer);
    ENGINE_FIELDS(type, DiffBgSprite, Boosters, Pluses, Bomb_Square, Bomb_Rainbow, WoodenSpoon, OvenMitten);
    ENGINE_METHODS(type, ButtonCloseAction, ButtonAdvertisementActionCallback);
}

void UIMovesDealWindow::ShowDeal(int failNumber)
{
    hard = LevelEnding::Difficulty();
    DiffBgSp->SetSprite(DiffBgSprite.at(hard));
    // Without deals the boosters and the price stay as they were.
    if (!ChooseDeal(GameController::Instance()->GameSettings()->failDeals, failNumber))
        return;
    if (_actualDeal.moves > 0)
        MovesInBonusCount->SetText(fmt::format("+{}", _actualDeal.moves));
    ShowBoosters();
    ShowPrice();
}

void UIMovesDealWindow::ShowBoosters()
{
    // Flying fish have no picture of their own: their slot keeps the one it had.
    const std::map<BoosterType, Asset<Sprite>> pictures{{BoosterType::Bomb_Square, Bomb_Square},
                                                        {BoosterType::Bomb_Rainbow, Bomb_Rainbow},
                                                        {BoosterType::Bomb_FishFly, {}},
                                                        {BoosterType::WoodenSpoon, WoodenSpoon},
                                                        {BoosterType::OvenMitten, OvenMitten}};
    for (size_t i = 0; i < Boosters.size(); ++i) {
        // Slots beyond the deal's kinds are hidden. With Bomb_Square and Bomb_FishFly in four
        // slots, slots 2 and 3 go; slot 1, the fish, shows only if ShowsEveryBooster says so.
        const bool used = i < _boostersData.size();
        const bool fish = used && _boostersData[i].first == BoosterType::Bomb_FishFly;
        Boosters[i]->Owner()->SetActive(used && (ShowsEveryBooster() || !fish));
        // Needs a plus for every slot, hidden ones included, as at() throws on a short list.
        Pluses.at(i)->SetActive(used && ShowsEveryBooster());
        // A kind without an entry in the map would throw here, so a kind added to ChooseDeal needs
        // one above too.
        if (used)
            FillSlot(*Boosters[i], _boostersData[i].second, pictures.at(_boostersData[i].first));
        // After FillSlot, because the native size is that of the picture just set.
        if (used && SlotsTakeNativeSize())
            Boosters[i]->Image->SetNativeSize();
    }
}

void UIMovesDealWindow::ShowPrice()
{
    // Written into the deal itself, so the payment and the purchase reports see 0 as well, not
    // only the label.
    if (fueMode)
        _actualDeal.price = 0;
    CoinsCount->SetText(_actualDeal.price < 1 ? Language::Get("FUEaddStepsFree", "Common")
                                              : "x" + NumberTexts::Amount(_actualDeal.price));
    // Follows the change of price: at 0 the label is not red even for a player without coins.
    SetTextColor();
}

void UIMovesDealWindow::OpenWindow()
{
    UIFailWindow::OpenWindow();
    // Each opening starts afresh, so a shop visit from an earlier one is not reported again.
    BtnGoldsPressed = false;
    LevelEnding::ShowWallet();
    HideWarning();
    VideoOffer::ReportPageView(nameId);
}

void UIMovesDealWindow::CloseWindow()
{
    VideoOffer::HideBanner();
    UIFailWindow::CloseWindow();
    if (BtnGoldsPressed)
        SendShopFailAnalytics();
}

void UIMovesDealWindow::OnDisable()
{
    // Wipes the price, so ShowDeal has to run again before the next showing.
    CoinsCount->SetText("0");
}

void UIMovesDealWindow::TryCloseWindowByEscapeButton()
{
    // Escape is ignored while the window is still opening.
    if (IsWindowCompletelyOpen())
        ButtonCloseAction();
}

// True only when the deal was paid and its goods applied; a trip to the shop returns false and
// leaves the window open.
bool UIMovesDealWindow::TryBuy(const ExtraBundle& goods)
{
    // Without moves the level could not go on.
    if (!IsWindowVisible() || !GameController::Instance() || _actualDeal.moves < 1)
        return false;
    Log("npc::  ButtonPlayAction hide alice");
    if (!TryPay()) {
        SendToShop();
        return false;
    }
    // The goods reach the session before the window closes, and only after the coins are spent.
    SessionAssistant::logic->ApplyGoods(goods);
    ReportPurchase();
    CloseWindow();
    Match3AnalyiticsController::OnStepPurchase();
    return true;
}

void UIMovesDealWindow::ReportPurchase() const
{
    using Backoffice = AppBackofficeAnalyticsController;
    Backoffice::ProductMovements({5, "Moves"}, AnalyticsConstants::GetMovementSourceId(LevelLoadController::Match3Type),
                                 Backoffice::Bought, _actualDeal.moves, _actualDeal.price, "Match3");
    // The coins are reported separately from the moves sent above, both from the same deal.
    AnalyticsController::TrackCoinsSpent(_actualDeal.price, {"OutOfMovesRefill", "match3"});
}

void UIMovesDealWindow::SendToShop()
{
    Log("npc::  ButtonPlayAction show alice");
    // Also resets the warning, so a close press after the shop warns again before giving up.
    HideWarning();
    // Set before the shop opens; CloseWindow reads it to decide on the report.
    BtnGoldsPressed = true;
    HUDController::HideCurrentNPC(false);
    // The source carries the retry count: with 2 retries it is "out_of_moves_2".
    const auto shop = OpenShop(fmt::format("out_of_moves_{}", Match3AnalyiticsController::retries), [self = Ref(this)] {
        if (const auto helper = Character::Current()) {
            helper->SetPose(CharacterSkeletonPose::crying);
            helper->NPCSlideInCloud();
        }
        self->SetTextColor();
    });
    // Empty when there is no shop, and then the callback above has already run.
    if (shop) {
        shop->BtnGolds = shop->BtnGoToShop = true;
        shop->RefBooster = -1;
    }
}

void UIMovesDealWindow::SendShopFailAnalytics() const
{
    const auto game = GameController::Instance();
    TrackBuyIAPFailData report;
    report.levelId = game->GetMatch3Level();
    // Joins the window's own source name and the retry count, which tells apart reports from
    // successive tries.
    report.sourceId = fmt::format("{}_{}", ShopSource(), Match3AnalyiticsController::retries);
    report.sourceTypeId = "match3";
    report.curCurrencyBalance = GameController::GetProgress().Currency();
    report.curBoosterBalance = game->GetBoosters();
    report.friendsCount = FacebookActions::FriendsCount();
    report.BtnGolds = BtnGoldsPressed;
    AnalyticsController::TrackIAPFail(report);
}

void UIMovesDealWindow::ShowButtonIfVideoIsReady(bool poll)
{
    const bool ready = VideoOffer::IsVideoReady(Type().Name() + "outofmove");
    contiuneWwatchTV->SetActive(ready);
    if (ready) {
        // A video has turned up, so polling and the countdown have no more use.
        StopRoutine(VideoOffer::PollName);
        _countdownTimer->SetActive(false);
    } else if (poll) {
        StartRoutine(
            VideoOffer::Poll(Type().Name() + " //admob CheckRewardAdReadyRoutine", [this] { CheckWatchAd(false); }),
            VideoOffer::PollName);
    }
}

void UIMovesDealWindow::ButtonAdvertisementActionCallback(bool flag)
{
    StopRoutine(VideoOffer::PollName);
    // The video brought no reward, so the offer is checked again, with polling allowed.
    if (!flag)
        return CheckWatchAd(true);
    contiuneWwatchTV->SetActive(false);
    // The result can arrive after the window has gone; then nothing is granted.
    if (!GameController::Instance() || !IsWindowVisible())
        return;
    GrantVideoReward();
    CloseWindow();
}
