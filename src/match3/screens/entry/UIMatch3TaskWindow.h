#pragma once

#include "match3/screens/UIPreLevelWindow.h"

namespace engine {
class TextStyle;
}

/// Stands between the town and a level: shows the level that the loader holds, lets the player choose boosters for
/// it, and starts it.
class UIMatch3TaskWindow : public UIPreLevelWindow {
public:
    static void Describe(TypeBuilder<UIMatch3TaskWindow>& type);

    /// Before each opening. The town passes three times false.
    void SetData(bool inMatch3, bool replay, bool outOfMoves);
    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;

    void OnClickPlayButton();
    void OnClickPlayWithBoosterButton() { PlayFreeBoosterVideo("Task_Window"); }
    void OnClickCloseButton();
    /// Leaves for the level, once the window has closed.
    void StartLevel();
    /// From its Play until the level has been asked for, while the window closes and the town still shows.
    bool IsStartingLevel() const { return startingLevel; }
    void LoadCurrentLevelFromMatchThree();

    /// Points at the video button, from the player's second day on.
    void ShowFue();
    /// A free-booster video was watched: the videos left today, and the button with them.
    void UpdateFreeBoosterVideo();
    void EnablePlayButton(bool flag);
    void EnablePlayButtonAnimationHale();
    void DisablePlayButtonAnimationHale();

    /// The plain one, and the one with a video.
    std::vector<Ref<SceneObject>> playButton;

private:
    using Sprites = std::vector<Asset<engine::Sprite>>;

    void ShowTitle(int level);
    void ShowGoals(int level, int difficulty);
    void SetCoinLevel(bool on);
    void SetDiffcultTemplate();
    void ShowVideoOffer();
    void ShowViewsLeft();
    void ShowFinger();
    void CheckFreeBoosterAd(bool enable);
    void setFreeBoosterButtonGrey(bool) {}
    void BuyMissingBoosters();
    static void CheckChefGift();
    static void CheckFue();
    void Debug_UseInfinityTimedFishFly();
    void Debug_UseInfinityTimedStrippedBomb();
    void Debug_UseInfinityTimedRainbow();

    /// Closing leaves the town's HUD hidden.
    bool hideHudFlag = false;
    bool isReplay = false;
    bool startingLevel = false;
    bool outofmove = false;
    bool fromMatch3 = false;

    Ref<SceneObject> LevelTasksContainer, LevelTaskTemplate, GiftGrade, CoinLevelPanel, fingerClicked;
    /// Shown on levels without coins; the first is the reward of a hard level.
    std::vector<Ref<SceneObject>> CoinLevelPanel_dis;
    Ref<engine::Image> DiffBgSp, DiffBowTieSp, DiffTimedBGSp;
    std::vector<Ref<engine::Image>> DiffTitleBg;
    /// By difficulty, like the title's text keys and styles; the bow ties start at the hard one.
    Sprites DiffBgSprite, DiffBowTieSprite, DiffTitleSp, DiffTimedBGSprite;
    std::vector<std::string> DiffTitleText;
    std::vector<Asset<engine::TextStyle>> DiffLevelTxtFontMaterial;
    Ref<engine::Text> DiffTitle, RewardNum, CoinNum, randomBoosterTimesLeft;
    Ref<engine::ClipPlayer> playButtonPulse;
};
