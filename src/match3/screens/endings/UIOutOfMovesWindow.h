#pragma once

#include "match3/screens/endings/UIMovesDealWindow.h"

/// Offers more moves when they have run out, for coins or from the wheel of prizes.
class UIOutOfMovesWindow : public UIMovesDealWindow {
public:
    static void Describe(TypeBuilder<UIOutOfMovesWindow>& type);

    Ref<UIOutOfMovesWindow> SetData(const LevelEnding::Goals& progress, int failNumber);
    /// Names the quest of the day.
    void SetDescribe(int index);
    void OpenWindow() override;
    void CloseWindow() override;

    void OnClickButtonContinueWGold();
    void OnWinMovesButtonClicked();
    /// A player with a gift or a quest to lose is warned first.
    void OnClickButtonClose();
    void ButtonCloseAction() override;
    void PostCloseWindowAction();
    void ChefGiftAnimation();
    void CheckWatchAd(bool enable) override;
    /// Always white.
    void SetTextColor() override;

    /// The videos watched on the wheel in this attempt, and whether one was in this opening.
    int watchAdsTurnplateTimes = 0;
    bool adIsWatched = false;
    /// The button that buys the moves, for a tutorial to light.
    Ref<SceneObject> PlayButtonTransform;

private:
    enum Wheel { VideoWheel, CoinWheel };

    void GrantVideoReward() override;
    const char* ShopSource() const override { return "out_of_moves"; }
    void ShowFullLayout(bool full);
    void EnableButtons(bool enabled);
    void OfferInterstitial() const;

    LevelEnding::Goals collect;
    int getTurnplateId = VideoWheel;
    int getTurnplateStepId = 0;

    Ref<engine::Text> loseDescribe, dscribe, _coundownText;
    Ref<SceneObject> Move, gift, toparea, bottomarea, bg, questTargetObject, contiuneWwatchTVCooldown;
    Ref<engine::Image> DiffButtonList;
    LevelEnding::Dress DiffButtonListSprite;
    std::vector<Ref<engine::Button>> ButtonList;
};
