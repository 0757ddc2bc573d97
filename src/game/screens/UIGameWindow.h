#pragma once

#include "content/localization/ILocalize.h"
#include "core/GameEventArgs.h"
#include "ui/UiFwd.h"
#include "ui/animation/UIAnimationMode.h"
#include "ui/windows/AskedBy.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UISimpleWindow.h"

class AreaEpisodeImage;
class Building;
class UIBlackoutScreen;
class UIBottomSlideMenu;
class UIBubbles;
class UICurrencyController;
class UIDailyQuestSliderPanel;
class UIDialogueBubble;
class UIElementBaseAnimation;
class UIEventNotificationController;
class UINotificationsPanel;
class UIUpdater;
enum class Match3Type;
enum class SoftCurrencyType;
struct BundleUI;

namespace engine {
class Font;
class ParticleSystem;
} // namespace engine

/// The tabs of the town's bottom menu. `Map` is the bare town; each other one owns a window.
enum class BottomMenu { Shop, Clan, Map, Leaderboard, Settings };

/// The town's main screen, "GameUI": counters, play button, tabs and side buttons. It is the base of the active list
/// and the parent of the popups made on demand, so it stays, without its HUD, while a level is played.
class UIGameWindow : public UISimpleWindow, public ILocalize {
public:
    static void Describe(TypeBuilder<UIGameWindow>& type);
    UIGameWindow();
    ~UIGameWindow() override;

    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnLanguageSwitch() override { UpdateHeartsCount(); }
    void TryCloseWindowByEscapeButton() override;

    /// Makes a popup a child of this screen.
    void AddUIBaseWindowToDict(Ref<UIBaseWindow> window);
    /// Makes the closed windows that were made before this screen its popups, as those made after it are.
    void AdoptEarlierWindows();
    /// A window whose template lives in a loaded content bundle; empty if there is none. One whose file there is
    /// damaged tells the player so when they asked for it.
    Ref<UIBaseWindow> LoadBundleUI(const std::string& windowId, AskedBy asker = AskedBy::Game);
    template <class T>
    Ref<T> LoadBundleUI(const std::string& windowId, AskedBy asker = AskedBy::Game)
    {
        return LoadBundleUI(windowId, asker).As<T>();
    }

    void ShowHUD(bool fromGameController);
    void HideHUD(bool hideBottomSlider);
    void ShowBottomElements(bool showBottomSliderOnly);
    void HideBottomElements(bool hideBottomSlider);
    void ShowTopElements() { ShowTopGroups(UIAnimationMode::Default); }
    void HideTopElements();
    void ShowTopElementsImmediate() { ShowTopGroups(UIAnimationMode::Immediate); }
    void HideTopElementsImmediate();
    /// Whether the top bar stands in view or is on its way there. A bar that cannot tell counts as shown.
    bool AreTopElementsShown() const;
    /// Lifts the counters above open popups, for rewards to fly to.
    void MoveTopElementsToTopLayer();
    void MoveTopElementsToDefaultLayer();
    void ShowTopDailyQuestElements();
    void HideTopDailyQuestElements();
    /// These two switch the whole HUD on and off, around a level.
    void ShowHUDElements();
    void HideHUDElements();
    void ShowDefaultPanel();

    /// The level button shows the next level, and the daily videos' button comes once they can be watched.
    void SetupLevelButton();
    void EnableLevelButtonAndAreaImage(bool flag);
    void EnableBottomSlideMenu(bool flag);
    /// Opens the task window of the track's next level, or says that there is none.
    void OnStartMatch3ButtonClick();
    void OnStartMatch3ButtonClick(Match3Type type, const std::string& key = "");
    void DoPlayBtnTween(Action callback);
    void DoUpdatePlayBtnLevelUI() {}
    void UpdateMatch3Button() {}

    // UIGameWindowCounters.cpp

    void UpdateElements();
    void UpdateCurrencysCount();
    /// Leaves the stars alone: the screens count those up themselves.
    void UpdateCurrencyCount(SoftCurrencyType type);
    void UpdateCoinsCount();
    void UpdateHeartsCount();
    void OnInfiniteLivesChanged(bool on);
    void OnInfiniteCollectChanged(bool on);
    void UpdateInfinityLives();
    void UpdateInfinityCollect();
    /// "hh:mm:ss", or "mm:ss" without hours. Whole days are dropped.
    static std::string GetTimeFormat(int seconds);
    /// The days begun, or "hh:mm:ss" on the last one.
    static std::string GetDailyTimeFormat(int seconds);
    static std::string GetHeartRecoveryTimeLeftString();
    static std::string GetInfinityLivesTimeLeftString();
    static std::string GetInfinityDoubleCollectTimeLeftString();

