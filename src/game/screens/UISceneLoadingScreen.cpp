/*
 * Shows progress while resources, the scene and the town's windows load, then leads into the town
 * or a first level. The bar has three writers: UpdateProgressBar in Resources mode, Update in
 * Default mode, and StartLoadingWindow, which takes over from Update and ends in
 * CompleteWindowLoading. The window also serves as a curtain between scenes: DTOpen_OnPlay and
 * CoverStep act on opening, DTClose_OnPlay on closing, and firstEnterFlag and loadingSimple mark
 * openings that skip the cover step's work. The Facebook buttons follow the login state.
 */
#include "game/screens/UISceneLoadingScreen.h"

#include "analytics/AnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/LoadingModes.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/FirstLoadingAnimFXControl.h"
#include "game/startup/UIBlackScreen.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/screens/UIAccountSettingsPopup.h"
#include "social/profile/PlayerAvatarUI.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr char Sheet[] = "Common";
constexpr char SocialSheet[] = "Social";
constexpr char FirstHint[] = "LoadingScreen.Hint.12";
constexpr char NewUserKey[] = "NewUserEnter";
constexpr char MoveRecordKey[] = "manualMoves";
constexpr char FacebookReferrer[] = "UISceneLoadingScrenn";
/// The scene load fills this share of the bar, the town screen's windows the rest.
constexpr float SceneShare = 0.6f;
constexpr float WindowShare = 0.4f;
/// The windows are counted up to this share of their total.
constexpr float WindowCountCap = 0.3f;
// Share of the remaining gap closed at each call: from 0 towards 0.6 the bar goes to 0.12, then
// 0.216. The pace therefore depends on how often the updates run.
constexpr float Smoothing = 0.2f;
/// The exit reason of a level that the player left by ending the game.
constexpr int AbortedByQuit = 5;

std::string Percent(float value)
{
    return Format("{0:0%}", value);
}

void SetText(const Ref<Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void SetShown(const Ref<Text>& text, bool shown)
{
    if (text)
        text->Owner()->SetActive(shown);
}

void RestartTweens(const Ref<SceneObject>& object)
{
    if (object)
        TweenPlayer::RestartAll(object);
}

} // namespace

ENGINE_TYPE(UISceneLoadingScreen, UIBaseWindow);

void UISceneLoadingScreen::Describe(TypeBuilder<UISceneLoadingScreen>& type)
{
    ENGINE_REQUIRED(type, progressBar, hintTextElement, hintTextElementMatch3, ABResourceText1Element,
                    ABResourceText2Element, hintTextKeys, bgEnterZoo, tooltipContainer, tooltips, creamWall,
                    fake_mapbgFirstEnter, ButtonListContainer);
    // The methods below test these fields before use, while required ones such as progressBar and
    // creamWall are used directly. A field moved to this list needs such tests.
    ENGINE_FIELDS(type, progressBarUpdater, tmp_loading, buttonFacebookLogin, buttonFacebookProfile, avatarUI,
                  firstLoadingAnimFXControl, cloudSound);
    // No method below calls these, so a rename must also reach whatever refers to them by name.
    ENGINE_METHODS(type, OnClickPlayButton, OnClickFacebookLogin, OnClickFacebookProfile, DTOpen_OnPlay, DTClose_OnPlay,
                   DTClose_OnComplete);
}

UISceneLoadingScreen::UISceneLoadingScreen()
{
    // The collection owns the modes and _currentLoadingMode only points at one, so an entry must
    // not be replaced while it is current.
    _loadingModes[LoadingMode::Default] = std::make_unique<DefaultLoadingMode>();
    _loadingModes[LoadingMode::Resources] = std::make_unique<ResourcesLoadingMode>();
    _loadingModes[LoadingMode::Locations] = std::make_unique<LocationsLoadingMode>();
}

UISceneLoadingScreen::~UISceneLoadingScreen() = default;

