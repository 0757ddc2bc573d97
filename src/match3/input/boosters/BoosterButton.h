#pragma once

#include "engine/tween/Sequence.h"
#include "player/BoosterType.h"
#include "ui/UiFwd.h"
#include "ui/windows/PopupCallbackParameters.h"

#include "core/Basics.h"

/// A booster's button in the level's HUD: it shows the stock, arms and disarms the booster, and offers more.
class BoosterButton : public Component {
public:
    static void Describe(TypeBuilder<BoosterButton>& type);

    void OnClickBusterAction();
    /// Counts to the stock, and arms or disarms as the game's selection says.
    void Refresh();
    /// Shows the stock at once, and changes nothing else.
    void RefreshSelfOnly();
    void HightlightMatch3Slots(bool enable);

    void LockBuster();
    void UnlockBuster();
    /// Like `LockBuster`, but the counter stays.
    void LockBoosters();
    /// While disabled it ignores presses.
    void Disable() { _locked = true; }
    void Enable() { _locked = false; }
    /// Follows the locks on the board's input.
    void SetInteractable(bool interactable);

    /// The count that shows.
    int BoosterCount() const { return _boosterCount; }
    void SetBoosterCount(int count);
    void SetBoosterCounts(int count);

    void PlayBreathAnimation(bool play);
    void PlayUseToWinAnimation(bool play);

    void OnCreate() override;
    void OnStart() override;

    BoosterType boosterType{};
    bool isActiveBooster = false;

private:
    void BusterActivating();
    void BusterDeactivating();
    void ShowCounterOrPlus();
    Routine CountRoutine(int difference);
    void OfferPurchase();
    void OnPurchaseClosed(const PopupCallbackParameters& result);
    void ShowBankPopup();
    bool TryBuy();

    Ref<engine::Image> highlight, BusterImg;
    Ref<SceneObject> boosterActive, plusObj, Lock, plusNnumberObj, counterObj;
    Ref<engine::Text> counterText;
    Ref<engine::ClipPlayer> _animation;
    engine::Sequence _highlightSq;
    int _boosterCount = 0;
    int _lastBoosterCount = 0;
    int _currentBoosterCount = 0;
    bool isAnimating = false;
    bool _locked = false;
    /// The lock that it took for the buy window.
    bool holdsInputLock = false;
};
