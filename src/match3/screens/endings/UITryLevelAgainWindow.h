#pragma once

#include "match3/screens/UIPreLevelWindow.h"
#include "match3/screens/endings/LevelEnding.h"

namespace engine {
class TweenPlayer;
}

/// Follows a level that was lost or is to be replayed: offers boosters, and starts it again or leads to the town.
class UITryLevelAgainWindow : public UIPreLevelWindow {
public:
    static void Describe(TypeBuilder<UITryLevelAgainWindow>& type);

    void SetData(int levelNum, bool replay);
    /// What the attempt had collected; forgotten when the window closes.
    void SetCollect(const LevelEnding::Goals& goals) { collect = goals; }
    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;

    void OnClickPlayButton() { ButtonRetryAction(); }
    /// Restarts behind the loading screen, or asks for lives and stays open.
    void ButtonRetryAction();
    void OnClickPlayWithBoosterButton() { PlayFreeBoosterVideo(""); }
    /// Restarts the player's level at once.
    void ButtonAdvertisementActionCallback();
    void ButtonCloseAction();
    void OnClickCloseButton();
    void ShowBankPopup();

    void UpdateTimedBoosters() override;
    void SetDiffcultTemplate();
    void EnablePlayButton(bool flag);

private:
    enum PlayButton { Play, WidePlay, PlayWithBooster };

    void ShowTitle();
    void ShowGoals();
    void ChefGift();
    void CheckFreeBoosterAd(bool enable);
    void setFreeBoosterButtonGrey(bool grey);
    void EnablePlayButtonAnimationHale();
    void DisablePlayButtonAnimationHale();

    int LevelNumToPlay = 0;
    bool isReplay = false;
    /// Closing leaves the town's HUD hidden.
    bool hideHudFlag = false;
    LevelEnding::Goals collect;

    Ref<SceneObject> LevelTasksContainer, LevelTaskTemplate, DiffTitleObj, chefgift, bg_BottomAdList;
    Ref<engine::Image> DiffBgSp, DiffTip, DiffIconSp, DiffTimedBGSp;
    std::vector<Ref<engine::Image>> DiffBowTieSp;
    LevelEnding::Dress DiffBgSprite, DiffBowTieSprite, DiffIconSprite, DiffTimedBGSprite;
    /// Only for the hard and the hardest.
    LevelEnding::Dress DiffTipSp;
    Ref<engine::Text> TipMultiple, TipCoin, DiffTitle;
    std::vector<std::string> DiffTitleText;
    std::vector<Ref<SceneObject>> TimedBoosters, Pluses, playButton;
    Ref<engine::TweenPlayer> playbuttonAnimator;
};