void UISceneLoadingScreen::Update()
{
    // Once StartLoadingWindow has set showingWindow, the bar is its own; without this test Update
    // would pull it back towards 60%.
    if (_currentLoadingMode != _loadingModes[LoadingMode::Default].get() || showingWindow)
        return;
    // progressText is a number from 0 to 1, in spite of its name. A scene half loaded aims at 0.3.
    progressText = Lerp(progressText, _currentLoadingMode->GetProgressValue() * SceneShare, Smoothing);
    progressBar->SetValueSilently(progressText);
    SetText(ABResourceText2Element, Percent(progressText));
}

// The mode must be one that the constructor registered. It also selects who writes the bar; in
// Locations mode neither Update nor UpdateProgressBar does.
void UISceneLoadingScreen::ChangeLoadingMode(LoadingMode mode)
{
    _currentLoadingMode = _loadingModes.at(mode).get();
}

void UISceneLoadingScreen::StartProgress()
{
    progressBar->Owner()->SetActive(true);
    if (progressBarUpdater)
        progressBarUpdater->StartUpdater(
            [self = Ref(this)] {
                if (self)
                    self->UpdateProgressBar();
            },
            0);
    progressBar->SetValueSilently(0);
}

void UISceneLoadingScreen::UpdateProgressBar()
{
    if (_currentLoadingMode != _loadingModes[LoadingMode::Resources].get())
        return;
    float value = _currentLoadingMode->GetProgressValue();
    // Only a rise is smoothed: from 0.5 a reported 1 gives 0.6, but a reported 0.2 is taken at
    // once.
    if (value > progressBar->Value())
        value = Lerp(progressBar->Value(), value, Smoothing);
    progressBar->SetValueSilently(value);
    SetText(ABResourceText1Element, Language::Get("LoadingScreen.downloadingres", Sheet) + " " + Percent(value));
    SetText(ABResourceText2Element, _currentLoadingMode->GetProgressText());
}

// Changes the texts and not the bar. If Resources mode stays current, the next UpdateProgressBar
// writes over them.
void UISceneLoadingScreen::StopResourceBeforeLoadingScene()
{
    SetText(ABResourceText1Element, Language::Get("LoadingScreen.preparelocalres", Sheet));
    SetText(ABResourceText2Element, Percent(0));
}

void UISceneLoadingScreen::StartLoadingWindow(int current, int total)
{
    // The town's screen is made behind this screen; one that is made without it, as a tool may do, starts nothing.
    if (total == 0 || !IsWindowVisible())
        return;
    showingWindow = true;
    // With 10 windows, 2 give 0.6 + 0.4 * 0.2 = 0.68, and from the third on the bar waits at 0.72.
    // Only the last one takes it to 1, through CompleteWindowLoading. The test for a total of zero
    // above also guards this division.
    const float counted = std::min(static_cast<float>(current), WindowCountCap * static_cast<float>(total));
    progressText = SceneShare + WindowShare * counted / static_cast<float>(total);
    progressBar->SetValueSilently(progressText);
    SetText(ABResourceText2Element, Percent(progressText));
    if (current >= total)
        CompleteWindowLoading();
}

void UISceneLoadingScreen::CompleteWindowLoading()
{
    if (firstLoadingAnimFXControl)
        firstLoadingAnimFXControl->Play();
    progressText = 1;
    progressBar->SetValueSilently(1);
    SetText(ABResourceText2Element, Percent(1));
    ShowPlayButton();
}

void UISceneLoadingScreen::ShowPlayButton()
{
    // A missing key reads as 0 and marks a new player, who gets no button and goes straight to a
    // level unless the general settings ask for the button.
    if (KeyValueStore::GetInt(NewUserKey, 0) > 0 || ResourceManager::GetGeneralSettings()->ShowButtonONLoadingScreen)
        ButtonListContainer->SetActive(true);
    else
        InvokeHelper::Invoke(NewPlayerRoad());
    SetShown(hintTextElement, false);
    progressBar->Owner()->SetActive(false);
}

