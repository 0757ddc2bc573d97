/*
 * Runs one booster's button through its states: locked, out of stock, idle and armed. A press
 * either offers a purchase or toggles the booster, and arming sets three things together: the
 * button's own flag, the game's selection and the active input handler. `Refresh` brings the
 * button in line with the game's selection, so the selection has to be changed before it is
 * called. The counter runs after the stock in a routine of its own, and both purchase windows hold
 * a lock on the board's input while they are open.
 */
#include "match3/input/boosters/BoosterButton.h"

#include "analytics/Match3AnalyiticsController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/boosters/CakeSpadeBoosterHandlerVisitor.h"
#include "match3/input/boosters/OvenMittenBoosterHandlerVisitor.h"
#include "match3/input/boosters/PastryBagBoosterHandlerVisitor.h"
#include "match3/input/boosters/WoodenSpoonBoosterHandlerVisitor.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "player/boosters/BoostersSettings.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr float CountStepTime = 0.3f;
constexpr float PulseRest = 0.1f;
constexpr float PulseTime = 0.8f;
constexpr char SourceType[] = "match3";
constexpr char SourceId[] = "match3_hammer";

// Null for a type without a handler; `BusterActivating` then logs it and leaves the current
// handler in place.
IHandlerVisitor* HandlerOf(BoosterType type)
{
    switch (type) {
    case BoosterType::WoodenSpoon: return &WoodenSpoonBoosterHandlerVisitor::GetInstance();
    case BoosterType::OvenMitten: return &OvenMittenBoosterHandlerVisitor::GetInstance();
    case BoosterType::PastryBag: return &PastryBagBoosterHandlerVisitor::GetInstance();
    case BoosterType::CakeSpade: return &CakeSpadeBoosterHandlerVisitor::GetInstance();
    default: return nullptr;
    }
}

Ref<UIBuyBoosterWindow> BuyWindow()
{
    return UIMainController::Instance()->GetWindow<UIBuyBoosterWindow>(UIConstants::WINDOW_BUY_BOOSTER);
}

} // namespace

ENGINE_TYPE(BoosterButton, Component);

void BoosterButton::Describe(TypeBuilder<BoosterButton>& type)
{
    ENGINE_REQUIRED(type, highlight, BusterImg, plusObj, Lock, plusNnumberObj, counterObj, _animation);
    ENGINE_FIELDS(type, boosterType);
    ENGINE_METHODS(type, OnClickBusterAction);
}

void BoosterButton::OnCreate()
{
    counterText = counterObj->GetComponentInChildren<Text>(Inactive::Include);
}

void BoosterButton::OnStart()
{
    const auto game = GameController::Instance();
    if (!game)
        return;
    // A locked booster stops here, with neither its count nor its selection touched.
    if (game->IsBoosterLocked(boosterType))
        return LockBuster();
    // Taken before `Refresh`, which then sees no difference and starts no counting on entry.
    _lastBoosterCount = game->GetBoosterCount(boosterType);
    SetBoosterCount(_lastBoosterCount);
    // One that was armed when the last level was left starts idle.
    game->DeselectBooster(boosterType);
    Refresh();
}

void BoosterButton::SetBoosterCount(int count)
{
    _boosterCount = count;
    SetBoosterCounts(count);
}

// Changes the text alone; `_boosterCount`, from which `CountRoutine` steps, stays as it was.
void BoosterButton::SetBoosterCounts(int count)
{
    counterText->SetNumber(count);
}

// Reads the stock into `_currentBoosterCount`, which the callers use right after. Either the
// counter or the plus shows: the counter from 1 up, the plus at 0.
void BoosterButton::ShowCounterOrPlus()
{
    _currentBoosterCount = GameController::Instance()->GetBoosterCount(boosterType);
    counterObj->SetActive(_currentBoosterCount > 0);
    plusObj->SetActive(_currentBoosterCount < 1);
}

void BoosterButton::Refresh()
{
    const auto game = GameController::Instance();
    if (!game) {
        Log("09231-- Refresh() 不应该走到这里来，");
        counterObj->SetActive(true);
        plusObj->SetActive(false);
        highlight->Owner()->SetActive(false);
        return HUDController::Instance()->UnblurSlots();
    }
    ShowCounterOrPlus();
    // At zero the counter is hidden, so nothing is counted and the old values stay. If the last
    // one is used and 3 are bought, the difference is 3 - 1 = 2 and the text steps from 1 to 3.
    if (_currentBoosterCount > 0 && _lastBoosterCount != _currentBoosterCount)
        StartRoutine(CountRoutine(_currentBoosterCount - _lastBoosterCount));
    // For a booster that isn't selected this disarms: it goes on to `BusterDeactivating`, which
    // also gives the board back to the default handler.
    HightlightMatch3Slots(game->IsBoosterSelected(boosterType));
}

