#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "game/GameController.h"
#include "player/SoftCurrencyType.h"

enum class BoosterType;
class BoosterButton;
class EnergyBar;
class UICollectTaskInfo;
class UICurrencyController;
class UIExplosionChainPopupTween;
class UIGameWindow;
class UILevelProgressPanel;
class UITweenMoveAnimation;
class UIUpdater;

namespace engine {
class Image;
class InputField;
class Skeleton;
class Sprite;
class Text;
class Toggle;
} // namespace engine

/// Everything around the board of a level: goals and moves, boosters, the helper, the dark layers and banners. It also
/// leads the level's entry from the zoom to the first move. The static operations act on the scene's one HUD, and do
/// nothing without it. Its template is "match3/hud/HUD".
class HUDController : public MonoSingleton<HUDController> {
public:
    static void Describe(TypeBuilder<HUDController>& type);

    static inline int level = 0;
    static inline int moves = 0;
    static inline float timeLeft = 0;
    static inline bool ShowingHUD = false;

    void SetLevelNum(int levelNum);
    static void SetMovesCount(int count);
    static int GetMovesCount() { return moves; }
    static void SetTimeLeft(float time);
    static void SetTimeLimitMode(bool enabled);
    static void SetScoreNum(int num);
    static void ResetScore();
    static int GetScore();
    static void StopMovesAnimatior();
    static void PlayMovesHittedAni();
    /// Also stops the routines that the HUD hosts.
    static void ResetToInitialState();
    static void ResetProgress();
    static Ref<SceneObject> GetScoreLabelTans();
    Ref<SceneObject> GetPanelTrans() const;

    static void AddSlotToCollectPanel(int chipId, int needChips);
    static void AddSlotToCollectPanel(int chipId);
    static Ref<UICollectTaskInfo> GetCollectPanelSlotInfo(int id);
    static void SetCollectPanelSlotData(int id, int count, int need);
    static void SetCollectPanelSlotData(int id, int count);
    static std::optional<Vec3> GetCollectPanelSlotPos(int id);
    /// The moves counter for the id of the cap, else none.
    static std::optional<Vec3> GetCollectPanelSlotPos(int id, bool cap);
    static std::optional<Vec3> CollectPanelSlotPos();
    /// The icons of the goals that show.
    static std::vector<Asset<engine::Sprite>> GetCollectTaskImage();

    static void AddSlotToSkillEnergyCollectPanel(int chipId, int needChips);
    static Ref<UICollectTaskInfo> GetSkillEnergyCollectPanelSlotInfo(int id);
    static void SetSkillEnergyCollectPanelSlotData(int id);
    static void SetSkillEnergyProgress(float progress);
    static Ref<EnergyBar> GetEnergyBar() { return nullptr; }

    static void ShowHUD();
    static void HideHUD();
    static void ShowBoosterButtonPanel();
    static void HideBoosterButtonPanel();
    /// While a booster is armed, only its own button takes clicks.
    static void SetOtherBoosterButtonGray(BoosterType boosterType);
    static void SetOtherBoosterButtonAlive() { ShowBoosterButtonPanel(); }
    static void DisableBoosterButton();
    static void EnableBoosterButton();
    /// Makes the boosters and the board's cells deaf; with `ctlSettingBtn` it also shuts the pause panel.
    static void DisableButtons(bool ctlSettingBtn);
    static void EnableButtons();
    static void StopBoosterAnimation();
    static void RefreshBoosterButton(BoosterType boosterType);
    static void ShowBoosterFromWatchAdButton() {}
    void BoostersFromMatch3SceneWatchAd();
    static void ShowSettingsPanel();
    void ShowCoinPanel();
    void HideCoinPanel();
    static bool GetMusicMute();
    static bool GetVibrateEnabled();
    static void HideCurrentNPC(bool happy);

