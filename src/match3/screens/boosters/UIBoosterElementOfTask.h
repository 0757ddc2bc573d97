#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"
#include "ui/UiFwd.h"

/// A booster that can be chosen before a level. Its template is "windows/boosters/parts#Tile".
class UIBoosterElementOfTask : public Component {
public:
    /// The pictures of a background, by the tile's state.
    struct Pictures {
        static void Describe(TypeBuilder<Pictures>& type);

        Asset<engine::Sprite> NoThisBooster, HaveBooster, SelectedBooster, Unlimited;
    };

    struct SpriteType {
        static void Describe(TypeBuilder<SpriteType>& type);

        Pictures BoosterBgType, BoosterNumBgType;
    };

    static void Describe(TypeBuilder<UIBoosterElementOfTask>& type);

    /// Shows the stock, the choice, or the time for which it is free.
    void UpdateElement();
    /// False hides the icon and the number.
    void Lock(bool boosterlock);
    void UpdateTimer();

    void Update() override { UpdateTimer(); }

    BoosterType boosterType{};

private:
    void ShowPeriod();

    Ref<engine::Image> boosterNumBg, BoosterBg, icon;
    Ref<engine::Text> numTxt, timerTxt;
    Ref<SceneObject> BoosterState, showTimer;
    SpriteType spriteType;
};
