/*
 * Extends the fail window with a deal of time and boosters: SetData draws it, ButtonPlayAction
 * sells it and ButtonCloseAction gives up.
 */
#pragma once

#include "match3/screens/endings/UIFailWindow.h"

/// Offers more time when it has run out.
class UITimeUpWindow : public UIFailWindow {
public:
    static void Describe(TypeBuilder<UITimeUpWindow>& type);

    // Returns this window whether or not a deal was found.
    Ref<UITimeUpWindow> SetData(const LevelEnding::Goals& progress, int failNumber);
    void OnDisable() override;
    void CloseWindow() override;

    void ButtonPlayAction();
    void ButtonCloseAction() { GiveUp(); }

private:
    void ShowBoosters();

    Ref<SceneObject> BoostersContainer, Plus;
    Ref<UIBoosterInFail> BoosterPrefab;
    Asset<engine::Sprite> BombIcon, DynamiteIcon, WarheadsIcon, LightningIcon, HammerIcon;
};