// Leaves `_boosterCount` and `_lastBoosterCount` alone, so they still agree with each other and a
// later `Refresh` can count the same change from the old value.
void BoosterButton::RefreshSelfOnly()
{
    ShowCounterOrPlus();
    UnlockBuster();
    // Disarming comes through here, and must not give away the end of the count.
    if (!isAnimating)
        SetBoosterCounts(_currentBoosterCount);
}

// Steps the shown count by one until the difference is used up: from 2 to 5 takes three steps of
// 0.3 seconds. If another count is running it waits, and works the difference out anew, since the
// stock may have changed or the other count may have covered it.
Routine BoosterButton::CountRoutine(int difference)
{
    while (isAnimating) {
        co_await Seconds(1);
        // No full refresh, which would disarm a booster that has been armed meanwhile.
        ShowCounterOrPlus();
        difference = _currentBoosterCount - _lastBoosterCount;
    }
    isAnimating = true;
    // Updated before the steps, so a `Refresh` during the count finds no difference and doesn't
    // start a second one for the same change.
    _lastBoosterCount = _currentBoosterCount;
    for (int i = 0; i < std::abs(difference); ++i) {
        SetBoosterCount(_boosterCount + (difference > 0 ? 1 : -1));
        co_await Seconds(CountStepTime);
    }
    isAnimating = false;
}

void BoosterButton::LockBuster()
{
    LockBoosters();
    plusNnumberObj->SetActive(false);
}

void BoosterButton::UnlockBuster()
{
    Lock->SetActive(false);
    BusterImg->Owner()->SetActive(true);
    plusNnumberObj->SetActive(true);
}

void BoosterButton::LockBoosters()
{
    Lock->SetActive(true);
    BusterImg->Owner()->SetActive(false);
}

void BoosterButton::SetInteractable(bool interactable)
{
    GetComponent<Button>()->interactable = interactable;
    // The last unlock has put the default handler in the booster's place, so the button must not look armed.
    const bool displaced = isActiveBooster && !KitchenBooster::IsInUse() &&
                           &ControlAssistant::main->Visitor() == &DefaultHandlerVisitor::GetInstance();
    // Goes through `BusterDeactivating`, so the game's selection is cleared along with the look.
    if (interactable && displaced)
        HightlightMatch3Slots(false);
}

void BoosterButton::OnClickBusterAction()
{
    if (_locked)
        return Log("bt: is _locked-- OnClickBusterAction()");
    const auto game = GameController::Instance();
    // Presses are also ignored while a booster's effect is in use, as disarming would change the
    // handler in the middle of it.
    if (!game || game->IsBoosterLocked(boosterType) || KitchenBooster::IsInUse())
        return;
    // On the level that unlocks it, the tutorial must be able to arm it whatever the stock.
    const bool isNew = game->GetMatch3Level() == game->BoosterUnlockMinMatch3Level(boosterType);
    if (!isNew && game->GetBoosterCount(boosterType) < 1)
        return OfferPurchase();
    // The game's selection, not `isActiveBooster`, decides whether a press arms or disarms.
    if (!game->IsBoosterSelected(boosterType))
        return BusterActivating();
    BusterDeactivating();
    // The selection is gone by now, so this takes down the highlight and the blur.
    Refresh();
}

void BoosterButton::BusterActivating()
{
    Log("BusterActivating {}", EnumName(boosterType));
    isActiveBooster = true;
    PlayBreathAnimation(true);
    if (IHandlerVisitor* const handler = HandlerOf(boosterType))
        ControlAssistant::main->SetVisitor(*handler);
    else
        Log("{} has no input handler", EnumName(boosterType));
    // Must come before `Refresh`, which would otherwise find the booster unselected and disarm it
    // at once.
    GameController::Instance()->SelectBooster(boosterType);
    HUDController::SetOtherBoosterButtonGray(boosterType);
    Refresh();
}

