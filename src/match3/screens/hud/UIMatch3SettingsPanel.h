#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class UIQuitMatch3Window;

/// The switches behind the pause button of a level, and the way to its quit popup.
class UIMatch3SettingsPanel : public Component {
public:
    static void Describe(TypeBuilder<UIMatch3SettingsPanel>& type);

    void OnButtonMuteEffectAudioClick(bool value);
    void OnButtonMuteMusicClick(bool value);
    void OnButtonDisableVibrateClick(bool value);
    /// Dims the level and locks its input, or undoes that.
    void OnSetBgMask();
    /// Folds the switches away.
    void Fold();
    void OnButtonSpeedClick();
    /// Pauses as soon as the board is still, and asks whether to quit. The level's back key does the same.
    void OnButtonCloseMatch3Click();

    void OnEnable() override;

private:
    void ShowSpeed();
    Routine PauseRoutine();

    Ref<engine::Toggle> MuteSoundButton, MuteMusicButton, DisableVibrateButton;
    Ref<engine::Image> SpeedButtonSp;
    std::vector<Asset<engine::Sprite>> SpeedButtons;
    Ref<SceneObject> bgmask;
    bool isbgShow = false;
    /// From the press until the popup opens.
    bool isPaused = false;
    Ref<UIQuitMatch3Window> window;
};
