#pragma once

#include "core/Basics.h"
#include "core/GameEventArgs.h"
#include "core/MonoSingleton.h"
#include "engine/data/OrderedMap.h"
#include "game/FBPlayerLevelScoreLocalData.h"
#include "match3/level/Match3Type.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"
#include "player/TimedPeriods.h"
#include "player/save/UserInput.h"
#include "server/records/InvitedListFriendInfo.h"

#include <array>

class AllGiftsPacks;
class AllScrapsGiftsPacks;
class AnimalAreaController;
class AnimationObject;
class BackGroundBundlesLoader;
class AIActions;
class BaseCharacter;
class CharacterAssetDataBase;
class BoostersSettings;
class Character;
class EventController;
class FUEController;
class GameNotificationsManager;
class GameSettings;
class IGameCenter;
class JournalController;
class LevelBoostersSettingsPack;
class LocationController;
class NotificationsController;
class ProgressData;
class RepairSaveManager;
class SpecialOffersController;
class UIGameWindow;
class UINotificationController;
enum class CharacterSkeletonPose;
struct AdditionalMatch3Data;
struct FacebookPlayerAry;
struct RemoteTriggerS;
struct RequestLevelABTestResonse;
template <class T>
struct GameServerResponse;

namespace Business {
class BuildManager;
}

enum class EM_LevelHard { simple, hard, superHard };

namespace Match3Engine {
struct LevelReward;
}

/// The hub of game flow, the wallet and the game's events. Its bodies lie in controller/, by topic.
class GameController : public MonoSingleton<GameController> {
public:
    using IntChange = ValueChangedArgs<int>;

    /// A booster that a level may give away.
    struct FreeBoosterRate {
        static void Describe(TypeBuilder<FreeBoosterRate>& type);

        ::BoosterType BoosterType{};
        float Weight = 0;
        float showTime = 0;
    };

    // Difficulty points: gained by a chain of losses, lost by a hard win, gained on the last heart; and the worth of a
    // booster in moves and of a move in points.
    static constexpr float P1 = 10;
    static constexpr float P2 = 60;
    static constexpr float lifeP = 30;
    static constexpr float boosterToMove = 3;
    static constexpr float moveToP = 3;

    static void Describe(TypeBuilder<GameController>& type);

    // Lifecycle.cpp

    void Init() override;
    void OnStart() override;
    void Update() override { UpdateGame(); }
    /// Builds the game's state from the save.
    void Reset();
    /// Asks for `ResetData` at the next scene change; until then nothing is saved.
    void SoftReset();
    void ResetData();
    void UpdateGame();
    void GetUserProgress();
    void InvokeProgressLoaded(const GameEventArgs& args);
    static ProgressData& GetProgress();
    static bool IsProgressLoaded();
    bool GameStarted() const { return gameStarted; }
    /// In seconds, despite its name.
    int AbsenceTimeInMinutes() const { return absenceTime; }
    void ResetAbsenceTime() { absenceTime = 0; }

    const Asset<::GameSettings>& GameSettings() const { return gameSettings; }
    /// Throws an error that names the file when the booster settings could not be read.
    const Asset<::BoostersSettings>& BoostersSettings() const;
    const Asset<LevelBoostersSettingsPack>& LevelBoosterSettings() const { return levelBoosterSettings; }
    const Asset<::AllGiftsPacks>& AllGiftsPacks();
    const Asset<::AllScrapsGiftsPacks>& AllScrapsGiftsPacks();

    // The sub-controllers; each is null until `Reset` or the start has made it.
    const std::shared_ptr<JournalController>& Journal() const { return journal; }
    const std::shared_ptr<FUEController>& FUE() const { return fue; }
    const std::shared_ptr<LocationController>& Locations() const { return locations; }
    const std::shared_ptr<::UINotificationController>& UINotificationController() const { return uiNotifications; }
    const std::shared_ptr<::RepairSaveManager>& RepairSaveManager() const { return repairSaveManager; }
    const std::shared_ptr<SpecialOffersController>& SpecialOffers() const { return specialOffers; }
    const std::shared_ptr<Business::BuildManager>& BuildManager() const { return buildManager; }
    const std::shared_ptr<::EventController>& EventController() const { return eventController; }
    const std::shared_ptr<NotificationsController>& Notifications() const { return notifications; }
    const std::shared_ptr<::AnimalAreaController>& AnimalAreaController() const { return animalAreas; }
    void SetAnimalAreaController(std::shared_ptr<::AnimalAreaController> value) { animalAreas = std::move(value); }
    const std::shared_ptr<BackGroundBundlesLoader>& backGroundBundlesLoader() const { return _backGroundBundlesLoader; }

