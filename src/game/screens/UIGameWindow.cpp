/*
 * Runs the town's main screen: the HUD, the level button and the windows that hang from it.
 * OnStart takes over windows made earlier, registers this screen as GameUI and fills the level
 * button; LateUpdate then keeps the tab bar and the HUD's input in step with open windows and
 * cutscenes. LoadBundleUI builds further windows out of held bundles and files them in
 * _childWindows or _childPopups. The HUD's parts come and go as animation groups, with
 * IsGameHudHided on GameController as the shared record. OnStartMatch3ButtonClick sets up
 * LevelLoadController before it opens the task window.
 */
#include "game/screens/UIGameWindow.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/BundleUI.h"
#include "core/InvokeHelper.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/actions/ActionStartMatch3.h"
#include "cutscenes/blackout/UIBlackoutScreen.h"
#include "cutscenes/bubbles/UIBubbles.h"
#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/daily/UIDailyQuestSliderPanel.h"
#include "events/special/UIEventNotificationController.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/UIMaxMatch3LevelPopup.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "player/ProgressData.h"
#include "shop/ads/AdvertisementManager.h"
#include "social/inbox/UINotificationsPanel.h"
#include "town/map/AreaEpisodeImage.h"
#include "ui/animation/UIElementBaseAnimation.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/layout/UIBottomSlideMenu.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

/// How long the top bar takes to slide out.
constexpr float TopSlideSeconds = 0.3f;
// DoPlayBtnTween waits this long for its callback and PlayButtonUpdateDelay for the button's
// refresh, which so comes 1.2 seconds after the callback.
constexpr float PlayButtonCallbackDelay = 2;
constexpr float PlayButtonUpdateDelay = 3.2f;

bool IsVisible(const std::string& windowId)
{
    const auto window = UIMainController::Instance()->GetWindow<UIBaseWindow>(windowId);
    return window && window->IsWindowVisible();
}

/// The task window's Play was pressed, and the window still closes before the level is asked for.
bool LevelIsStarting()
{
    const auto task = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_MATCH3TASK).As<UIMatch3TaskWindow>();
    return task && task->IsStartingLevel();
}

} // namespace

ENGINE_TYPE(UIGameWindow, UISimpleWindow);

void UIGameWindow::Describe(TypeBuilder<UIGameWindow>& type)
{
    ENGINE_REQUIRED(type, hudElements, topElementsAnimation, topLeftElementsAnimation, topRightElementsAnimation,
                    topDailyQuestElementsAnimation, bottomElementsAnimation, bottomPlayButtonElementsAnimation,
                    bottomLeftElementsAnimation, bottomRightElementsAnimation, eventIconsAnimation);
    ENGINE_REQUIRED(type, uIBottomSlideMenu, notificationsPanel, DailyQuestPanel, areaEpisodeImage, LevelButton,
                    hardsprites, ShopBtn, _gpButton, sharingButton, backGroundDownloadBtn, turnplateBtn, turnplateHint,
                    ZephyPass, zephypassslider);
    ENGINE_REQUIRED(type, currencyController, heartsCountTextElement, heartsTimerTextElement, Plus, infinityLivesIcon,
                    timerUpdater, DoubleCollectIcon, DoubleCollectBg, DoubleCollectText, doubleCollectUpdater);
    ENGINE_REQUIRED(type, StarTourIcon, StarTourTimeText, StarTourTimeTimer, StarTourRankText, starTourCollectAnim,
                    collectStars, starTourIconImage, starCollectCount, ClanTourIcon, ClanTourTimeText,
                    ClanTourTimeTimer);
    ENGINE_REQUIRED(type, CoinPos, LevelButtonHitPoint, RewardItemStartPointObj, UIStarContainer, dialogueBubble,
                    bubbles, blackoutScreen, eventNotificationController, iconsContainer, questNotification);
    ENGINE_REQUIRED(type, Coinfab, Fx, dailyTaskCollectAnim, questCollectTarget, questCollectTargetTexture,
                    questCollectedCount);
    // videosButton is not among the required fields, so SetupLevelButton tests it before use.
    ENGINE_FIELDS(type, bundleWindowsToPreload, bundlePopupsToPreload, font, videosButton);

    // The method has two overloads, so the cast picks the one without parameters.
    type.Method("OnStartMatch3ButtonClick",
                static_cast<void (UIGameWindow::*)()>(&UIGameWindow::OnStartMatch3ButtonClick));
    ENGINE_METHODS(type, OnCoinsButtonClick, OnClickMyClan, OnClickMapButton, OnClickLeaderboard, OnClickBottomSettings,
                   OnHeartsButtonClick, OnStarsButtonClick, OnSettingsButtonClick, OnGpButtonClick, OnShareButtonClick);
    ENGINE_METHODS(type, OnClickDailyQuestButton, OnClickDailyRewardsWithWatchingAdsButton, OnBackGroundDownloadClick,
                   OnClickAreaEpisode, OnClickZephyPass, OpenTurnplateWindow, OnClickStarTournament,
                   OnClickClanTournament, ForceOpenJournal);
}

