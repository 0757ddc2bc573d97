/*
 * Finds windows by name through UIMainController at each call, so the answers follow the screens
 * as they are at that moment. TownBarLoan and TopBarLift change the town's top bar and undo the
 * change: the loan through a GiveBack that its owner calls, the lift through its destructor.
 */
#include "player/popups/RewardScreens.h"

#include "game/screens/UIGameWindow.h"
#include "player/SoftCurrencyType.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <utility>

using namespace engine;

namespace RewardScreens {

Ref<UIGameWindow> Town()
{
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

bool IsCompletelyOpen(const std::string& nameId)
{
    const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow(nameId);
    return window && window->IsWindowCompletelyOpen();
}

bool IsOpening(const std::string& nameId)
{
    const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow(nameId);
    return window && window->CurrentState == WindowState::OpenAnimation;
}

bool IsCompletelyClosed(const std::string& nameId)
{
    const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow(nameId);
    // Not the opposite of IsCompletelyOpen: a window in the middle of its animation gets false
    // from both.
    return !window || window->IsWindowCompletelyClosed();
}

Ref<UICurrencyItem> BankCoinCounter()
{
    const auto bank = UIMainController::Instance()->GetWindow(UIBankShopPopup::NameId).As<UIBankShopPopup>();
    return bank && bank->IsWindowCompletelyOpen() ? bank->CurrencyItemCoin : nullptr;
}

Ref<UICurrencyItem> RevealTownCoinCounter()
{
    // The town screen must exist here, so callers check Town() first or know that the town is
    // showing.
    Town()->ShowTopElementsImmediate();
    const Ref<UICurrencyController> bar = Town()->currencyController;
    return bar->GetCurrencyItem(SoftCurrencyType::Coins);
}

Ref<UICurrencyItem> TownBarLoan::RevealCoinCounter()
{
    // Has to be read before the bar is revealed. The "or" keeps the first answer: a second reveal
    // in the same loan finds the bar shown, yet it still has to be hidden afterwards.
    barWasHidden = barWasHidden || !Town()->AreTopElementsShown();
    return RevealTownCoinCounter();
}

void TownBarLoan::GiveBack()
{
    if (!std::exchange(barWasHidden, false))
        return;
    if (const Ref<UIGameWindow> town = Town())
        town->HideTopElements();
}

TopBarLift::TopBarLift(Ref<UIGameWindow> town) : town(std::move(town))
{
    // The parameter of the same name has been moved from, so only the member may be used here.
    if (this->town)
        this->town->MoveTopElementsToTopLayer();
}

TopBarLift::~TopBarLift()
{
    if (town)
        town->MoveTopElementsToDefaultLayer();
}

} // namespace RewardScreens