    /// What the player typed under that key.
    std::optional<std::string> GetUserInput(const std::string& key);
    void SetUserInput(const std::string& key, const std::string& value);
    const std::vector<UserInput>& GetUserInputDict() const { return _userInput; }
    void SetUserInputDict(std::vector<UserInput> inputs) { _userInput = std::move(inputs); }

    // Currencies.cpp. An amount that must not be negative throws if it is.

    int GetCurrency(SoftCurrencyType type) const;
    int GetCoins() const { return GetCurrency(SoftCurrencyType::Coins); }
    int GetStars() const { return GetCurrency(SoftCurrencyType::Stars); }
    /// What the counters show: the coins of the last win count only once they have flown in.
    int GetShownCurrency(SoftCurrencyType type) const;
    bool HasCurrency(SoftCurrencyType type) const;
    bool HasCurrencyAmount(int count, SoftCurrencyType type) const { return GetCurrency(type) >= count; }
    /// Whether it belongs to an event.
    static bool IsSpecialCurrency(SoftCurrencyType currency);
    void AddCurrency(int addValue, SoftCurrencyType type, bool ignoreSave);
    /// Does not save.
    void AddCurrency(int currencyToAdd, SoftCurrencyType type);
    void AddCoins(int addValue, bool ignoreSave = false);
    void AddStars(int addValue, bool ignoreSave = false) { AddCurrency(addValue, SoftCurrencyType::Stars, ignoreSave); }
    void AddRewardCoins(int amount) { AddCoins(amount); }
    void AddRewardCurrency(int amount, SoftCurrencyType type);
    /// The gift for the first social login; false when it has been paid.
    bool TryAddRewardFBCoins(int amount);
    bool TrySpendCoins(int amount);
    bool TrySubstractCurrency(int starsToSubstract, SoftCurrencyType type, bool ignoreSave = false);
    bool TrySubstractStarsFromArea(int starsToSubstract, const std::string& key);
    void SetZeroCurrency(SoftCurrencyType type, bool ignoreSave = false);
    /// Does not save.
    void SetCurrency(int currencyToSet, SoftCurrencyType type);
    void InvokeCurrencyChanged(SoftCurrencyType type, const IntChange& args);
    void InvokeCoinsChanged(const IntChange& args) { CoinsChanged.Raise(args); }
    void InvokeStarsChanged(const IntChange& args) { StarsChanged.Raise(args); }
    void UpdateCurrencyChanged() { OnUpdateCurrencyChanged.Raise(); }
    /// Reports the coin balance once a day.
    void UpdatePrevTime();
    void UpdateTimedOffers();

    // Hearts.cpp

    int GetHearts() const;
    bool IsHeartsLimitReached() const;
    int GetHeartRecoveryTimeLeft() const;
    /// Also gives the seconds until all hearts are back.
    bool IsWaitingForNextHeart(int& scheduledFillingTime) const;
    /// As many as fit.
    void AddHearts(int addValue, bool useCoin = false);
    /// Those that don't fit go to the lives inbox.
    void RefillHearts(int count, bool useCoin = false);
    static void SendLifeToInbox();
    void RemoveOneHeart();
    void InvokeHeartsChanged(const IntChange& args) { HeartsChanged.Raise(args); }
    void UpdateHearts();
    void ClampHeartTime();

    // Periods.cpp. "Use" starts a period, or lengthens the running one; it does not save.

