#pragma once

#include "match3/board/chips/CollectItemData.h"
#include "match3/level/records/LevelBalance.h"
#include "match3/session/Busy.h"
#include "match3/session/rules/Goods.h"
#include "match3/session/rules/LevelMiniLogic.h"

#include <array>

class EnergyBottle;
class UICollectTaskInfo;

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

class Chip;
class ChipBehaviour;
class HoneyMiniLogic;
class Slot;

/// The rules of one running level: its limit of moves or time, its mini logics, the goods that prolong it, and the
/// show and settlement after a win. The session keeps the current one in `SessionAssistant::logic`.
class LevelLogic : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    virtual int Score() const { return _score; }
    virtual int Difficulty() const { return _difficulty; }
    virtual float TimeLeft() const { return _timeLeft; }
    virtual void SetTimeLeft(float value);
    virtual int MovesCount() const { return _movesCount; }
    virtual void SetMovesCount(int value);
    virtual int EventCount() const { return _eventsCount; }
    virtual void SetEventCount(int value) { _eventsCount = value; }
    virtual bool IsPlaying() const { return _playing; }
    virtual bool IsComplete() const { return _complete; }
    virtual bool IsFieldRemoved() const { return _fieldremoved; }
    virtual bool IsFailed() const { return _failed; }
    virtual bool IsFinished() const { return _finished; }
    int FailsCount() const { return _failsCount; }
    int BombcountDownCount() const { return _bombcountDownCount; }
    bool IsTimerSession() const { return _timerSession; }
    bool IsFirstMoveMaked() const { return firstMoveMade; }
    void SetIsFirstMoveMaked(bool value) { firstMoveMade = value; }
    Ref<EnergyBottle> energyBottle() const { return _energyBottle; }

    /// The limits and rewards come from the loader's balance record; `fd` decides the mini logics.
    virtual void Initialize(const FieldData& fd);
    /// Watches the limit again, after it was raised.
    virtual void SoftRestart();
    virtual void ResetAll();
    /// Only its first call does anything.
    void ProcessFirstMove();
    /// Adds moves one by one, and resumes a level that had none left.
    Routine AddMove(int extraMoves);
    void ForceFail();
    void ForceWinCall();

    static bool HasHoney(const FieldData& fd);
    static bool HasJam(const FieldData& fd);
    virtual bool IsAllMiniLogicsComplete() const;
    const std::vector<Ref<LevelMiniLogic>>& TryGetLevelMiniLogics() const { return miniLogics; }
    /// The level's first mini logic of that kind, or none.
    template <class T>
    Ref<T> GetMiniLogic() const
    {
        for (const Ref<LevelMiniLogic>& miniLogic : miniLogics)
            if (const Ref<T> found = miniLogic.As<T>())
                return found;
        return nullptr;
    }
    /// Whether the level has a honey mini logic.
    bool TryFindMiniLogic() const;
    void TryAddMiniLogic(Ref<HoneyMiniLogic> honey);
    void TryRemoveMiniLogic(Ref<HoneyMiniLogic> honey);

    /// Offers something that left the board to the goals; true when one takes it.
    virtual bool Collect(const CollectItemData& /*data*/) { return false; }
    /// Whether the id is that of a goal.
    virtual bool CollectionItem(int /*id*/) const { return false; }
    virtual bool CanReplaceItem(int /*id*/) const { return true; }
    virtual bool AddScore(int score);
    void AddRainBowMax() {}
    /// Pays for a special chip that goes off after the win.
    virtual void CollectCoins(float energy, Ref<ChipBehaviour> chipBeh);
    void CollectCoinsFromBombs(Ref<SceneObject> trans, int coinsCount);
    /// What the free bombs and rainbows on the board are worth.
    int CountBombToCoins() const;
    /// Ends a coin's flight; either may be gone by now.
    static void LandCoin(Ref<SceneObject> coin, Ref<UICollectTaskInfo> slot);
    /// Lets a trail die away where it is, although what carried it goes.
    static void DetachDestroyParticleSystem(Ref<engine::ParticleSystem> system);
    static void StopEmission(Ref<engine::ParticleSystem>) {}

    /// Counts a match or detonation toward the chain of the present move.
    void CheckForSolutionChain(Ref<Chip> bomb, int extraMovesCount = 0);
    void OnExplosionChainEnd(Vec3 pos, int index);

    /// True for goods that add moves, time or a bundle. With a `deletime` they arrive that much later, and
    /// `replaceObject` receives where they will go.
    virtual bool ApplyGoods(const Goods* goods, Objects* replaceObject = nullptr, float deletime = 0);
    bool ApplyGoods(const Goods& goods) { return ApplyGoods(&goods); }

    void CollectEnergy(float /*energy*/, Ref<SceneObject> /*position*/) {}
    virtual void CollectSkillEnergy(const CollectItemData& _data);
    virtual Routine SpentEnergyRoutine();
    void OnEnergyBottleLiquidChange(Ref<EnergyBottle> bottle);
    void OnEnergyBottleMilestoneReached(Ref<EnergyBottle> bottle);
    void OnEnergyBottleFill(Ref<EnergyBottle> bottle);
    void OnEnergyBottleUnFill(Ref<EnergyBottle>) {}
    void OnEnergyBottleFillingStart(Ref<EnergyBottle> bottle);
    void OnEnergyBottleFillingFinish(Ref<EnergyBottle> bottle);

    virtual Routine CountdownBombNoMovesRoutine(Ref<Chip> chip);
    virtual Routine NoMovesRoutine();
    virtual Routine NoTimeRoutine();

    /// Starts the end of a won level, unless it has started.
    virtual void FinishLevel();
    Routine FinishLevelRoutine();
    void OnClickTapToSkip();
    bool getIsTapToSkipClicked() const { return _afterTapToSkip; }
    // The special chips that nothing holds or covers.
    static std::vector<Ref<Chip>> FindBombs();
    static std::vector<Ref<Chip>> FindRainbows();
    static std::vector<Ref<Chip>> FindSplashs();
    static bool HavePowerups();
    static int GetStarsCount() { return 1; }
    static int GetCoinsCount(int movesCount, int powerupCount);

    void OnDestroy() override;

    Event<float> OnCollectEnergy;
    Event<> OnFirstMoveMaked;
    /// The level's first goal is to collect as many coins as its moves allow.
    bool IsGoldCoinLevelFlag = false;
    int CountdownBombDefaultMoves = 0;
    /// The coins, then the stars.
    std::vector<LevelReward> rewards;
    int coinsFinal = 0;
    /// The matches and detonations of the present move.
    int ChainSolutionLength = 0;
    /// The bot is playing; it may also leave out the end of the level.
    bool __debugMode = false;
    bool __showStageComplete = true;
    /// By `BombType`.
    std::array<int, 6> coinsForBombsMap{2, 2, 2, 3, 3, 5};

