#pragma once

#include "engine/tween/Curve.h"
#include "events/turnplate/TurnplateSetting.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class Chunk;
class UIAdvertisementButton;
class UIUpdater;
namespace engine {
class TextStyle;
class TweenPlayer;
} // namespace engine

/// The wheel of prizes for a level that has run out of moves. It spins idly until the player stops it with a video
/// (the video wheel) or with coins (the coin wheel); the sector it stops at is drawn by the chances of the wheel's
/// step, and the sector under the pointer is paid through the video-rewards popup. Moves go to the running level;
/// after a prize of the video wheel the window comes back as the coin wheel.
class UITurnplateWindow : public UIBaseWindow {
public:
    static constexpr char NameId[] = "Turnplate";
    static constexpr int VideoWheel = 0;
    static constexpr int CoinWheel = 1;

    static void Describe(TypeBuilder<UITurnplateWindow>& type);

    /// The sector index that `random` in 0 .. `range` - 1 draws from the percentages: the count of percentages
    /// when they add up to less than 100 and `random` lies beyond them.
    static int DrawSector(const std::vector<float>& percentages, int random, int range);
    /// The prizes of a wheel in sector order, with the coin wheel's stand-ins for boosters not yet open to the player.
    static std::vector<TurnplateSetting::TurnplateData> PrizesOf(int turnplateId);
    /// Pays the prize of a paid stop that a game ended before it was given, or gives back the coins of the stop when
    /// the prize was moves for the level that is gone.
    static void SettleOwedStop();

    /// Takes the wheel's prizes and its step's chances; `onClose` runs once when the window closes.
    void SetData(int turnplateId, int turnplateStepId, Action onClose);
    void OpenWindow() override;
    void CloseWindow() override;
    /// The back key waits while a paid stop runs to its prize.
    void TryCloseWindowByEscapeButton() override;

    void OnStopClick();
    /// The result of the stop button's video.
    void ButtonAdvertisementActionCallback(bool success);
    void StopSpin();
    /// Runs or rests the rim lights; resting also stops every routine of the window.
    void WheelAnimation(bool play);
    /// Counts the video's cooldown down each second until another video may be watched.
    void UpdateWatchAdCountDownText();

    int CurrentTurnplateId() const { return currentTurnplateId; }
    int CurrentTurnplateStepId() const { return currentTurnplateStepId; }
    bool IsSpinning() const { return spining; }
    float AnglePerItem() const { return anglePerItem; }
    const std::vector<TurnplateSetting::TurnplateData>& Prizes() const { return turnplateStepRewardsData; }

    /// The sector under the pointer, which the sectors report as they pass it.
    int rewardIndex = 0;
    /// The pointer; where it touches the wheel the sectors and pegs feel it.
    Ref<SceneObject> arrow;

private:
    void Prepare();
    void DressSectors();
    void CheckAd(bool retry);
    Routine RetryAdCheck();
    Routine StopSpinRoutine(float stopAngle);
    Routine AfterStop();
    Routine GiveMoves(int moves);
    Routine SwitchToCoinWheel();
    Routine CloseLater(float seconds);
    Routine RimLights();
    void LightRims(int first, int second);
    void TickCountdown();
    void ColourCoinText();
    Ref<engine::TweenPlayer> IdleSpin() const;

    std::vector<Asset<engine::Sprite>> pointSp;
    Ref<SceneObject> parent;
    Ref<SceneObject> wheel;
    engine::Curve turnaroundCurve;
    std::vector<Ref<engine::Image>> point1, point2;
    Ref<engine::Button> close;
    Ref<UIAdvertisementButton> stopAdButton;
    Ref<SceneObject> buttonPanel;
    Ref<SceneObject> adIcon, coinIcon;
    Asset<engine::TextStyle> rewardTextMat;
    Ref<engine::Text> coinText;
    Ref<SceneObject> moveRewardsTextPos, generalRewardsTextPos;
    Ref<SceneObject> window_base;
    Ref<SceneObject> arrowResetPos;
    Ref<UIUpdater> _countdownTimer;
    Ref<engine::Button> countdownButton;
    Ref<engine::Text> _countdownText;
    int roundSpeed = 1;
    int coinCostEachStop = 500;
    std::vector<Ref<Chunk>> chunks;
    std::vector<TurnplateSetting::TurnplateData> turnplateStepRewardsData;
    std::vector<float> turnplatePropertyList;
    Action callback;
    Action getRewardCallback;
    int currentTurnplateId = VideoWheel;
    int currentTurnplateStepId = 0;
    bool spining = false;
    float anglePerItem = 0;
    int baseNum = 1000;
    /// From a paid stop until the prize popup's continuation: the back key must not close the wheel then.
    bool paidStop = false;
    /// The coins that the stop under way cost.
    int stopPrice = 0;
};