    bool IsInfiniteLives() const { return isInfiniteLives; }
    void SetIsInfiniteLives(bool value);
    void UseInfinityLives(int seconds);
    int GetInfinityLivesTimeLeft() const;
    void UpdateInfinityLives();
    /// Ends the period if the clock was set back.
    void CheckInfinityLifeTime();

    bool IsInfiniteTime(TimedBooster slot) const { return isInfiniteTimedBooster[static_cast<int>(slot)]; }
    bool IsInfiniteTimeFishFly() const { return IsInfiniteTime(TimedBooster::FishFly); }
    bool IsInfiniteTimeRainbow() const { return IsInfiniteTime(TimedBooster::Rainbow); }
    bool IsInfiniteTimeStrippedBomb() const { return IsInfiniteTime(TimedBooster::StrippedBomb); }
    bool IsInfiniteTimeSquareBomb() const { return IsInfiniteTime(TimedBooster::SquareBomb); }
    bool IsInfiniteTimeSplash() const { return IsInfiniteTime(TimedBooster::Splash); }
    void SetIsInfiniteTime(TimedBooster slot, bool value);
    void UseInfinityTimed(TimedBooster slot, int seconds);
    void UseInfinityTimedFishFly(int seconds) { UseInfinityTimed(TimedBooster::FishFly, seconds); }
    void UseInfinityTimedRainbow(int seconds) { UseInfinityTimed(TimedBooster::Rainbow, seconds); }
    void UseInfinityTimedStrippedBomb(int seconds) { UseInfinityTimed(TimedBooster::StrippedBomb, seconds); }
    void UseInfinityTimedSquareBomb(int seconds) { UseInfinityTimed(TimedBooster::SquareBomb, seconds); }
    void UseInfinityTimedSplash(int seconds) { UseInfinityTimed(TimedBooster::Splash, seconds); }
    int GetInfinityTimedBoosterTimeLeft(int index) const;
    /// Whether the kind's period runs, and when it ends; false and 0 for a kind that has none.
    bool GetIsBoosterInfinite(BoosterType type) const;
    int GetBoosterInfiniteTimer(BoosterType type) const;
    void UpdateInfinityTimedBooster();
    void CheckInfinityTimedBoosterTime();

    bool IsInfiniteDouble(CollectType slot) const { return isInfiniteDoubleCollected.at(static_cast<int>(slot)); }
    bool IsInfiniteDoubleChip() const { return IsInfiniteDouble(CollectType::Chip); }
    bool IsInfiniteDoubleKey() const { return IsInfiniteDouble(CollectType::Key); }
    bool IsInfiniteDoubleStar() const { return IsInfiniteDouble(CollectType::Star); }
    bool IsInfiniteDoubleShield() const { return IsInfiniteDouble(CollectType::Shield); }
    void SetIsInfiniteDouble(CollectType slot, bool value);
    void UseInfinityDouble(CollectType slot, int seconds);
    void UseInfinityDoubleChip(int seconds) { UseInfinityDouble(CollectType::Chip, seconds); }
    void UseInfinityDoubleKey(int seconds) { UseInfinityDouble(CollectType::Key, seconds); }
    void UseInfinityDoubleStar(int seconds) { UseInfinityDouble(CollectType::Star, seconds); }
    void UseInfinityDoubleShield(int seconds) { UseInfinityDouble(CollectType::Shield, seconds); }
    /// Of the period of double chips.
    int GetInfinityDoubleCollectLeft() const;
    void UpdateInfinityDoubleCollected();

    // Boosters.cpp

