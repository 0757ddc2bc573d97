#pragma once

#include "player/BoosterType.h"
#include "quests/fue/UIFUEObject.h"

class UIMatch3TaskWindow;

/// Introduces a booster that a won level has just unlocked.
class UIFUEObjectUnlockBooster : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectUnlockBooster>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnBoosterButtonClick();

private:
    /// Kept with the template: the tutorial's name already says which booster it is.
    BoosterType boosterType = BoosterType::Bomb_H;
    Ref<UIMatch3TaskWindow> _match3TaskWindow;
};