UIGameWindow::UIGameWindow() = default;
UIGameWindow::~UIGameWindow() = default;

void UIGameWindow::CreateWindow()
{
    UISimpleWindow::CreateWindow();
    WatchGame();
    sharingButton->SetActive(ResourceManager::GetGameSettings()->sharingSettings.enableNativeShare);
    if (AppUtils::GetCHN().find("CN_NOIAP") != std::string::npos)
        ShopBtn->SetActive(false);
}

void UIGameWindow::OnStart()
{
    AdoptEarlierWindows();
    GameController::Instance()->GameUI = this;
    SetupLevelButton();
    uIBottomSlideMenu->ResetMenu();
}

namespace {

/// While a cutscene plays, the town's buttons wait for it.
bool CutsceneHoldsTown()
{
    if (!ActionManager::IsRunning() || !ActionManager::HasInstance())
        return false;
    // A cutscene that waits for a level leaves the town's level button to the player who lost or left it.
    const auto& queue = ActionManager::Instance()->StageQueue;
    // Just the first stage in the queue is looked at, and one running action of either level kind
    // there is enough to free the buttons.
    if (!queue.empty())
        for (const auto& action : queue.front()->ActionQueue)
            if (action && action->IsRunning() &&
                (std::dynamic_pointer_cast<ActionStartMatch3>(action) ||
                 std::dynamic_pointer_cast<ActionOpenMatch3Window>(action)))
                return false;
    return true;
}

} // namespace

// Both states are worked out anew at each pass, so windows and cutscenes need not restore them on
// closing, and a value set elsewhere lasts no longer than the next pass.
void UIGameWindow::LateUpdate()
{
    // The tab bar stays in reach above a tab's window, but not above what that window opens in turn.
    const Ref<UIBaseWindow> tabWindow = WindowOf(ActiveTab());
    bottomElementsAnimation->GetComponent<Canvas>()->overrideSorting =
        tabWindow && tabWindow->IsWindowVisible() && UIMainController::Instance()->WindowCountInQueue() == 2;
    // A cutscene may walk its characters for a while before it hides the HUD; meanwhile the town's buttons must not
    // open a window over it or start another quest's cutscene.
    if (const Ref<CanvasGroup> hudInput = hudElements->GetComponent<CanvasGroup>())
        hudInput->interactable = !CutsceneHoldsTown();
}

void UIGameWindow::OnDestroy()
{
    // At shutdown the game controller may be destroyed first, and then there is nothing to
    // unsubscribe from.
    if (GameController::HasInstance())
        StopWatchingGame();
}

void UIGameWindow::TryCloseWindowByEscapeButton()
{
    // A lesson that guards the town keeps the back key from opening the quit question over it. The question is the
    // town's: asked while a level is on its way or in play, it would go along into the level, over its board.
    if (_preventEscape || SceneLoader::IsInLevel() || LevelIsStarting())
        return;
    UIMainController::Instance()->ShowQuitGameWindow();
}