    int GetBoosterCount(BoosterType type) const;
    /// The stock of the kinds that analytics know.
    engine::OrderedMap<BoosterType, int> GetBoosters() const;
    bool IsAnyBoosterExists() const;
    /// Does not save.
    void AddBooster(BoosterType type, int amount);
    /// The price is that of one purchase, whatever the count.
    bool TryBuy3Boosters(BoosterType boosterType, bool fromMatch3, int boosterCount = 3);
    bool TryBuyBoostersAt(int price, BoosterType boosterType, int boosterCount);
    bool UseBooster(BoosterType type);
    int BoosterUnlockMinMatch3Level(BoosterType type) const;
    bool IsBoosterLocked(BoosterType type) const;
    /// Grants, once, the booster that unlocks at the current level.
    void AddBoostersReward();
    /// Pays a booster's unlock gift of 3 unless it was given, and marks it given in the same save. True when it paid.
    bool GrantUnlockGift(BoosterType kind);
    /// Whether the one-time gift of that key was given: as the save says, or the key-value store of an older build.
    bool IsOnceGiftGiven(const std::string& key) const;
    /// Marks it given in the save, which the caller writes together with the gift.
    void MarkOnceGiftGiven(const std::string& key);
    // The boosters chosen for the next level.
    void SelectBooster(BoosterType type);
    /// Chooses one that a video has won, and that the stock doesn't pay for.
    void SelectFreeBooster(BoosterType type);
    bool IsBoosterFree(BoosterType type) const { return freeBooster == type && IsBoosterSelected(type); }
    void DeselectBooster(BoosterType type) { std::erase(_selectedBoosters, type); }
    void OnBoosterButtonClick(BoosterType type);
    void ClearSelectedBoosters() { _selectedBoosters.clear(); }
    bool IsBoosterSelected(BoosterType type) const;
    bool IsAnyBoosterSelected() const { return !_selectedBoosters.empty(); }
    const std::vector<BoosterType>& selectedBoosters() const { return _selectedBoosters; }
    /// The difficulty points of the current level, less the worth of the chosen boosters.
    float GetBoosterCompensation() const;

    // Levels.cpp

    int GetMatch3Level() const;
    /// -1 for a track that the save lacks.
    int GetMatch3Level(const std::string& key, Match3Type type) const;
    /// Null for a track that the save lacks.
    AdditionalMatch3Data* GetMatch3Data(const std::string& key, Match3Type type) const;
    int GetMaxMatch3Level() const;
    /// Sets the current and the highest level, unless no such level exists or is next.
    void SetMatch3Level(int match3Level);
    void SetMatch3LevelHacked(int match3Level);
    int GetWinningStreakValue() const;
    int GetLosingStreakValue() const;
    bool IsMatch3LevelWasStarted() const;
    void Match3LevelStarted(bool started);
    bool IsAnyAreaUnlocked() const;
    int FireworkFlyCount() const { return fireworkFlyCount; }
    void SetFireworkFlyCount(int count) { fireworkFlyCount = count; }

    // LevelFlow.cpp

    /// Selects the player's next level of the main line, held at its last level unless the levels are local, so that
    /// a task window opened from the town offers it whatever track was played last.
    void SelectNextMainLevel();
    /// Opens the task window of the player's next main level when at most one window is open.
    void TryOpenMatch3TaskWindow();
    void OnOpenMatch3TaskWindow();
    void StartMatch3Level();
    /// Records a lost level; true when that cost a heart.
    bool TrySubstractHeart();
    /// Records a won level as it ends, before the save that says so: its stars and coins, the first win's bombs,
    /// the streaks and a side track's next level. The settlement's `CompleteMatch3Level` then adds only the coins
    /// that the show has earned beyond these. Does not save.
    void BankMatch3Win(const std::vector<Match3Engine::LevelReward>& rewards);
    /// Settles a won level: pays what its end has not banked (all of it when nothing was banked) and lets the town
    /// show the win. Does not save.
    void CompleteMatch3Level(const std::vector<Match3Engine::LevelReward>& rewards);
    void QuitMatch3Level();
    void AddMatch3Level();
    void InvokeMathc3LevelChanged(const IntChange& args);
    /// The gift for the first main level won on this device.
    void AddBombRewardsForTaskWindow();
    void CheckForLevelCompletedReminders();
    EM_LevelHard GetCurrentLevelHard() const { return EM_LevelHard::simple; }
    void CheckForReturnBonus();
    void AddReturnBonus(int rewardDay, double absenceTotalDays);
    void InitSchedulableFUEs() {}
    void NPCSlideInCloud();
    void AttachNpcToContainer(Ref<SceneObject> container, CharacterSkeletonPose pose, float npcscale);
    void PauseGame(const std::string& /*reason*/, float /*timeScale*/) {}

    // Scenes.cpp