    // UIGameWindowButtons.cpp

    void OnCoinsButtonClick(const std::string& reffer);
    /// Opens the clan screen; without the player's profile it first waits for it behind the wait sign.
    void OnClickMyClan();
    bool IsWaitingForMyProfile() const { return waitingForMyProfile; }
    void OnClickMapButton();
    void OnClickLeaderboard();
    void OnClickBottomSettings();
    void closeAllBottomOpenedWindows(BottomMenu tab, bool showMap);
    void OnResetBottomMenuAndCloseAllTabs();

    void OnHeartsButtonClick();
    void OnCurrencyButtonClick(SoftCurrencyType type);
    void OnStarsButtonClick();
    void OnSettingsButtonClick();
    void OnGpButtonClick();
    void OnShareButtonClick();
    void OnClickDailyQuestButton();
    void OnClickDailyRewardsWithWatchingAdsButton();
    void OnBackGroundDownloadClick();
    void OnClickAreaEpisode();
    void OnClickZephyPass();
    void UpdateZephyPassIcon();
    void OpenTurnplateWindow();
    void ShowTurnplateBtn();
    void HideTurnplateBtn();
    void SetTurnplateHint(bool shown);

    void ForceOpenJournal();
    void OpenJournal();
    void CheckHideOrShowTaskBtn();
    void OpenCutScene();
    void OpenCustomizeBuildingWindow(std::shared_ptr<Building> building, PopupCallback callback,
                                     bool freeCustomization);
    void OpenCustomizeShopBuildingWindow(std::shared_ptr<Building> building, PopupCallback callback,
                                         bool freeCustomization);
    /// True when this level of the main track unlocks a booster; its popup opens only the first time.
    bool TryOpenUnlockBoosterPopup(PopupCallback callback = {});

    /// Once the shop has begun to close, tells it that it came from the tab bar. Nothing starts it yet.
    Routine changeCanvasOrder();
    /// Ten coins fly from the town into the wallet, and then the sum is paid in tenths. Nothing starts it yet.
    Routine CoinRewardsRoutine(int count);
    /// Shows for a moment what a daily task collected, with the picture of its day. Nothing starts it yet.
    Routine CollectedQuestAmount(int amount, int day);

    void OnClickMyAvatarButton() {}
    void OnClickMyProfileOnSlideMenu() {}
    void OnClickGoHomeButton() {}
    void OnCloseUserProfilePopupWindow() {}

    // UIGameWindowTournaments.cpp

    /// Shows `starTourRank`, whatever the argument.
    void UpdateStarTourIcon(int rank);
    void UpdateClanTourIcon();
    void StarTourRankReset();
    void OnClickStarTournament(bool isPreWarmAuto);
    void OnStarTourPreWarmPopupClosed(PopupCallbackParameters result);
    void EnrollStarTourPopup();
    void EnrollStarTour();
    void ReachLevelToAttendStarTournament();
    void OnClickClanTournament();
    void OnClanTourPreWarmPopupClosed(PopupCallbackParameters result);
    void JoinAClanToAttendClanTournament();
    void InviteMoreMemberToAttendClanTournament();
    void OnCloseDefaultPopupWindow(PopupCallbackParameters result);
    Routine CollectStarsAmount(int starCount);

    /// The window that a button leads to. Where there is none the player is told so, and nothing else happens.
    template <class T>
    static Ref<T> Destination(const std::string& windowId)
    {
        return FindDestination(windowId).As<T>();
    }
    static Ref<UIBaseWindow> FindDestination(const std::string& windowId);

    /// Its handlers run once and are then dropped.
    static inline Event<> OnAnimationsCompleted;

    /// Counted from 0; -1 while it is not known.
    int starTourRank = -1;