void UISceneLoadingScreen::HidePlayButton()
{
    ButtonListContainer->SetActive(false);
}

// ShowPlayButton runs this on the shared host, so StopAllRoutines in CloseWindow does not end it.
Routine UISceneLoadingScreen::NewPlayerRoad()
{
    firstEnterFlag = false;
    creamWall->SetActive(true);
    fake_mapbgFirstEnter->SetActive(false);
    ShowBackGround(false);
    ShowTooltip();
    ShowLevelHint();

    // The controller must exist before the next wait can ask it for a window. From here on the
    // routine uses no member of this screen; one used below would need a checked reference, as in
    // FacebookProfileRoutine.
    co_await Until([] { return UIMainController::HasInstance(); });
    co_await While([] { return !UIMainController::Instance()->HasWindow(UIConstants::WINDOW_GAMEUI); });
    if (!UIMainController::Instance()->HasWindow(UIConstants::WINDOW_GAMEUI))
        co_return;
    // Set beforehand, as TryStartMatch3 is not given a level.
    Match3Engine::LevelLoadController::SetCurrentLevelNum(GameController::GetProgress().Match3Level);
    if (SceneLoader::HasInstance()) {
        AnalyticsController::TrackFunnelEvent(TrackFunnelEventData("LoadMatch3"), false);
        SceneLoader::Instance()->TryStartMatch3(false, false, false);
    }
}

void UISceneLoadingScreen::OnClickPlayButton()
{
    HidePlayButton();
    EnterMapScene();
    AnalyticsController::TrackFunnelEvent(TrackFunnelEventData("ClickPlayButton"), false);
}

// Starts the normal closing, then lets the black screen's callback hide this screen outright.
// Without a black screen the closing transition alone ends it.
void UISceneLoadingScreen::EnterMapScene()
{
    CloseWindow();
    ChangeLoadingMode(LoadingMode::Default);
    if (const auto black = UIMainController::Instance()->GetWindow<UIBlackScreen>(UIBlackScreen::NameId))
        black->OpenWindow([self = Ref(this)] {
            if (self)
                self->HideSelfImmediately();
        });
    // Moves still on record mean that a level was cut short by ending the game, so it is reported
    // on this entry to the town.
    if (!KeyValueStore::GetString(MoveRecordKey).empty())
        Match3AnalyiticsController::Match3LevelAborted(AbortedByQuit);
}

void UISceneLoadingScreen::HideSelfImmediately()
{
    Owner()->SetActive(false);
    ShowBackGround(false);
}

void UISceneLoadingScreen::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    // One of the two covers is on, never both. OnShowEnterGame sets the flag that chooses, so it
    // has to be called before the opening.
    fake_mapbgFirstEnter->SetActive(firstEnterFlag);
    creamWall->SetActive(!firstEnterFlag);
    HidePlayButton();
    PrepareContents();
}

void UISceneLoadingScreen::PrepareContents()
{
    // Needed although its line is hidden again next: it also fills hintTextElementMatch3 for
    // ShowLevelHint and sets the flag that OnLanguageSwitch tests.
    ShowRandomHint();
    SetShown(hintTextElement, false);
    if (FacebookActions::IsFacebookLoggedIn()) {
        // The player's own picture is asked for once a run; later openings take the one already fetched.
        FacebookActions::OnFbGetMyPicture.Remove(this, &UISceneLoadingScreen::ProfilePhotoCallback);
        if (FacebookActions::myAvatarTexture) {
            ShowProfileButton();
        } else {
            // Subscribed before the request, so an answer given at once is not missed. The Remove
            // above keeps a second opening from subscribing twice.
            FacebookActions::OnFbGetMyPicture.Add(this, &UISceneLoadingScreen::ProfilePhotoCallback);
            FacebookActions::RequestMyPicture();
        }
    }
    InvokeHelper::Invoke(FacebookProfileRoutine());
    SetText(tmp_loading, Language::Get("LoadingScreen.Loading...", Sheet));
    if (SceneName.empty()) {
        SetText(hintTextElement, Language::Get(FirstHint, Sheet));
        SetShown(hintTextElement, true);
        hintTextElement->SetAlpha(1);
    }
}