    /// Runs when the loading screen starts to close; on a cold start it offers the next level.
    Routine CompleteLoading();
    /// When the loading screen has gone.
    void FullCompleteLoading() { StartRoutine(FullCompleteLoadingRoutine()); }
    void SceneManager_activeSceneChanged(const std::string& from, const std::string& current);
    /// These start and stop hearing of scene changes.
    void AddEvent();
    void RemoveEvent();
    /// Waits until the player is back in the town, and then shows what the win has brought.
    Routine StartShowCompleteMapLevel(IntChange args);
    void CompleteLevel(int level, int gotoLevel, bool showNextLevel);
    void GoLevelCallback();
    void HideGameUIHud();
    void ShowGameUIHud();
    void OnResetBottomMenuAndCloseAllTabs();

    // Downloads.cpp

    /// Fetches the bundle list again and starts the background download.
    void CheckAbLevelLoader();
    static void OnInitialAssetsStartLoadCallback();
    void StartBackgroundBundlesLoad();
    void TryDownloadUnloadedBundles(const std::string& singleBundleName);
    static void OnInitialAssetsLoadCallback(bool result);
    void ShowLostConnectionPopup(Action onReconnect);
    void OnOpenLostConnectionPopup();

    // LevelTests.cpp

    void InitABTesting();
    /// Asks the server for the test group of the block of levels that starts at `newlevel`.
    void TryGetABTestGroup(int newlevel, const std::string& prevariant);
    void RequestLevelAbTestCallback(const RequestLevelABTestResonse& response);
    /// These store a file that goes before the shipped one, unless it is no level.
    void SaveLevelXml(int level, const std::string& xmlStr);
    void SaveLevelXmlTP(int tplevel, const std::string& tpxmlStr);
    Routine WriteProgress(std::string levelFulllName, std::string xmlStr, Action onComplete);
    Routine WriteProgressTP(std::string levelFulllName, std::string xmlStr, Action onComplete);
    static void OnWriteComplete(int level);
    static void OnWriteCompleteTP(int level);
    std::string GetABTestGroupName() const;
    int GetABTestVariant() const;

    // Focus.cpp

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void trackAppPauseTrue(int is_ad);
    void ShowBottomBannerAD();
    /// Whether push notifications have ever been switched on or off.
    static bool HasPush();
    static bool PushEnabled();
    static void SetPushEnabled(bool enabled);
    static void EnablePushNotifications() { SetPushEnabled(true); }
    static void DisablePushNotifications() { SetPushEnabled(false); }

    // Town.cpp: the town's characters, the animated objects that the story addresses by name, and the helper
    // chosen for the levels.

    /// The chosen helper; with none chosen, the game settings' default becomes the choice.
    int GetCharacterSelected();
    /// Takes the helper off the board, if one is there, and chooses another.
    void SelectCharacter(int id);
    void DeselectCharacter(int /*id*/) { _selectedCharacterID = 0; }
    void ClearSelectedCharacters() { _selectedCharacterID = 0; }
    bool IsCharacterSelected(int id) const { return id == _selectedCharacterID; }
    bool IsAnyCharacterSelected() const { return _selectedCharacterID != 0; }

    /// Appends the object; one already listed moves to the end, with an error.
    void AddAnimationObject(Ref<AnimationObject> obj);
    void RemoveAnimationObject(Ref<AnimationObject> obj);
    void ClearAnimationObjList() { _animationObjects.clear(); }
    /// Every registered object of that name, in the order they came; none for an empty name.
    std::vector<Ref<AnimationObject>> GetAnimationObjectByName(const std::string& name) const;