void UIGameWindow::AnimationsCompleted()
{
    // Listeners hear one completion: the list is emptied after the raise, so whoever wants the
    // next one has to subscribe again.
    OnAnimationsCompleted.Raise();
    OnAnimationsCompleted.Clear();
}

void UIGameWindow::AddUIBaseWindowToDict(Ref<UIBaseWindow> window)
{
    // A window already listed is left where it is, so adding it twice neither lists nor moves it
    // again.
    if (std::ranges::find(_childPopups, window) != _childPopups.end())
        return;
    window->Owner()->SetParent(ContainerForPopups, Keep::Local);
    _childPopups.push_back(window);
    window->ParentWindow = this;
}

void UIGameWindow::AdoptEarlierWindows()
{
    // A window made before there was a town screen lies among the root's windows, over all of this screen's popups,
    // so that a popup opened over it, such as the wheel or the bank over the out-of-moves offer, would lie under it.
    // The open ones, such as the loading screen, stay where they are.
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (!manager->windowsRoot || !ContainerForPopups)
        return;
    for (const Ref<SceneObject>& object : manager->windowsRoot->Children()) {
        const Ref<UIBaseWindow> window = object->GetComponent<UIBaseWindow>();
        // Taken are inactive windows that the manager knows under their own nameId; a second copy
        // with the same nameId fails that test and stays in the root.
        if (window && window != Ref<UIBaseWindow>(this) && !object->IsActiveSelf() &&
            manager->GetWindow(window->nameId) == window)
            AddUIBaseWindowToDict(window);
    }
}

// Looks in the window list first and in the popup list second, so an id that loads from both
// becomes a window. The damaged mark is collected over both searches, and the notice appears when
// neither yields a window and the player asked; another asker just gets an empty result.
Ref<UIBaseWindow> UIGameWindow::LoadBundleUI(const std::string& windowId, AskedBy asker)
{
    bool damaged = false;
    Ref<UIBaseWindow> window = LoadListedWindow(bundleWindowsToPreload, windowId, ContainerForChilds, damaged);
    if (window) {
        _childWindows[window->nameId] = window;
        window->ParentWindow = this;
    } else if ((window = LoadListedWindow(bundlePopupsToPreload, windowId, ContainerForPopups, damaged))) {
        AddUIBaseWindowToDict(window);
    } else {
        if (damaged && asker == AskedBy::Player)
            UIMainController::Instance()->ShowDamagedWindowNotice();
        return {};
    }
    // Texts on inactive children are included, or parts shown later would keep the font of the
    // prefab.
    for (const Ref<Text>& text : window->Owner()->GetComponentsInChildren<Text>(Inactive::Include))
        text->SetFont(font);
    return window;
}

// Tries the entries with this id in turn until one yields a window: a bundle that is not held, or
// an asset that does not load, passes the search on to the next entry. A bundle that is not held
// does not count as damage. The damaged flag is raised here but never cleared, which lets the
// caller use one flag for two searches.
Ref<UIBaseWindow> UIGameWindow::LoadListedWindow(const std::vector<BundleUI>& list, const std::string& windowId,
                                                 Ref<SceneObject> container, bool& damaged)
{
    if (!container)
        return {};
    for (const BundleUI& entry : list) {
        if (entry.nameID != windowId)
            continue;
        const Ref<AssetBundlesLoader> loader = AssetBundlesLoader::Holding(entry.bundle);
        if (!loader)
            continue;
        if (const auto source =
                AssetBundlesLoader::GetAdditionResourceAsset<UIBaseWindow>(entry.bundle, entry.fullpath)) {
            const Ref<UIBaseWindow> window = UIMainController::Instance()->LoadWindowByPrefab(source, false);
            window->Owner()->SetParent(container, Keep::Local);
            return window;
        }
        damaged = damaged || loader->IsAssetDamaged(entry.bundle, entry.fullpath);
    }
    return {};
}