protected:
    virtual Routine MainRoutine();
    virtual Routine TimerRoutine();
    virtual Routine ShowPartyTime();
    virtual Routine ConvertLastMovesToPowerups();
    virtual Routine ConvertLeftTimeToPowerups();
    virtual Routine AddPowerupWithDelay(int x, int y, int radius, int bombType, int chipColor, float delay);
    virtual Routine CollapseAllPowerups();
    /// What the coin goal of a coin level has taken, the coins still flying to it included.
    virtual int GoalCoins() const { return 0; }

    std::vector<Ref<LevelMiniLogic>> miniLogics;
    int _bombcountDownCount = 0;
    /// Caps on their way to the moves counter; the level is not lost while there is one.
    int capsInFlight = 0;

private:
    void ReadBalance();
    void AddMiniLogics(const FieldData& fd);
    template <class T>
    Ref<T> AddMiniLogic(const FieldData& fd);
    void InitConvertMovesWeight();
    void StopWatchingLimit();
    Routine WatchFirstMove();
    Routine PauseAndOpen(std::string window);
    bool AreMovesArriving() const { return capsInFlight > 0 || isAddingMoves; }

    int CoinsFor(Ref<ChipBehaviour> bomb) const;
    Routine AddCollectSlotValue(Ref<SceneObject> go, Vec3 pos, int slotId, int count, float delay);
    Routine ExplosionChainRoutine(int movesCount);
    Routine CollectSkillEnergyFromChips(CollectItemData data);

    void ApplyBundle(const ExtraBundle& bundle, Objects* replaceObject, float deletime);
    void ReturnCountdownBombMoves(int moves);
    void AddTime(float seconds);
    void ReturnCreatures(const Goods& goods);

    LevelReward& CoinReward();
    void CountCoins();
    void BankWin();
    void ShowCoinSlot();
    void ConvertMoveAt(Ref<Slot> slot);
    Routine AfterTapToSkipProcedure(bool wait);
    void SettleWin();
    void OpenCompleteLevelWindow(bool share);
    Routine levelCompleteCoroutine(bool share);

    int _score = 0;
    float _timeLeft = 0;
    int _movesCount = 0;
    int _startMovesCount = 0;
    int _difficulty = 0;
    int _eventsCount = 0;
    int _failsCount = 0;
    bool firstMoveMade = false;
    bool isAddingMoves = false;
    bool _playing = true;
    bool _complete = false;
    bool _fieldremoved = false;
    bool _failed = false;
    bool _finished = false;
    bool _timerSession = false;
    /// The settlement has started.
    bool _afterTapToSkip = false;
    RoutineHandle _mainRoutineRef;
    RoutineHandle _timerRoutineRef;

    int _rewardForLevelComplete = 50;
    /// The least that the level pays, fixed when it is won.
    int _collectedCoinsCount = 0;
    int _collectedCoinsCountForLeftPanelDisplay = 0;
    /// What the coin goal of a coin level had taken when the level ended.
    int _goalCoinsCounted = 0;
    bool _isCoinsFinalCalculated = false;
    /// By `BombType`.
    std::vector<float> _bombWeightForConvertMoves{0, 0, 0, 0};

    bool loopChainSolutionIsRunning = false;
    bool _hasExplosionChain = false;
    int _lastChainMovesCount = 0;
    /// The sum of the chain's positions.
    Vec3 _lastExplosionPos{0};

    Ref<EnergyBottle> _energyBottle;
    BusyFlag bottleFilling{this, Busy::processing};

    bool _share = false;
    std::string _levelKey;
    Match3Type _levelType = Match3Type::Default;
};

} // namespace Match3Engine