    /// Registers the character under its name, in place of one of the same name.
    void AddCharacter(Ref<BaseCharacter> character);
    /// Unregisters the character and drops it from the save.
    void RemoveCharacter(Ref<BaseCharacter> character);
    void RemoveCharacterFromCache(Ref<BaseCharacter> character) { RemoveCharacter(character); }
    /// Empty for an unknown or empty name.
    Ref<BaseCharacter> GetCharacterByName(const std::string& name) const;
    /// The live registry; nothing may join or leave it while it is being walked.
    const engine::OrderedMap<std::string, Ref<BaseCharacter>>& GetAllCharacters() const { return _characters; }
    /// Puts the registered character of that template name in place, starting its idle life when asked.
    void CreateCharacterInScene(const std::string& templateName, Vec3 position, Vec3 rotation, bool idleEnabled);
    /// The same; then the registered character named `characterName`, or none.
    Ref<BaseCharacter> CreateCharacterInScene(const std::string& templateName, const std::string& characterName,
                                              Vec3 position, Vec3 rotation, bool idleEnabled);
    /// Puts the registered character in place and switches its idle life on or off without starting it (a new one
    /// would take `instanceName`); then the character of `instanceName`, or none.
    Ref<BaseCharacter> CreateInstanceCharacterInScene(const std::string& templateName, const std::string& instanceName,
                                                      Vec3 position, Vec3 rotation, bool idleEnabled);
    /// Stops, unregisters and destroys the registered character of that name; ignores other names.
    void RemoveCharacterFromScene(const std::string& name);
    /// Holds every character still, for a cutscene or a window.
    void DisableCharacters();
    /// Lets them move again; their idle life waits while a cutscene runs.
    void EnableCharacters();
    /// The character templates, loaded when first asked for.
    const Asset<CharacterAssetDataBase>& CharactersDataBase();
    /// A new character from its template, or none when there is no such template.
    Ref<BaseCharacter> InstantiateCharacter(const std::string& templateName, Vec3 position, Vec3 rotation);
    /// Places the town's waypoint graph.
    void LoadNavigationPointsToScene();

    // MapEntry.cpp

    /// Brings the town up to date on the first entry of a run.
    Routine ColdEnterEventsAndGiftBoxCheckRoutine();
    /// After a won main level: flies its coins in and shows what is due, one popup after another.
    Routine EventsAndGiftBoxCheckRoutine();
    /// Pays coins into the wallet and leaves them to a flight to show: a won level's to the town's fly-in, a clan
    /// help's to its own. Does not save.
    void CreditLevelCoins(int count);
    /// Pays, as a won level ends and before the save that says so, the coins that it has earned by then; the win's
    /// `CompleteMatch3Level` pays only what it counts beyond them. Does not save.
    void PrepayLevelCoins(int count);
    /// The counters show `count` more of the coins that `CreditLevelCoins` held back.
    void RevealLevelCoins(int count);
    /// Ends the fly-in of the last win's coins, and the counters show all of them.
    void RevealPendingLevelCoins();
    Routine CheckDailyQuest() { co_return; }
    void CheckTurnplate();
    void TryShowFueClanOpen();
    void TryShowFueChefGift();
    void TryShowFueDailyRewards();
    void TryShowFueTaskWindowBombUnlock();

    // Tournaments.cpp

    /// Takes the server's answer to a check of either tournament.
    void RemoteTriggerCallback(const GameServerResponse<RemoteTriggerS>& response);

    // Accounts.cpp

    void OnFbLogin(bool succes);
    void OnFbLogout();
    void ShowFacebookAwardInqueue();
    /// Puts a gift into the inbox for each accepted invitation.
    void ReceiveInviteAward();
    /// Opens the letter that thanks the player for updating.
    void CheckUpdateAward();
    void InitClanTourEvent();
    void InitStarTourEvent();
    void DebugEndStarTour();
    void FinishStarTournament();
    void FinishClanTournament();
    Routine DelayOpenMyClanAfterJoin() { return ReopenMyClan(true); }
    Routine DelayOpenMyClanAfterLeft() { return ReopenMyClan(false); }
    void OnChapterSwitch();
    void CheckGoogleConnection(std::function<void(bool)> callback);
    void LoadStartCharactersIdles();
    void LoadLevelStarsFromServer() {}

    // PlayerCache.cpp