// Begins with the login button; for a player already logged in the wait is over and the profile
// button replaces it. The wait has no time limit and CloseWindow does not end it, so the reference
// is tested afterwards.
Routine UISceneLoadingScreen::FacebookProfileRoutine()
{
    const Ref<UISceneLoadingScreen> self = this;
    ShowLoginButton();
    co_await Until([] { return FacebookActions::IsFacebookLoggedIn(); });
    if (self)
        self->ShowProfileButton();
}

void UISceneLoadingScreen::ProfilePhotoCallback(const platform::FacebookResult& result)
{
    // Serves one answer, so it leaves the event first. A failed or empty answer keeps the buttons
    // as they are.
    FacebookActions::OnFbGetMyPicture.Remove(this, &UISceneLoadingScreen::ProfilePhotoCallback);
    if (result.error.empty() && result.picture)
        ShowProfileButton();
}

void UISceneLoadingScreen::ShowLoginButton()
{
    if (buttonFacebookLogin)
        buttonFacebookLogin->Owner()->SetActive(true);
    if (buttonFacebookProfile)
        buttonFacebookProfile->Owner()->SetActive(false);
}

void UISceneLoadingScreen::ShowProfileButton()
{
    if (buttonFacebookLogin)
        buttonFacebookLogin->Owner()->SetActive(false);
    if (buttonFacebookProfile)
        buttonFacebookProfile->Owner()->SetActive(true);
    if (avatarUI)
        avatarUI->SetFBGetImageFlag(true);
}

void UISceneLoadingScreen::CloseWindow()
{
    FacebookActions::OnFbGetMyPicture.Remove(this, &UISceneLoadingScreen::ProfilePhotoCallback);
    StopAllRoutines();
    // The town's first steps outlast the closing, so they run on the shared host.
    if (GameController::HasInstance())
        InvokeHelper::Invoke(GameController::Instance()->CompleteLoading());
    HideRandomHint();
    UIBaseWindow::CloseWindow();
}

// Loading ends in two steps: CloseWindow starts CompleteLoading, and FullCompleteLoading follows
// when the window reaches Closed.
void UISceneLoadingScreen::SwitchState(WindowState state)
{
    UIBaseWindow::SwitchState(state);
    if (state == WindowState::Closed && GameController::HasInstance())
        GameController::Instance()->FullCompleteLoading();
}

// Plays the curtain alone, opening and asking to close in one call. The callback is kept for
// DTClose_OnPlay, and loadingSimple makes CoverStep skip its event, tooltip and hint. Calling the
// base OpenWindow passes over the choice of cover made in this class's own.
void UISceneLoadingScreen::OpenWindowWithCallback(Action callback)
{
    UIBaseWindow::OpenWindow();
    loadingSimpleCallback = std::move(callback);
    loadingSimple = true;
    PrepareContents();
    CloseWindow();
}

// As the last sibling under the same parent, the window is drawn over this screen. Nothing here
// gives it back its old parent.
void UISceneLoadingScreen::RaiseAbove(const Ref<UIBaseWindow>& window) const
{
    window->Owner()->SetParent(Owner()->Parent(), Keep::Local);
    window->Owner()->SetAsLastSibling();
}

void UISceneLoadingScreen::PlayCloudSound() const
{
    if (cloudSound && AudioManager::HasInstance())
        AudioManager::Instance()->PlayUISound(cloudSound, 1);
}