// Undoes `BusterActivating`. It is reached from a press and from each switch-off of the highlight,
// so it also runs for a button that was never armed. Once the level is won the other buttons are
// not brought back.
void BoosterButton::BusterDeactivating()
{
    PlayBreathAnimation(false);
    KitchenBooster::ReturnToNormalPlay();
    GameController::Instance()->DeselectBooster(boosterType);
    isActiveBooster = false;
    if (!KitchenBooster::IsLevelWon())
        HUDController::SetOtherBoosterButtonAlive();
}

void BoosterButton::HightlightMatch3Slots(bool enable)
{
    const auto hud = HUDController::Instance();
    // A repeated refresh of an armed booster comes here again; without this the endless sequences
    // would pile up on one image.
    _highlightSq.Kill();
    highlight->Owner()->SetActive(enable);
    if (!enable) {
        hud->UnblurSlots();
        Owner()->SetAsFirstSibling();
        return BusterDeactivating();
    }
    SessionAssistant::CountEvent();
    Owner()->SetAsLastSibling();
    // A killed fade may have left the image half transparent.
    highlight->color = Color::White();
    // One round lasts 0.1 + 0.8 + 0.8 = 1.7 seconds: a rest, a fade out and a fade in.
    _highlightSq = Tweens::NewSequence(this)
                       .AppendInterval(PulseRest)
                       .Append(Tweens::Fade(highlight, 0, PulseTime).SetEase(Ease::Linear))
                       .Append(Tweens::Fade(highlight, 1, PulseTime).SetEase(Ease::Linear));
    _highlightSq.SetLoops(Tween::Forever);
    hud->BlurSlots(boosterType);
}

void BoosterButton::PlayBreathAnimation(bool play)
{
    // Clears the member as it destroys the old circle, so playing twice in a row leaves one circle
    // and not two.
    Destroy(std::exchange(boosterActive, nullptr));
    if (!play)
        return _animation->Stop();
    _animation->Play("BoosterBreath");
    boosterActive = ContentAssistant::main->GetItem("CircleOnBooster", WorldPosition());
    // It slides away with the bar.
    boosterActive->SetParent(Owner());
    boosterActive->SetLocalScale(Vec3(1));
}

// An armed booster is already playing its breath clip, so this hint is not started over it.
void BoosterButton::PlayUseToWinAnimation(bool play)
{
    if (!play)
        _animation->Stop("UseToWin");
    else if (!isActiveBooster)
        _animation->Play("UseToWin");
}

void BoosterButton::OfferPurchase()
{
    const int price = GameController::Instance()->BoostersSettings()->GetBoosterPrice(boosterType);
    const auto window = BuyWindow()->SetData(SourceType, SourceId, boosterType, price);
    ControlAssistant::LockInput(false);
    holdsInputLock = true;
    window->OpenPopup(
        [self = Ref(this)](const PopupCallbackParameters& result) {
            // The window can close after the button is gone, so the reference is tested first.
            if (self)
                self->OnPurchaseClosed(result);
        },
        false);
}

void BoosterButton::OnPurchaseClosed(const PopupCallbackParameters& result)
{
    // The exchange releases the lock once, even if the callback comes again. It is released before
    // the purchase is tried, because the bank popup takes a lock of its own.
    if (std::exchange(holdsInputLock, false))
        ControlAssistant::UnlockInput();
    if (result.CallbackType == PopupCallbackType::Accepted && !TryBuy())
        ShowBankPopup();
}

// False means that nothing was bought, and `OnPurchaseClosed` then turns to the bank. On success
// `Refresh` counts up to the new stock.
bool BoosterButton::TryBuy()
{
    if (!GameController::Instance()->TryBuy3Boosters(boosterType, true, UIBuyBoosterWindow::PackSize))
        return false;
    Match3AnalyiticsController::OnBuyBooster(boosterType);
    Log("bought {}", EnumName(boosterType));
    Refresh();
    return true;
}

void BoosterButton::ShowBankPopup()
{
    ControlAssistant::LockInput(false);
    // Shared, because the callback may be copied: all copies see the same flag, and the lock is
    // released no more than once.
    const auto done = std::make_shared<bool>(false);
    UIBuyBoosterWindow::OpenBank(SourceType, SourceId, boosterType, [self = Ref(this), done] {
        if (std::exchange(*done, true) || !self)
            return;
        // The result is not looked at: the buy window closes and the lock goes whether or not the
        // purchase succeeded.
        self->TryBuy();
        BuyWindow()->CloseWindow();
        ControlAssistant::UnlockInput();
    });
}
