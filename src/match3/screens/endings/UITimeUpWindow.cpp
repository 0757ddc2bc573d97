/*
 * Shows the goals' progress and sells a deal of extra time, with boosters, for coins. SetData
 * picks the deal by the number of the failure and draws it; ButtonPlayAction later charges for
 * that same deal and hands its goods to the level. A player who cannot pay is sent to the shop
 * while this window stays open.
 */
#include "match3/screens/endings/UITimeUpWindow.h"

#include "analytics/Match3AnalyiticsController.h"
#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/screens/boosters/UIBoosterInFail.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(UITimeUpWindow, UIFailWindow);

void UITimeUpWindow::Describe(TypeBuilder<UITimeUpWindow>& type)
{
    ENGINE_REQUIRED(type, BoostersContainer, Plus, BoosterPrefab, BombIcon, DynamiteIcon, WarheadsIcon, LightningIcon,
                    HammerIcon);
    ENGINE_METHODS(type, ButtonPlayAction, ButtonCloseAction);
}

Ref<UITimeUpWindow> UITimeUpWindow::SetData(const LevelEnding::Goals& progress, int failNumber)
{
    ShowGoals(progress, [](UICollectTaskInfo& row, const CollectingTask& goal) {
        row.SetData(goal.Collected(), goal.Need(), false);
    });
    // Without a deal only the goals are refreshed, and the time, boosters and price keep what they
    // showed.
    if (!ChooseDeal(GameController::Instance()->GameSettings()->failDeals, failNumber))
        return this;
    if (_actualDeal.time > 0)
        MovesInBonusCount->SetText("+" + Format(Language::Get("TimeUpWindow.Time", "Match3"), _actualDeal.time));
    ShowBoosters();
    if (_actualDeal.price > 0)
        CoinsCount->SetNumber(_actualDeal.price);
    // The price turns red while the player cannot pay it.
    SetTextColor();
    return this;
}

void UITimeUpWindow::ShowBoosters()
{
    // A booster type that is missing here makes `at` throw below, so a deal with a new type needs
    // an entry first.
    const std::map<BoosterType, Asset<Sprite>> pictures{{BoosterType::Bomb_Square, BombIcon},
                                                        {BoosterType::OvenMitten, DynamiteIcon},
                                                        {BoosterType::WoodenSpoon, HammerIcon},
                                                        {BoosterType::Bomb_FishFly, WarheadsIcon},
                                                        {BoosterType::Bomb_Rainbow, LightningIcon}};
    BoostersContainer->DestroyChildren();
    Plus->SetActive(!_boostersData.empty());
    for (const auto& [type, count] : _boostersData)
        FillSlot(*Instantiate(BoosterPrefab, BoostersContainer), count, pictures.at(type));
}

void UITimeUpWindow::CloseWindow()
{
    RemoveGoalRows();
    UIFailWindow::CloseWindow();
}

void UITimeUpWindow::OnDisable()
{
    // SetData writes a price only when it is above zero, so this reset keeps an old price from
    // showing on a deal without one.
    CoinsCount->SetText("0");
}

void UITimeUpWindow::ButtonPlayAction()
{
    // Without time the level could not go on.
    if (!IsWindowVisible() || !GameController::Instance() || _actualDeal.time <= 0)
        return;
    // Payment comes after all the other checks, so no coins are taken when the deal has no time to
    // give.
    if (!TryPay()) {
        // Coming back from the shop only refreshes the price's colour; the player has to press
        // play again to buy.
        OpenShop("timed_up", [self = Ref(this)] {
            if (self)
                self->SetTextColor();
        });
        return;
    }
    ExtraBundle goods = DealBoosters();
    goods.TimeAdd = _actualDeal.time;
    SessionAssistant::logic->ApplyGoods(goods);
    CloseWindow();
    Match3AnalyiticsController::OnStepPurchase();
    LevelEnding::RestoreMusic();
}
