/*
 * Sells the return of escaping lizards. SetData picks the deal and shows its price, and should
 * come before OpenWindow; paying applies the goods to the running session and closes the window. A
 * player short of coins goes to the shop while this window stays open, and closing takes a warning
 * first and gives up on the next press.
 */
#include "match3/screens/endings/UILizardRunAwayWindow.h"

#include "analytics/AnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace Match3Engine;

namespace {

constexpr int CellsBack = 5;

} // namespace

ENGINE_TYPE(UILizardRunAwayWindow, UIFailWindow);

void UILizardRunAwayWindow::Describe(TypeBuilder<UILizardRunAwayWindow>& type)
{
    ENGINE_REQUIRED(type, payButton, mask);
    ENGINE_METHODS(type, ButtonPlayAction, OnButtonCloseClick, ButtonCloseAction);
}

Ref<UILizardRunAwayWindow> UILizardRunAwayWindow::SetData(const LevelEnding::Goals& progress, int failNumber)
{
    ShowGoals(progress);
    if (lostLizardDealPrices.empty())
        lostLizardDealPrices = GameController::Instance()->GameSettings()->lostLizardDeals;
    // A count past the end of the table offers again what the last opening offered.
    if (failNumber >= 0 && failNumber < std::ssize(lostLizardDealPrices))
        _actualDeal = lostLizardDealPrices[failNumber];
    // With no deals there is no price to pay, so the button goes.
    payButton->SetActive(!lostLizardDealPrices.empty());
    CoinsCount->SetNumber(_actualDeal.price);
    // Compares the coins with _actualDeal, so it has to follow the choice above.
    SetTextColor();
    return this;
}

void UILizardRunAwayWindow::OpenWindow()
{
    Character::PoseCurrent(CharacterSkeletonPose::crying);
    LevelEnding::ShowWallet();
    HUDController::DisableButtons(true);
    // The warning may still be up from the last showing, in which case the first close press would
    // give up at once.
    HideWarning();
    mask->SetActive(true);
    UIFailWindow::OpenWindow();
}

void UILizardRunAwayWindow::ButtonPlayAction()
{
    if (!IsWindowVisible() || !GameController::Instance())
        return;
    // Payment comes first: when it fails, no goods are applied and the window stays for another
    // attempt.
    if (!TryPay())
        return SendToShop();
    ReturnLizards goods;
    goods.Count = CellsBack;
    SessionAssistant::logic->ApplyGoods(goods);
    CloseWindow();
    Match3AnalyiticsController::OnLizzardPurchase();
    AnalyticsController::TrackCoinsSpent(_actualDeal.price, {"LizardRefill", "match3"});
}

void UILizardRunAwayWindow::CloseWindow()
{
    // Only the rows go; _progress stays, as GiveUp passes it on after closing.
    RemoveGoalRows();
    UIFailWindow::CloseWindow();
}

void UILizardRunAwayWindow::SendToShop()
{
    HUDController::HideCurrentNPC(false);
    mask->SetActive(false);
    engine::Log("failspend");
    // Without a shop this callback runs immediately, which brings the helper hidden above back in.
    OpenShop("baloons_fail", [self = Ref(this)] {
        if (const auto helper = Character::Current()) {
            helper->SetPose(CharacterSkeletonPose::idle);
            helper->NPCSlideInCloud();
        }
        // The player may have bought coins, so the price may no longer be red.
        self->SetTextColor();
    });
}

void UILizardRunAwayWindow::OnButtonCloseClick()
{
    if (!TryWarn())
        ButtonCloseAction();
}

void UILizardRunAwayWindow::ButtonCloseAction()
{
    GiveUp();
    mask->SetActive(false);
}
