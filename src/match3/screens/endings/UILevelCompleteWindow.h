/*
 * Declares the window for a won level, whose state SetData refills for each showing and whose
 * button handlers Describe registers with the engine. Public handlers and delayed calls act on
 * that state, while the private helpers each fill one part of the display.
 */
#pragma once

#include "match3/level/records/LevelBalance.h"
#include "match3/screens/endings/LevelEnding.h"
#include "ui/windows/UIBaseWindow.h"

class LocalizedTextStyleComponent;
class TextStyleBase;
class UISysSharePopup;

/// Shows what a won level has brought.
class UILevelCompleteWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UILevelCompleteWindow>& type);

    /// The rewards have been granted already.
    void SetData(const std::vector<Match3Engine::LevelReward>& rewards, bool shareAllowed, const std::string& key,
                 Match3Type levelType, int level, int score, bool timerLevel);
    void OpenWindow() override;
    void CloseWindow() override;
    // Takes the close button's path, so its visibility check applies here too.
    void TryCloseWindowByEscapeButton() override { OnClickCloseButton(); }

    // Continuing and closing both leave the level.
    void OnClickContinueButton() { OnClickCloseButton(); }
    void OnClickCloseButton();
    void OnClickPlayerLevelRankButton();
    void OnClickSysShareButton() {}
    /// Leaves by way of the share card, if one is due.
    void QuitMatch3();
    void ReplayPostProcess();

    // Takes no argument, to serve as the delayed call that ends OpenWindow's lock on the buttons.
    void EnableClick() { EnableButtons(true); }
    void PlayStarFX() const;
    static void DestroyStarFX();

    Ref<SceneObject> starContainer;

private:
    void EnableButtons(bool enabled);
    void CheckMaxLevel();
    void CreateUIRewards();
    void SetDiffcultTemplate();
    void ShowLevelLine();
    void UpdateStarAndScores();
    void CheckChefGift();
    void StopAllTweens();

    int currentLevel = 0;
    // From 0 to 2; indexes the picture lists, the text styles and the titles.
    int hardlveltype = 0;
    // Reset to 0 by SetData and added to starCounts wherever a total is passed on.
    int oldstarsCount = 0;
    int starCounts = 0;
    int currentLevelScore = 0;
    // The rewards given to SetData plus one Stars entry.
    std::vector<Match3Engine::LevelReward> rewardsData;
    bool share = false;
    // Together with levelKey, decides how the level line is worded.
    Match3Type match3Type = Match3Type::Default;
    std::string levelKey;
    // Takes effect only along with sysShareWindow; the ranking popup is told of it as well.
    bool sysSharePopupWillShow = false;

    Ref<engine::Button> BtnContinue, BtnClose, BtnShare, BtnPlayerRank;
    Ref<UISysSharePopup> sysShareWindow;
    Ref<SceneObject> maxlevelQuitButton, ChefGift, backgroundEffect;
    Ref<engine::Image> DiffBgUpSp, DiffBgDownSp, DiffBgBottomAdlist, DiffTitleBgSpL, DiffTitleBgSpR;
    // One picture for each difficulty, in the order of hardlveltype.
    LevelEnding::Dress DiffBgUpSprite, DiffBgDownSprite, DiffTitleBgSprite;
    std::vector<Asset<TextStyleBase>> textStyleArr;
    Ref<LocalizedTextStyleComponent> LocalizedTextStyleComponentCurrentScore;
    Ref<engine::Text> DiffTitle, LevelNum, currentScoreNum, rewardCoinsText;
};