    void CheckIfNeedToGetFBPlayerDataFromServer();
    bool CheckIfGetFBPlayerFromLocal();
    /// Null when no scores are kept for that level.
    const FBPlayerLevelData* GetLevelDataFromLocal(int level);
    void SaveLevelDataToLocal(const FBPlayerLevelData& levelData);
    void OnGetFacebookPlayerList(const GameServerResponse<FacebookPlayerAry>& response);
    /// Keeps an existing picture of that file name.
    void SaveImage(std::string savePath, std::string imageBytes)
    {
        StartRoutine(SaveImageProgress(std::move(savePath), std::move(imageBytes)));
    }
    /// The downloaded picture of the player of that name.
    static std::optional<std::string> LoadImage(const std::string& imageName);

    static inline Event<> OnGameReady;
    static inline Event<> OnChapterSwitchEvent;
    GameEventDelegate<GameEventArgs> ProgressLoaded;
    GameEventDelegate<IntChange> HeartsChanged;
    GameEventDelegate<IntChange> CoinsChanged;
    GameEventDelegate<IntChange> StarsChanged;
    GameEventDelegate<IntChange> Mathc3LevelChanged;
    /// Not raised for stars.
    Event<SoftCurrencyType, const IntChange&> OnCurrencyChanged;
    Event<> OnUpdateCurrencyChanged;
    /// On the way back from a level: whether a winning streak runs.
    Event<bool> OnMatch3Completed;
    Event<> OnSoftReset;
    Event<> OnLoseLife;
    // Raised when a period starts or grows. Only that of infinite lives also tells of its end.
    Event<bool> OnIsInfiniteLivesChange;
    Event<bool> OnIsInfiniteTimedFishFlyChange;
    Event<bool> OnIsInfiniteTimedRainbowChange;
    Event<bool> OnIsInfiniteTimedStrippedBombChange;
    Event<bool> OnIsInfiniteTimedSquareBombChange;
    Event<bool> OnIsInfiniteTimedSplashChange;
    Event<bool> OnIsInfiniteDoubleChipChange;
    Event<bool> OnIsInfiniteDoubleKeyChange;
    Event<bool> OnIsInfiniteDoubleStarChange;
    Event<bool> OnIsInfiniteDoubleShieldChange;
    /// Runs once, when the town is next entered.
    Action OnGardenLoaded;

    /// Makes quitting delete the player's data.
    static inline bool DataRemove = false;
    /// Cleared by a popup that the map-entry sequence must wait for.
    static inline bool ShowNextStep = true;