void UISceneLoadingScreen::DTOpen_OnPlay()
{
    // Jumping to the end of a transition outside an opening, as making the window does, is no transition.
    if (!IsWindowVisible())
        return;
    PlayCloudSound();
    // The first entry uses up the flag and leaves out the cover step, so OnCloudEnterComplete is
    // not raised for it.
    if (firstEnterFlag) {
        firstEnterFlag = false;
        return;
    }
    SetShown(hintTextElement, false);
    SetShown(hintTextElementMatch3, false);
    // Cleared before CoverStep, which does no work while the flag left by the last closing is set.
    cloudExitFlag = false;
    CoverStep();
}

void UISceneLoadingScreen::CoverStep()
{
    if (loadingSimple) {
        loadingSimple = false;
        return;
    }
    if (cloudExitFlag)
        return;
    OnCloudEnterComplete.Raise();
    ShowTooltip();
    ShowLevelHint();
}

void UISceneLoadingScreen::ShowLevelHint()
{
    SetShown(hintTextElementMatch3, true);
    RestartTweens(hintTextElementMatch3 ? hintTextElementMatch3->Owner() : nullptr);
    RestartTweens(tooltipContainer);
}

void UISceneLoadingScreen::DTClose_OnPlay()
{
    // Outside a real closing nothing may run, or the stored callback would be spent too early.
    if (CurrentState != WindowState::CloseAnimation)
        return;
    PlayCloudSound();
    cloudExitFlag = true;
    firstEnterFlag = false;
    HideTooltips();
    // The member is emptied before the call, so the callback runs once, and a new one that it
    // stores through OpenWindowWithCallback is not wiped.
    if (auto callback = std::exchange(loadingSimpleCallback, {}))
        callback();
    HideRandomHint();
    SetShown(hintTextElementMatch3, false);
    for (const Ref<TweenPlayer>& player : tooltipContainer->GetComponents<TweenPlayer>())
        player->PlayBackwards();
}

void UISceneLoadingScreen::DTClose_OnComplete()
{
    ShowBackGround(false);
}

// Takes effect once for each screen object: later calls return before setting firstEnterFlag, so
// they do not bring back the first-entry cover.
void UISceneLoadingScreen::OnShowEnterGame()
{
    if (showEnterGame)
        return;
    showEnterGame = true;
    firstEnterFlag = true;
}

void UISceneLoadingScreen::ShowBackGround(bool shown)
{
    bgEnterZoo->SetActive(shown);
}

// ShowRandomHint draws a key afresh, so the hint itself may change along with its language.
void UISceneLoadingScreen::OnLanguageSwitch()
{
    if (hint)
        ShowRandomHint();
}

void UISceneLoadingScreen::ShowRandomHint()
{
    hint = true;
    SetShown(hintTextElement, true);
    if (hintTextKeys.empty())
        return;
    // The upper bound has to be exclusive, since size() is no valid index: 5 keys give 0 to 4. An
    // empty list has no index at all and is turned away above.
    const std::string& key = hintTextKeys.at(Random::Range(0, static_cast<int>(hintTextKeys.size())));
    const std::string text = Language::Get(key, Sheet);
    SetText(hintTextElement, text);
    SetText(hintTextElementMatch3, text);
}

void UISceneLoadingScreen::HideRandomHint()
{
    hint = false;
    SetShown(hintTextElement, false);
}

void UISceneLoadingScreen::ShowTooltip()
{
    if (m_currentTooltip)
        m_currentTooltip->SetActive(false);
    if (tooltips.empty())
        return;
    const int index = Random::Range(0, static_cast<int>(tooltips.size()));
    // Taken by reference so that a new instance is stored in m_tooltips: a tooltip is made at its
    // first pick and reused later.
    Ref<SceneObject>& tooltip = m_tooltips[index];
    if (!tooltip)
        tooltip = Instantiate(tooltips.at(index), tooltipContainer);
    m_currentTooltip = tooltip;
    tooltip->SetActive(true);
    tooltipContainer->SetActive(true);
}

