#pragma once

#include "player/BoosterType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UIAdvertisementButton;
class UIBoosterElementOfTask;
class UIUpdater;

/// What the windows that lead into a level share: the boosters to choose, the countdown of those that are free for a
/// while, the one that a video wins, and the state of the lives.
class UIPreLevelWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIPreLevelWindow>& type);

    Ref<engine::Text> levelTxt() const { return LevelTitleText; }

    void BuyBoostA() { OnBoosterButtonClick(BoosterType::Bomb_H); }
    void BuyBoostB() { OnBoosterButtonClick(BoosterType::Bomb_Square); }
    void BuyBoostC() { OnBoosterButtonClick(BoosterType::Bomb_Rainbow); }
    /// Chooses it, takes the choice back, or offers to buy it.
    void OnBoosterButtonClick(BoosterType type);
    void UpdateBoosters();
    virtual void UpdateTimedBoosters();
    void OnInfinityLivesChanged(bool isInfinityLives);

    /// The kind that the video button shows just now.
    BoosterType currentChosenBoosterType{};

protected:
    /// Begins an opening's choice, once the window is active.
    void OfferBoosters();
    void WatchLives();
    void StopWatchingLives();
    /// Stops the cycle on the kind that shows, and plays the video for it.
    void PlayFreeBoosterVideo(const std::string& placement);
    /// Whether the coins cover all the chosen boosters.
    bool CheckBoosterPrice() const;

    std::vector<BoosterType> boughtBoostersBeforeLvl;
    Ref<engine::Text> LevelTitleText;
    Ref<SceneObject> brokenHeart;
    Ref<UIAdvertisementButton> randomBoosterButton;

private:
    void OfferToBuy(BoosterType type);
    void CheckBombUnlock();
    void ShowTimeLeft();
    void BoosterAnimation();
    Routine AnimateBoosterTypeLoop();

    Ref<SceneObject> livesIcon, infinityLivesIcon;
    std::vector<Ref<UIBoosterElementOfTask>> boosterElements;
    std::vector<Ref<SceneObject>> boosterslock;
    Ref<UIUpdater> _timedBoosterTimer;
    Ref<engine::Text> TotalTime;
    Ref<engine::Image> randomBoosterImage;
    /// In the order of `GameController::FreeBoosterTypes`, like the times.
    std::vector<Asset<engine::Sprite>> randomBoosterSprites;
    std::vector<float> randomBoosterShowTime;
};