// A call from the game controller respects what is open: on a tab other than Map just the tab bar
// and the notifications panel come back, and over the clan popup or the task window nothing does.
// With false these tests are skipped and all the groups are shown.
void UIGameWindow::ShowHUD(bool fromGameController)
{
    GameController::Instance()->IsGameHudHided = false;
    if (fromGameController) {
        if (ActiveTab() != BottomMenu::Map)
            return ShowBottomElements(true);
        if (IsVisible("ClanInfoPopup") || IsVisible(UIConstants::WINDOW_MATCH3TASK))
            return;
    }
    ShowBottomElements(false);
    ShowTopElements();
    ShowTopDailyQuestElements();
}

void UIGameWindow::HideHUD(bool hideBottomSlider)
{
    GameController::Instance()->IsGameHudHided = true;
    HideBottomElements(hideBottomSlider);
    HideTopElements();
    HideTopDailyQuestElements();
}

// The tab bar and the notifications panel come back in both cases; the flag leaves out the play
// button and the side and event icons.
void UIGameWindow::ShowBottomElements(bool showBottomSliderOnly)
{
    bottomElementsAnimation->ShowElement();
    if (!showBottomSliderOnly) {
        for (const auto& group : {bottomPlayButtonElementsAnimation, bottomLeftElementsAnimation, eventIconsAnimation,
                                  bottomRightElementsAnimation})
            group->ShowElement();
        _gpButton->SetActive(true);
    }
    notificationsPanel->Owner()->SetActive(true);
}

void UIGameWindow::HideBottomElements(bool hideBottomSlider)
{
    for (const auto& group : {bottomLeftElementsAnimation, eventIconsAnimation, bottomRightElementsAnimation,
                              bottomPlayButtonElementsAnimation})
        group->HideElement();
    // With false the tab bar stays, while the other groups and the notifications panel still go.
    if (hideBottomSlider)
        bottomElementsAnimation->HideElement();
    notificationsPanel->Owner()->SetActive(false);
}

void UIGameWindow::ShowTopGroups(UIAnimationMode mode)
{
    for (const auto& group : {topElementsAnimation, topLeftElementsAnimation, topRightElementsAnimation})
        group->ShowElement(mode);
}

void UIGameWindow::HideTopGroups(UIAnimationMode mode)
{
    for (const auto& group : {topElementsAnimation, topLeftElementsAnimation, topRightElementsAnimation})
        group->HideElement(mode);
}

// The top layer is given up after the slide, not at its start, or the bar could drop behind other
// things while it is still in view. The screen may be gone after 0.3 seconds, hence the test of
// self.
void UIGameWindow::HideTopElements()
{
    HideTopGroups(UIAnimationMode::Default);
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            if (self)
                self->MoveTopElementsToDefaultLayer();
        },
        TopSlideSeconds);
}

// Without a slide to wait for, the layer is reset at once.
void UIGameWindow::HideTopElementsImmediate()
{
    HideTopGroups(UIAnimationMode::Immediate);
    MoveTopElementsToDefaultLayer();
}

bool UIGameWindow::AreTopElementsShown() const
{
    // An animation of another type has no isElementShown to read, and then the bar counts as
    // shown.
    const auto bar = topElementsAnimation.As<UITweenMoveAnimation>();
    return !bar || bar->isElementShown;
}

void UIGameWindow::MoveTopElementsToTopLayer()
{
    const Ref<Canvas> canvas = topElementsAnimation->GetComponent<Canvas>();
    // The override lets the canvas sort on a layer of its own; MoveTopElementsToDefaultLayer
    // undoes this by clearing the override alone.
    canvas->overrideSorting = true;
    canvas->SetSorting("ParticlesOnUI", 0);
}

void UIGameWindow::MoveTopElementsToDefaultLayer()
{
    topElementsAnimation->GetComponent<Canvas>()->overrideSorting = false;
}

void UIGameWindow::ShowTopDailyQuestElements()
{
    topDailyQuestElementsAnimation->ShowElement();
}

void UIGameWindow::HideTopDailyQuestElements()
{
    topDailyQuestElementsAnimation->HideElement();
}

void UIGameWindow::ShowHUDElements()
{
    hudElements->SetActive(true);
}

void UIGameWindow::HideHUDElements()
{
    hudElements->SetActive(false);
    GameController::Instance()->IsGameHudHided = true;
}

