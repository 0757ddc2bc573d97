#pragma once

#include "content/localization/ILocalize.h"
#include "engine/data/OrderedMap.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

#include <map>

namespace engine {
class AudioClip;
}
class BaseLoadingMode;
class FirstLoadingAnimFXControl;
class PlayerAvatarUI;
class UIUpdater;
namespace platform {
struct FacebookResult;
}

/// Covers the start-up and every scene change: a progress bar, a hint and a tooltip picture, the Facebook buttons, and
/// at the end of the start-up the play button. Clouds sweep in to open it and out to close it; its closing hands over
/// to the game controller.
class UISceneLoadingScreen : public UIBaseWindow, public ILocalize {
public:
    ENGINE_NESTED_ENUM(LoadingMode, Default, Resources, Locations);

    static void Describe(TypeBuilder<UISceneLoadingScreen>& type);

    UISceneLoadingScreen();
    ~UISceneLoadingScreen() override;

    void OpenWindow() override;
    void CloseWindow() override;
    /// The back key leaves it open.
    void TryCloseWindowByEscapeButton() override {}
    void SwitchState(WindowState state) override;
    void OnLanguageSwitch() override;
    void Update() override;

    void ChangeLoadingMode(LoadingMode mode);
    /// Shows the bar of a bundle download.
    void StartProgress();
    void UpdateProgressBar();
    /// Shows how many of the town screen's child windows have been made.
    void StartLoadingWindow(int current, int total);
    void StopResourceBeforeLoadingScene();
    /// The splash background.
    void ShowBackGround(bool shown);
    /// The town is entered for the first time in this run.
    void OnShowEnterGame();
    /// Covers the screen for a moment; `callback` comes when the cover starts to lift.
    void OpenWindowWithCallback(Action callback);
    void EnterMapScene();
    void HideSelfImmediately();
    void ShowPlayButton();
    void HidePlayButton();
    void OnClickPlayButton();
    void OnClickFacebookLogin();
    void OnClickFacebookProfile();

    // The cloud transition's handlers.
    void DTOpen_OnPlay();
    void DTClose_OnPlay();
    void DTClose_OnComplete();

    const BaseLoadingMode* CurrentLoadingMode() const { return _currentLoadingMode; }
    float ProgressShown() const { return progressText; }

    /// Whether a new player is to be shown the terms of use.
    static inline bool ShowTerms = false;

    Event<> OnCloudEnterComplete;
    /// The scene that is being loaded; empty on the first opening.
    std::string SceneName;

private:
    void PrepareContents();
    void CompleteWindowLoading();
    Routine NewPlayerRoad();
    Routine FacebookProfileRoutine();
    void ProfilePhotoCallback(const platform::FacebookResult& result);
    void FbLoginButtonCallBack(bool success);
    void ShowProfileButton();
    void ShowLoginButton();
    void CoverStep();
    void ShowLevelHint();
    void PlayCloudSound() const;
    /// Puts a window that this screen opens in front of it; the town keeps its windows behind the screen.
    void RaiseAbove(const Ref<UIBaseWindow>& window) const;

    void ShowRandomHint();
    void HideRandomHint();
    void ShowTooltip();
    void HideTooltips();

    bool showEnterGame = false;
    Ref<engine::Slider> progressBar;
    Ref<UIUpdater> progressBarUpdater;
    bool loadingSimple = false;
    Action loadingSimpleCallback;
    float progressText = 0;
    bool showingWindow = false;
    bool firstEnterFlag = true;
    bool cloudExitFlag = false;
    Ref<engine::Text> hintTextElement, hintTextElementMatch3;
    Ref<engine::Text> ABResourceText1Element, ABResourceText2Element;
    std::vector<std::string> hintTextKeys;
    Ref<SceneObject> bgEnterZoo;
    Ref<SceneObject> tooltipContainer;
    std::vector<Ref<SceneObject>> tooltips;
    Ref<engine::Text> tmp_loading;
    Ref<SceneObject> creamWall, fake_mapbgFirstEnter;
    Ref<SceneObject> ButtonListContainer;
    Ref<engine::CanvasGroup> buttonFacebookLogin, buttonFacebookProfile;
    Ref<PlayerAvatarUI> avatarUI;
    Ref<FirstLoadingAnimFXControl> firstLoadingAnimFXControl;
    /// Played as the clouds come and go.
    Asset<engine::AudioClip> cloudSound;

    std::map<LoadingMode, std::unique_ptr<BaseLoadingMode>> _loadingModes;
    BaseLoadingMode* _currentLoadingMode = nullptr;
    std::map<int, Ref<SceneObject>> m_tooltips;
    Ref<SceneObject> m_currentTooltip;
    bool hint = false;
};