    /// Dims all but the board while a booster is aimed, and says what it does.
    void BlurSlots(BoosterType boosterType);
    void UnblurSlots();
    /// Dims the board too.
    void BlurGridForMixRainbow();
    void UnBlurGridForMixRainbow();
    static void ShowShufflePopup();
    /// A copy of the popup, swinging in; the caller removes it.
    static Ref<SceneObject> GetShufflePopup();
    static void HideShufflePopup();
    static void ShowPartyTimePopup();
    static void HidePartyTimePopup() {}
    static void ShowExplosionChainPopup(Vec3 /*pos*/, int /*index*/) {}
    static void SetScorePopup(Vec3 /*position*/, int /*color*/, int /*score*/) {}
    static void SetFirework(Vec3 position, int count);
    static void ShowTapToSkipButton();
    static void HideTapToSkipButton();
    void AddCapsMove(int moves);

    // The entry of a level; each phase leads to the next.
    void StageZoomInPhase();
    void NpcEnterStagePhase();
    void FUEHowToPlayPhase();
    void BoostersUserBoughtEnteringPhase();
    void OnRainbowFartEnabled();

    /// Minutes and seconds, after the hours of the day if there are any.
    static std::string GetTimeFormat(int seconds);

    void OnStart() override;
    void OnDestroy() override;

    Ref<UILevelProgressPanel> ProgressPanel;
    Ref<UITweenMoveAnimation> ProgressPanelTrans, BottomBusterPanelTrans, BottomBusterPanelTransBG, SettingsPanelTrans,
        UserPanelTrans;
    Ref<SceneObject> collectPanelSlotTransform;
    /// Spoon, mitten, bag, spade.
    std::vector<Ref<BoosterButton>> boosterButtons;
    Ref<engine::Toggle> PauseButton, MusicButton, VibrateButton;
    Ref<UICurrencyController> currencyController;
    Ref<EnergyBar> SkillEnergyBar;
    /// Where the helper stands; the tutorial lifts its frame over the mask.
    Ref<SceneObject> NPCContainer, NPCFrameContainer, NPCFrameContainerParent;
    Ref<engine::Skeleton> PartyTimePopupSkeletonArt;
    GameController::FreeBoosterRate currentBoosterRate;
    Ref<engine::InputField> InputSeed;
    Ref<UIGameWindow> m_GameWindow;

private:
    static inline Ref<UIExplosionChainPopupTween> explosionChainAni;

    void SetAiming(bool aiming);
    void WatchWallet();
    void StopWatchingWallet();
    void OnInfiniteLivesChanged(bool infiniteLives);
    void OnHeartsChanged(const ValueChangedArgs<int>& args);
    void OnCoinsChanged(const ValueChangedArgs<int>& args);
    void OnStarsChanged(const ValueChangedArgs<int>&) {}
    void OnCurrencyChanged(const ValueChangedArgs<int>& args, SoftCurrencyType type);
    void UpdateHeartsCount();
    void UpdateInfinityLives();
    void RunHeartsTimer(std::string (*text)());
    static std::string GetInfinityLivesTimeLeftString();
    static std::string GetHeartRecoveryTimeLeftString();
    void SetDiffIcon();
    static void SetAllColliders(bool state);

    Ref<SceneObject> BlackCarpet, CoverSlotGridsBlackMask;
    Ref<engine::Image> fueBoosterIcon;
    Ref<engine::Text> fueBoosterName, fueBoosterDesc;
    /// In the order of `boosterButtons`.
    std::vector<Asset<engine::Sprite>> boosterImageArray;
    Ref<engine::Text> heartsCountTextElement, heartsTimerTextElement;
    Ref<engine::Image> infinityLivesIcon;
    Ref<UIUpdater> timerUpdater;
    Ref<SceneObject> ShufflePopup, firework, ExplosionChainPopup;
    /// By difficulty.
    std::vector<Asset<engine::Sprite>> DiffSprite_BG, DiffSprite_settingsicon, Diff_ribbon;
    Ref<engine::Image> DiffSr_TopBG, DiffSr_BottomBG, DiffSr_settingsicon;
    std::vector<Ref<engine::Image>> targetmovesRibbon;
};
