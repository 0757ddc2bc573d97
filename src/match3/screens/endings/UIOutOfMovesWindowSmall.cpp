/*
 * Sells a store product as a rescue before the coin deal of the full out-of-moves window is
 * offered. SetData only keeps the goals and the fail number, which this window passes on when it
 * is skipped. OnClickBuy starts the store purchase, and its callback leads to OnPurchased, which
 * hands out the coins and goods, sends the reports and closes the window. OnClickSkipButton closes
 * it as well and opens the full window in its place.
 */
#include "match3/screens/endings/UIOutOfMovesWindowSmall.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "player/ProgressData.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr std::string_view ButtonCloseTween = "close";

// What the store's rescue holds besides the product itself.
constexpr int RescueCoins = 500;
constexpr int RescueMoves = 5;
constexpr int RescueMittens = 1;
constexpr int RescueSpoons = 1;

} // namespace

ENGINE_TYPE(UIOutOfMovesWindowSmall, UIBaseWindow);

void UIOutOfMovesWindowSmall::Describe(TypeBuilder<UIOutOfMovesWindowSmall>& type)
{
    ENGINE_REQUIRED(type, rootGroup);
    ENGINE_FIELDS(type, buttonTweens);
    ENGINE_METHODS(type, OnClickBuy, OnClickSkipButton);
}

Ref<UIOutOfMovesWindowSmall> UIOutOfMovesWindowSmall::SetData(const LevelEnding::Goals& progress, int number)
{
    collect = progress;
    failNumber = number;
    return Ref(this);
}

void UIOutOfMovesWindowSmall::OpenWindow()
{
    // The buttons come back at full size after a skip shrank them.
    for (const Ref<SceneObject>& button : buttonTweens)
        for (const Ref<TweenPlayer>& player : button->GetComponents<TweenPlayer>())
            if (player->id == ButtonCloseTween)
                player->GetTween().Rewind();
    // The rewinding above comes first, so that the window never appears with buttons still shrunk.
    UIBaseWindow::OpenWindow();
    VideoOffer::HideBanner();
    rootGroup->SetActive(true);
    AudioAssistant::Shot("GameOver");
}

void UIOutOfMovesWindowSmall::OnClickBuy()
{
    Log("OnClickBuy");
    if (!IsWindowVisible())
        return;
    // The store answers offline too, so the purchase goes ahead behind the notice.
    if (!GameServer::Instance().IsOnline())
        GameController::Instance()->OnOpenLostConnectionPopup();
    const auto offers = GameController::Instance()->SpecialOffers();
    // Without an offers controller the list is simply empty, so the check below covers both that
    // case and a location with no products.
    const auto products = offers ? offers->GetProductsByLocation(SpecialOfferLocation::OutOfMove)
                                 : std::vector<std::shared_ptr<ISpecialOfferProduct>>();
    if (products.empty() || !IapController::HasInstance())
        return Log("OutOfMovesSmall: no product on offer");
    // Only the first product of the location is sold. Nothing is granted here: the goods wait for
    // the store's callback.
    IapController::Instance()->BuyProductID(products.front()->GetIAPProduct(), [self = Ref(this)] {
        if (self)
            self->OnPurchased();
    });
}

void UIOutOfMovesWindowSmall::OnPurchased()
{
    const auto game = GameController::Instance();
    // The coins go to the player's account and need no running level. The moves and the two
    // boosters go through the level's logic and are applied only if there is one.
    game->AddCoins(RescueCoins);
    ExtraBundle goods;
    goods.MovesCount = RescueMoves;
    goods.OvenMittenCount = RescueMittens;
    goods.WoodenSpoonCount = RescueSpoons;
    if (SessionAssistant::logic)
        SessionAssistant::logic->ApplyGoods(goods);

    using Backoffice = AppBackofficeAnalyticsController;
    Backoffice::ProductMovements({5, "Moves"}, AnalyticsConstants::GetMovementSourceId(LevelLoadController::Match3Type),
                                 Backoffice::Bought, _actualDeal.moves, _actualDeal.price, "Match3");
    AnalyticsController::TrackCoinsSpent(_actualDeal.price, {"OutOfMovesRefill", "match3"});
    CloseWindow();
    Match3AnalyiticsController::OnStepPurchase();
}

void UIOutOfMovesWindowSmall::OnClickSkipButton()
{
    // A second press while the window is on its way out stops here, so the full window is not
    // opened twice.
    if (!IsWindowVisible())
        return;
    HUDController::Instance()->HideCoinPanel();
    for (const Ref<SceneObject>& button : buttonTweens)
        TweenPlayer::RestartAll(button, ButtonCloseTween);
    // This window closes before the full one opens, so the two do not compete for the screen.
    CloseWindow();
    // SetData has to come before OpenWindow, and it returns the window so that the calls can be
    // chained. The fail number reaches ShowDeal there, which chooses the coin deal by it.
    UIMainController::Instance()
        ->GetWindow<UIOutOfMovesWindow>(UIConstants::WINDOW_OUT_OF_MOVES)
        ->SetData(collect, failNumber)
        ->OpenWindow();
}

void UIOutOfMovesWindowSmall::SendShopFailAnalytics() const
{
    const auto game = GameController::Instance();
    TrackBuyIAPFailData report;
    report.levelId = game->GetMatch3Level();
    // The number of retries becomes part of the source: with 2 retries it reads
    // "out_of_moves_small_2".
    report.sourceId = fmt::format("out_of_moves_small_{}", Match3AnalyiticsController::retries);
    report.sourceTypeId = "match3";
    report.curCurrencyBalance = GameController::GetProgress().Currency();
    report.curBoosterBalance = game->GetBoosters();
    report.friendsCount = FacebookActions::FriendsCount();
    AnalyticsController::TrackIAPFail(report);
}
