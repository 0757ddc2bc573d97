#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

class BackGroundBundlesLoader;
class UISceneLoadingScreen;
struct CityCountryResponse;

/// Starts the game, and moves it between the splash screen, the town and a level. A level lies on top of the town,
/// which is loaded once.
class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    static constexpr char Splash[] = "SplashScene";
    static constexpr char Town[] = "MapScene";
    static constexpr char Level[] = "Match3Scene";
    /// The file of the splash scene; `Splash` is what changes report it as.
    static constexpr char SplashFile[] = "SplashScreen";

    static void Describe(TypeBuilder<SceneLoader>& type);
    static bool IsInLevel() { return HasInstance() && Instance()->CurrentSceneName == Level; }
    /// Null while the windows have none.
    static Ref<UISceneLoadingScreen> LoadingScreen();

    void Init() override;
    void OnDestroy() override;

    // The start-up (SceneLoaderStartUp.cpp)

    void ShowSplashScreen();
    void HideSplashScreen() { splashScene = false; }
    void CheckFirstEnterCartoon() { HideSplashScreen(); }
    bool SplashScene() const { return splashScene; }
    void ShowLoadingScreen();
    void StartGame();
    /// Logs in, or goes on offline when there is no network or the server takes too long.
    void StartGame(bool fbLoginRequired);
    void OnLogin();
    void ForceLogin();
    /// The server has accepted the login. Reconciling the saves gets the same patience, but a player who is asked
    /// which save to keep is waited for.
    void StopWatchLogin() { WatchServer(); }
    void GetLocationCallback(const CityCountryResponse& response);
    void debugGetLocation();
    static void AgreePrivacyPolicy();
    void LoadInitialBundles();
    static void OnInitialAssetsStartLoadCallback();
    void OnInitialAssetsLoadCallback(bool result);
    void ContinueStartGame();
    void StartFacebook();
    void FbLoginCallBack();
    void FbAlreadyInitCallBack(bool success);

    // The parts of the start screen.
    static Ref<SceneObject> ResetButton();
    static Ref<SceneObject> CheatButton();
    static Ref<SceneObject> StartButton();
    static Ref<SceneObject> FacebookButton();
    static Ref<SceneObject> GameName();
    static Ref<SceneObject> Loading();
    void HideButtons() {}
    void HideFacebookButton() {}
    void ShowFacebookButton() {}

    // Scene changes

    /// Loads behind the loading screen. Ignored while another load waits for that to open.
    void Load(const std::string& name, engine::SceneMode mode);
    void LoadGarden();
    /// Loads the level scene, or offers more lives to a player without any.
    void TryStartMatch3(bool fromMatch3, bool showHud, bool fade);
    void LoadMatch3();
    void ReloadMatch3Scene() { StartRoutine(ReloadMatch3SceneRoutine()); }
    void UpdateBundles();

    static float GetSceneLoadingProgressValue() { return _asyncProgress; }
    float GetBundlesLoadingProgressValue() const;
    int GetBundlesTotalCount() const;
    int GetBundlesCompleteCount() const;
    int GetBundlesTotalSize() const;

    std::string LastSceneName = SplashFile;
    /// The scene that is being loaded or shown.
    std::string CurrentSceneName;
    /// (previous scene, new scene), when a change has finished.
    Event<const std::string&, const std::string&> OnSceneChanged;
    /// Where the server places the player.
    std::string country, city;

private:
    /// What the online and the offline start have in common.
    void EndWaitForServer();
    /// A new player's start goes on with the first login that finishes.
    void ContinueAfterFirstLogin();
    /// Tells a new player who waits for a login that it failed, and tries again when the player says so.
    void OnFirstLoginFailed();
    void OnFacebookLogin(bool success);
    /// Loads the scene, waiting while `waitWhile` holds before it starts; while `holdWhile` holds, the scene is read
    /// and made but not let in, nor is a level left. `cameIn` is called in the frame the scene comes in, before its top
    /// objects have all started, or once a level has gone.
    Routine LoadSceneAsync(std::string name, engine::SceneMode mode, std::function<bool()> waitWhile = {},
                           std::function<bool()> holdWhile = {}, std::function<void()> cameIn = {});
    Routine LoadAfterAnimation(std::string name, engine::SceneMode mode);
    Routine ReloadMatch3SceneRoutine();
    void AfterLoadScene();
    void SceneManagerOnActiveSceneChanged(const std::string& previous, const std::string& next);
    static void OnUpdateBundlesStartLoadCallback() { OnInitialAssetsStartLoadCallback(); }
    static void OnUpdateBundlesLoadCallback(bool result);

    static inline float _asyncProgress = 0;

    /// Holds the install-attribution service, which must not start before the login has been decided.
    Ref<SceneObject> attribution;
    std::shared_ptr<BackGroundBundlesLoader> _backgroundBundlesLoader;
    double lastSceneLoadTime = 0;
    bool splashScene = true;
    bool _loadingQueue = false;
    bool _waitServer = false;
    bool _forceLogin = false;
    bool _waitFirstLogin = false;
    /// Counts the watches on the server; only the last one armed may send the start offline.
    int _serverWatch = 0;

    /// Goes on offline unless the server has done its part within the start's patience.
    void WatchServer();
    /// Waits while the player chooses a save, then watches the server again.
    Routine WatchAfterChoice();
};