void UIGameWindow::ShowDefaultPanel()
{
    SwitchChildWindow("");
    ShowHUD(false);
}

// The grade is both the index into hardsprites, which so needs a sprite for every grade, and the
// choice of label: 0 hides it, 1 reads Hard and any other value Super Hard. The button's children
// are found by position, the level text at 0 and the label at 1, so their order matters.
void UIGameWindow::SetupLevelButton()
{
    const int level = GameController::GetProgress().MaxMatch3Level;
    const int grade = LevelMapAssistant::getkvLevelBalanceLevelDiffcult(level);
    const Ref<SceneObject> label = LevelButton->Owner()->Child(1);
    LevelButton->Owner()->Child(0)->GetComponent<Text>()->SetText("Level " + std::to_string(level));
    LevelButton->GetComponent<Image>()->SetSprite(hardsprites.at(grade));
    label->SetActive(grade != 0);
    if (grade != 0)
        label->GetComponentInChildren<Text>(Inactive::Include)->SetText(grade == 1 ? "Hard" : "Super Hard");
    if (videosButton) {
        // Shown from the level, day and payer rule of its placement on; the popup itself tells what is left today.
        const PlayType placement = PlayType::OnMapSceneRandomRewards;
        // All three rules have to hold; without an advertisement manager the button is hidden.
        const bool offered = AdvertisementManager::HasInstance() &&
                             AdvertisementManager::Instance()->IsReadyByLevelUnlocked(placement) &&
                             AdvertisementManager::Instance()->IsReadyByDaysFromFirstLaunch(placement) &&
                             AdvertisementManager::Instance()->IsReadyByiAPUserCanWatch(placement);
        videosButton->SetActive(offered);
    }
}

void UIGameWindow::EnableLevelButtonAndAreaImage(bool flag)
{
    areaEpisodeImage->EnableClick(flag);
    LevelButton->interactable = flag;
}

void UIGameWindow::EnableBottomSlideMenu(bool flag)
{
    for (const Ref<SceneObject>& icon : uIBottomSlideMenu->layoutElementIcon)
        icon->GetComponent<Button>()->interactable = flag;
}

bool UIGameWindow::TryOpenMaxLevelPopup(Match3Type type, const std::string& key)
{
    const Ref<GameController> game = GameController::Instance();
    // The last level that exists can still be played: with a maximum of 100, level 100 gives
    // false, while level 101 opens the popup and gives true. True tells the caller to stop, as the
    // popup has taken the place of the level.
    if (game->GameSettings()->GetMaxMatch3Level(type, key) >= game->GetMatch3Level(key, type))
        return false;
    const auto popup =
        UIMainController::Instance()->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL);
    popup->blockType = UIMaxMatch3LevelPopup::BlockProgressType::Level;
    popup->OpenWindowInQueue();
    return true;
}

void UIGameWindow::OnStartMatch3ButtonClick()
{
    OnStartMatch3ButtonClick(Match3Type::Default);
}

void UIGameWindow::OnStartMatch3ButtonClick(Match3Type type, const std::string& key)
{
    if (TryOpenMaxLevelPopup(type, key))
        return;
    // Key and type are set before SetCurrentLevelNum, which takes no arguments and so has to find
    // them in place.
    LevelLoadController::SetKey(key);
    LevelLoadController::SetMatch3Type(type);
    LevelLoadController::SetCurrentLevelNum();
    const auto task = Destination<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    if (!task)
        return;
    task->SetData(false, false, false);
    task->OpenWindowInQueue();
    // Comes last, so that the bottom elements stay when the popup or a missing task window ends
    // the method early.
    HideBottomElements(true);
}

void UIGameWindow::DoPlayBtnTween(Action callback)
{
    // The callback runs without a test of this screen, so it must itself cope with a screen that
    // is gone after 2 seconds; the refresh below tests self.
    InvokeHelper::Invoke(std::move(callback), PlayButtonCallbackDelay);
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            if (self)
                self->DoUpdatePlayBtnLevelUI();
        },
        PlayButtonUpdateDelay);
}
