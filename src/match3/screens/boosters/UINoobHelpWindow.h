#pragma once

#include "core/Basics.h"
#include "player/boosters/LevelBoostersSettingsPack.h"

class BoostersSettings;
class UIBuyBoosterWindow;
class UITryLevelAgainWindow;

/// Turns the buy window that it sits on into an offer for a player who keeps failing a level: a booster for the next
/// try, the cheaper the longer the losing streak.
class UINoobHelpWindow : public Component {
public:
    static void Describe(TypeBuilder<UINoobHelpWindow>& type);

    /// Fills the offer, or closes the window if the level has none.
    void Init();
    /// Chooses the booster for the next try, buying it first if need be.
    void BuyBooster();
    void ShowBankPopup();

    /// The losing streak from which the level makes the offer.
    int loosingCount = 0;
    BoosterType boosterType{};
    /// Whether one was bought or used.
    Event<bool> boosterBoughtCallback;

private:
    void ShowPrice();

    Ref<SceneObject> buyButton, useButton, mask;
    Ref<UIBuyBoosterWindow> boosterWindow;
    Ref<UITryLevelAgainWindow> tryAgainWindow;
    std::optional<LevelBoostersSettingsPack::LevelBoosterSettings> levelBoosterSettings;
    Asset<BoostersSettings> boosterSettings;
};