// Hides only the container; the tooltip inside stays active until ShowTooltip picks the next one.
void UISceneLoadingScreen::HideTooltips()
{
    tooltipContainer->SetActive(false);
}

void UISceneLoadingScreen::OnClickFacebookLogin()
{
    // The login's waiting cover, and its word that the network is missing, belong to the town behind this screen.
    const auto windows = UIMainController::Instance();
    for (const char* name : {UIConstants::WINDOW_FACEBOOK_BACKGROUND, UIConstants::POPUP_LOST_CONNECTION})
        if (const auto window = windows->GetWindow<UIBaseWindow>(name))
            RaiseAbove(window);
    FacebookActions::OnFbLoginCallback.Add(this, &UISceneLoadingScreen::FbLoginButtonCallBack);
    FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, FacebookReferrer);
}

void UISceneLoadingScreen::FbLoginButtonCallBack(bool success)
{
    // OnClickFacebookLogin subscribes at each click, so the handler leaves the event with its
    // result. A failed login keeps the login button but is still reported to analytics.
    FacebookActions::OnFbLoginCallback.Remove(this, &UISceneLoadingScreen::FbLoginButtonCallBack);
    if (success) {
        GameServer::Instance().TryLogin();
        ShowProfileButton();
    }
    if (AnalyticsController::HasInstance() && GameController::HasInstance()) {
        const auto game = GameController::Instance();
        AnalyticsController::TrackConnectToFacebook(game->GetMatch3Level("", Match3Type::Default),
                                                    game->GetMatch3Level("Materials", Match3Type::Additional),
                                                    FacebookActions::ResultPhase, success, "firstLoaingCallback");
    }
}

void UISceneLoadingScreen::OnClickFacebookProfile()
{
    const auto windows = UIMainController::Instance();
    const auto account = windows->GetWindow<UIAccountSettingsPopup>(UIAccountSettingsPopup::NameId);
    if (!account)
        return;
    RaiseAbove(account);
    AlertPopupParameters parameters;
    parameters.TitleText = Language::Get("accsettings.tile", SocialSheet);
    parameters.DescriptionText = Language::Get("accsettings.desc", SocialSheet);
    parameters.ShowButtonAccept = parameters.ShowButtonDenied = true;
    account->SetData(parameters);
    account->OpenPopup([self = Ref(this)](PopupCallbackParameters result) {
        const auto windows = UIMainController::Instance();
        const auto closeAccount = [windows] {
            if (const auto account = windows->GetWindow(UIAccountSettingsPopup::NameId))
                account->CloseWindow();
        };
        // Denied is the way to the log-out question here; any other result just closes the account
        // popup.
        if (result.CallbackType != PopupCallbackType::Denied)
            return closeAccount();
        const auto alert = windows->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
        if (!alert)
            return closeAccount();
        // Raised after the account popup, so the question lies above it.
        if (self)
            self->RaiseAbove(alert);
        AlertPopupParameters logout;
        logout.TitleText = Language::Get("accsettings.logout.title", SocialSheet);
        logout.DescriptionText = Language::Get("accsettings.logout.desc", SocialSheet);
        // The denied button is the one that logs out, and the accept button, labelled No, keeps
        // the login.
        logout.ButtonDeniedText = Language::Get("SettingsWindow.FBLogOut", Sheet);
        logout.ButtonAcceptText = Language::Get("Button.No", Sheet);
        logout.ShowButtonAccept = logout.ShowButtonDenied = true;
        alert->SetData(logout);
        // closeAccount is copied in, because this callback outlives the scope that made it. The
        // account popup stays open behind the question and closes with either answer.
        alert->OpenPopup([self, closeAccount](PopupCallbackParameters answer) {
            if (answer.CallbackType == PopupCallbackType::Denied) {
                FacebookActions::FacebookLogout();
                if (self)
                    self->ShowLoginButton();
            }
            closeAccount();
        });
    });
}