    Ref<UIBottomSlideMenu> uIBottomSlideMenu;
    Ref<UICurrencyController> currencyController;
    Ref<UINotificationsPanel> notificationsPanel;
    Ref<UIDailyQuestSliderPanel> DailyQuestPanel;
    Ref<AreaEpisodeImage> areaEpisodeImage;
    Ref<engine::Button> LevelButton;
    Ref<engine::Image> infinityLivesIcon;
    Ref<engine::Image> zephypassslider;
    Ref<SceneObject> backGroundDownloadBtn, sharingButton, ZephyPass;
    // Where rewards fly from and to.
    std::vector<Ref<SceneObject>> CoinPos;
    Ref<SceneObject> LevelButtonHitPoint, RewardItemStartPointObj, UIStarContainer;
    // Layers that the town and its story fill.
    Ref<UIDialogueBubble> dialogueBubble;
    Ref<UIBubbles> bubbles;
    Ref<UIBlackoutScreen> blackoutScreen;
    Ref<UIEventNotificationController> eventNotificationController;
    Ref<SceneObject> iconsContainer, questNotification;

protected:
    void CreateWindow() override;
    virtual void AnimationsCompleted();

private:
    void ShowTopGroups(UIAnimationMode mode);
    void HideTopGroups(UIAnimationMode mode);
    /// Sets `damaged` when an entry for it names a file that cannot be read.
    Ref<UIBaseWindow> LoadListedWindow(const std::vector<BundleUI>& list, const std::string& windowId,
                                       Ref<SceneObject> container, bool& damaged);
    static bool TryOpenMaxLevelPopup(Match3Type type, const std::string& key);

    void WatchGame();
    void StopWatchingGame();
    void OnProgressLoaded(const GameEventArgs&) { UpdateElements(); }
    void OnHeartsChanged(const ValueChangedArgs<int>&) { UpdateHeartsCount(); }
    void OnCoinsChanged(const ValueChangedArgs<int>&) { UpdateCoinsCount(); }
    void OnCurrencyChanged(SoftCurrencyType type, const ValueChangedArgs<int>&) { UpdateCurrencyCount(type); }
    void OnStarsChanged(const ValueChangedArgs<int>& stars);

    static Ref<UIBaseWindow> WindowOf(BottomMenu tab);
    BottomMenu ActiveTab() const;
    void SwitchTab(BottomMenu tab);
    void CloseTabsBut(BottomMenu tab);
    Routine ReturnToMapAfter(Ref<UIBaseWindow> window, BottomMenu tab);
    PopupCallback ThenShowDefaultPanel(PopupCallback callback);
    /// Keeps the bubble off the next screenshot of the share window.
    void HideDialogueBubble();
    /// Ends at once the HUD's slides out that are still under way, so that a picture shows none of it.
    void FinishHidingHUD();

    /// A handler that calls `method` while this screen exists.
    PopupCallback Handler(void (UIGameWindow::*method)(PopupCallbackParameters));
    void OpenClanAlert(const std::string& descriptionKey);
    void WaitForMyProfile();
    void OnMyProfileForClan();
    void ShowRankChange();

    Ref<SceneObject> hudElements;
    Ref<UIElementBaseAnimation> topElementsAnimation, topLeftElementsAnimation, topRightElementsAnimation,
        topDailyQuestElementsAnimation, bottomElementsAnimation, bottomPlayButtonElementsAnimation,
        bottomLeftElementsAnimation, bottomRightElementsAnimation, eventIconsAnimation;
    /// The play button's pictures, by difficulty grade.
    std::vector<Asset<engine::Sprite>> hardsprites;
    Ref<SceneObject> ShopBtn, _gpButton, turnplateBtn, turnplateHint;
    /// Opens the daily videos' popup.
    Ref<SceneObject> videosButton;
    /// A flying coin, and the sparkle where the coins land.
    Ref<SceneObject> Coinfab;
    Ref<engine::ParticleSystem> Fx;
    Ref<SceneObject> dailyTaskCollectAnim;
    Ref<engine::Image> questCollectTarget;
    /// By quest day.
    std::vector<Asset<engine::Sprite>> questCollectTargetTexture;
    Ref<engine::Text> questCollectedCount;

    Ref<engine::Text> heartsCountTextElement, heartsTimerTextElement, DoubleCollectText;
    Ref<SceneObject> Plus, DoubleCollectIcon, DoubleCollectBg;
    Ref<UIUpdater> timerUpdater, doubleCollectUpdater;

    Ref<SceneObject> StarTourIcon, ClanTourIcon, starTourCollectAnim, starTourIconImage;
    Ref<engine::Text> StarTourTimeText, StarTourRankText, starCollectCount, ClanTourTimeText;
    Ref<UIUpdater> StarTourTimeTimer, ClanTourTimeTimer;
    std::vector<Ref<SceneObject>> collectStars;

    std::vector<BundleUI> bundleWindowsToPreload, bundlePopupsToPreload;
    /// For the texts of windows that come from bundles.
    Asset<engine::Font> font;
    /// A tap of the clan tab waits for the player's profile.
    bool waitingForMyProfile = false;
};
