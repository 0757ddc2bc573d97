#pragma once

#include "core/Basics.h"

class UICurrencyItem;
class UIGameWindow;

/// What the reward popups ask about the screens beneath them. A window that was never made counts as closed.
namespace RewardScreens {

/// Empty while there is none.
Ref<UIGameWindow> Town();
bool IsCompletelyOpen(const std::string& nameId);
bool IsCompletelyClosed(const std::string& nameId);
/// On its way in.
bool IsOpening(const std::string& nameId);
/// The bank's counter while the bank is open, else empty.
Ref<UICurrencyItem> BankCoinCounter();
/// The town screen's counter, brought into view.
Ref<UICurrencyItem> RevealTownCoinCounter();

/// The town's top bar lent to a coin flight: brought into view for the coins, and taken out of view again afterwards
/// when it was out of view before.
class TownBarLoan {
public:
    /// The town screen's counter, brought into view.
    Ref<UICurrencyItem> RevealCoinCounter();
    /// Takes the bar out of view again when the flight brought it in; does nothing a second time.
    void GiveBack();

private:
    bool barWasHidden = false;
};

/// Draws the town's top bar above open popups while it lives, for rewards to fly to. As a routine's local it puts the
/// bar back in its own order however the routine ends, also when the popup that runs it closes during the flight.
class TopBarLift {
public:
    explicit TopBarLift(Ref<UIGameWindow> town);
    ~TopBarLift();
    TopBarLift(const TopBarLift&) = delete;
    TopBarLift& operator=(const TopBarLift&) = delete;

private:
    Ref<UIGameWindow> town;
};

} // namespace RewardScreens