    /// The level whose win entered the star tournament.
    int enrollLevel = 0;
    bool waitTurnplate = false;
    bool waitFueWindow = false;
    /// Where the last Facebook login was started from.
    std::string FBloginRef;
    /// The rewards of the last level won.
    int curLvlStarsCount = 0;
    /// Those of the last win's coins, already in the wallet, that the counters do not show yet.
    int curLvCoinCount = 0;
    /// The coins of the level being settled that its end has paid.
    int levelCoinsPrepaid = 0;
    /// The level being settled has had its win recorded as it ended.
    bool levelWinBanked = false;
    bool showNext = false;
    bool IsGameHudHided = false;
    float GameSpeed = 1;
    int AreaUnlockedIndex = 0;
    int LevelLastPlayed = 0;
    int StarAscendLastLevel = 0;
    bool InitLoad = false;
    /// The helper beside the board.
    Ref<Character> currentNPC;
    Ref<UIGameWindow> GameUI;
    /// The last character placed whose idle life marks it the main one; the camera goes to it in the town.
    Ref<BaseCharacter> _mainCharacter;
    /// The idle scene sets that characters have loaded, for loading them again.
    std::shared_ptr<AIActions> Actions;
    /// Optional.
    std::shared_ptr<IGameCenter> GameCenter;
    std::shared_ptr<FBPlayerLevelScoreLocalData> fbPlayerDataListFromLocal;
    Ref<GameNotificationsManager> gameNotificationsManager;
    std::vector<FreeBoosterRate> FreeBoosterTypes;
    /// Filled by the request for the invited friends.
    static inline std::vector<InvitedListFriendInfo> listInvitedFriendID;

private:
    /// The template of that name among the character templates (`CharactersDataBase`), or none.
    Ref<SceneObject> GetCharacterGameObject(const std::string& templateName) const;
    /// Starts the character's idle life when asked, switches it on or off, and notes a main character.
    void SwitchIdleLife(Ref<BaseCharacter> character, bool idleEnabled, bool startIdle);
    /// Moves a registered character and switches its idle life; false when none of that name is there.
    bool PlaceRegisteredCharacter(const std::string& templateName, Vec3 position, Vec3 rotation, bool idleEnabled,
                                  bool startIdle);
    /// Makes, names and registers a new character from its template; none while templates are switched off.
    Ref<BaseCharacter> CreateNewCharacter(const std::string& templateName, const std::string& name, Vec3 position,
                                          Vec3 rotation, bool idleEnabled, bool startIdle);
    void CreateTownControllers();
    void ReportStart();
    void ChoosePushDefault();
    Routine FullCompleteLoadingRoutine();
    void OfferNextLevel();
    void EnterTown(const std::string& from);
    Routine StartLevelAfterTaskWindow();
    void RecordWin();
    /// The next level of the track just won, in the progress.
    void AdvanceTrack();
    /// What the town shows of the track just won.
    void ShowTrackAdvanced();
    void OnBundleList(const std::string& text, bool failed, bool force);
    void OnFocusGained();
    void OnFocusLost();
    /// Records the time played and saves, as the game may never come back.
    void SaveOnLeaving();
    Routine FlyInLevelCoins();
    void RewardFirstFacebookLogin();
    Routine ReopenMyClan(bool isMember);
    void TryGetFBList();
    void TryDownloadImageAndDataToLocal();
    Routine DownloadImageProgress(std::string url, std::string savePath);
    Routine SaveImageProgress(std::string savePath, std::string imageBytes);
    void SaveCacheDataToLocal(bool ignoreLevelData);
    static void WriteFBPlayerDataSaves(const FBPlayerLevelScoreLocalData& localdata);
    static void WriteLocalSaves(std::string_view bytes, const std::string& fileName);
    Event<bool>& ChangeEventOf(TimedBooster slot);
    Event<bool>& ChangeEventOf(CollectType slot);

    Asset<::GameSettings> gameSettings;
    Asset<::BoostersSettings> boostersSettings;
    Asset<LevelBoostersSettingsPack> levelBoosterSettings;
    Asset<::AllGiftsPacks> allGiftsPacks;
    Asset<::AllScrapsGiftsPacks> allScrapsGiftsPacks;

    std::shared_ptr<JournalController> journal;
    std::shared_ptr<FUEController> fue;
    std::shared_ptr<LocationController> locations;
    std::shared_ptr<::UINotificationController> uiNotifications;
    std::shared_ptr<::RepairSaveManager> repairSaveManager;
    std::shared_ptr<SpecialOffersController> specialOffers;
    std::shared_ptr<::EventController> eventController;
    std::shared_ptr<Business::BuildManager> buildManager;
    std::shared_ptr<NotificationsController> notifications;
    std::shared_ptr<::AnimalAreaController> animalAreas;
    std::shared_ptr<BackGroundBundlesLoader> _backGroundBundlesLoader;

    std::vector<UserInput> _userInput;
    std::vector<BoosterType> _selectedBoosters;
    std::vector<FacebookPlayerSimpleData> fbPlayerDataListFromServer;
    engine::OrderedMap<std::string, Ref<BaseCharacter>> _characters;
    std::vector<Ref<AnimationObject>> _animationObjects;
    /// The helper chosen for the levels; 0 for none.
    int _selectedCharacterID = 0;
    Asset<CharacterAssetDataBase> m_CharactersDataBase;
    std::optional<BoosterType> freeBooster;
    RoutineHandle levelCoinsFlight;
    bool isInfiniteLives = false;
    std::array<bool, TimedBoosterCount> isInfiniteTimedBooster{};
    std::array<bool, CollectTypeCount> isInfiniteDoubleCollected{};
    int fireworkFlyCount = 0;
    int absenceTime = 0;
    /// The save's seconds of play when this run began.
    int64_t onlineTimeStart = 0;
    /// Of the last main level won.
    IntChange _tempArgs{};
    bool _softReset = false;
    bool gameStarted = false;
};
