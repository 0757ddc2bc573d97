#pragma once

#include "match3/board/Constants.h"
#include "match3/board/Solution.h"
#include "match3/session/Busy.h"

#include <typeindex>
#include <unordered_map>

class FreeBoosterObj;
enum class BoosterType;

namespace Match3Engine {

class Chip;
class FUEController;
class FullLockAbility;
class LevelLogic;
class Slot;
namespace ObjectPool {
class PoolManager;
}

/// The spine of a running level. It starts, pauses and ends play, runs the loops that resolve matches, show hints and
/// shuffle, and tells everything that waits whether the board is quiet enough for it.
class SessionAssistant : public Component, public BusyCounters {
public:
    using Solution = Match3Engine::Solution;
    using WantTo = Match3Engine::WantTo;

    struct SolutionWSlots : Solution {
        std::vector<Ref<Slot>> slots;
    };

    /// A swap, or a special chip set off in place, with what it leads to.
    template <class Outcome>
    struct MoveWith {
        int fromX = 0;
        int fromY = 0;
        int toX = 0;
        int toY = 0;
        std::optional<Outcome> solution;
        /// Higher is better.
        int rewards = 0;
        /// The `Chip::PowerupType` of the special chip that it uses.
        int powerup = 0;
    };
    using Move = MoveWith<Solution>;
    using BotMove = MoveWith<SolutionWSlots>;

    /// A cell that a flying fish could hit, and what that is worth.
    struct FlyFishKeySlot {
        Ref<Slot> slot;
        Ref<Chip> chip;
        int potencial = 0;
    };

    static void Describe(TypeBuilder<SessionAssistant>& type);

    static inline Ref<SessionAssistant> main;
    static inline Ref<LevelLogic> logic;
    static inline Ref<FUEController> fue;
    /// What each kind of input handler has selected.
    static inline std::unordered_map<std::type_index, std::vector<Ref<Slot>>> SelectedSlots;
    static inline int MovesCountAfterLastTaskItemCollected = 0;

    static inline Event<> OnEventCountWasChanged;
    /// Only when a move is spent.
    static inline Event<> OnMovesCountWasChanged;
    static inline Event<> OnSwapfailCountWasChanged;
    static inline Event<> OnSessionStart;

    // The level logic's numbers; 0 without one.
    static int MovesCount();
    static void SetMovesCount(int value);
    /// Rises with everything that changes the board.
    static int EventCount();
    static void SetEventCount(int value);
    static void CountEvent() { SetEventCount(EventCount() + 1); }
    static float TimeLeft();
    /// The level that the player has reached; 0 without a game controller.
    static int PlayerLevel();
    static int UserSteps() { return _userSteps; }
    static void SetUserSteps(int value) { _userSteps = value; }
    static bool IsPlaying() { return main && main->isPlaying; }
    static std::vector<Ref<Slot>>& GetSelectedSlots(std::type_index t) { return SelectedSlots[t]; }
    static void CallSwapfailCountEvent() { OnSwapfailCountWasChanged.Raise(); }

    Ref<ObjectPool::PoolManager> Pool() const { return pool; }
    /// Plays an effect of the pool, which returns there by itself.
    static void ShowEffect(const std::string& group, Vec3 position, Quat rotation = {1, 0, 0, 0});
    /// The later a chip has moved, the higher its id.
    int GetMovementID() { return ++lastMovementId; }

    /// Clears the session for a new board.
    static void Reset();
    /// Input stays locked until the level's entry sequence releases it.
    void StartSession();
    void PostStartSession();
    void PauseSession();
    void ContinueSession();
    void EndSession(bool finish = false, bool frombot = false);
    /// Starts the hint, shuffle and solutions loops in place of any that run; the first two idle until enabled.
    void InitThreeCoroutines();
    void enableThreeCoroutines();
    /// Leaves the solutions loop running, so that cascades still resolve.
    void StopThreeCoroutinesForLevelFinish();
    void StopThreeCoroutines();
    void DestoryActiveChips();

    // The gates that the board's routines wait on.
    bool CanIMove() const { return CanTransporterMove() && processing == 0; }
    bool CanTransporterMove() const { return CanIWait() && gravity <= 0 && IsCascadeOver(); }
    bool CanBotMove() const { return CanIMove() && pathing <= 0 && aiRound == 0; }
    bool CanIFinish() const
    {
        return CanIExplode() && gravity <= 0 && pathing <= 0 && processing == 0 && IsCascadeOver();
    }
    bool CanIResetDestoryingCount() const
    {
        return CanIExplode() && gravity <= 0 && processing == 0 && chipMatching == 0 && IsCascadeOver();
    }
    bool CanISeachSolutions() const { return IsStill() && aiRound == 0 && simulationRound == 0; }
    bool CanIMatch() const { return IsStill() && NoFallenChips(); }
    bool CanIWait() const { return IsStill() && matching == 0; }
    bool CanUnicornWait() const { return CanIWait() && gravity <= 0 && flying <= 0; }
    bool CanIExplode() const { return isPlaying && animate == 0 && matching == 0; }
    bool CanIAnimate() const { return isPlaying && gravity <= 0 && matching == 0; }
    bool CanIGravity() const { return CanIExplode() && aiRound == 0; }
    bool CanIGravityWithoutMatching() const { return CanIGravity() && simulationRound == 0; }
    bool CanRainBowAndSplashActivate() const
    {
        return CanIAnimate() && processing == 0 && aiRound == 0 && resolveSolutionStage == 0;
    }
    bool CanISplashWater() const { return isPlaying && processing == 0; }
    bool NoFallenChips() const { return gravity <= 0 && pathing == 0; }
    /// True when none flies.
    bool IsAnyFlyingBomb() const { return isPlaying && flying == 0; }
    bool IsCollectTaskDone() const { return isCollecting == 0; }

    using Gate = bool (SessionAssistant::*)() const;
    /// Ends once the gate has been open for more than `delay`: `co_await WaitFor(&SessionAssistant::CanIWait, 0.1f)`.
    static Routine WaitFor(Gate gate, float delay);

    /// With `withoutTransporters`, a cell on a conveyor counts as locked.
    static bool IsSlotLocked(Ref<Slot> slot, bool withoutTransporters = false);
    /// Whether the cell's chip may be moved elsewhere; with `simple` it must also be a plain one.
    static bool IsChipFree(Ref<Slot> slot, bool simple = false, bool withoutTransporters = false);
    /// Whether the cell's chip may be turned into something else.
    static bool CanReplaceChip(Ref<Slot> slot, bool simple = false, bool withoutTransporters = false);
    static bool IsRainbowCanSwap(Ref<Slot> slot);
    /// Whether the special chip in one cell may swap with its neighbour.
    static bool CanMakeSwap(int fromX, int fromY, int toX, int toY);
    /// The swaps of two neighbours, also those that match nothing.
    std::vector<Move> FindMoves();
    /// Exchanges the move's chips in the model; a second call undoes it.
    void AnalizSwap(const Move& move);
    std::vector<Move> FindBombMoves();
    std::vector<Move> FindRainbowMoves();
    std::vector<Move> FindSplashMoves();

    /// A match is listed once for each cell that sees it.
    std::vector<Solution> FindSolutions(bool seachBombSolution = false, bool forMeantimeMatchSolution = false) const;
    Routine FindingSolutionsRoutine();
    /// Clears the chips of a match, or collapses them into a special chip.
    void MatchSolution(const Solution& solution, int destoryingCount = 1);

    // What the targets of a flying fish are worth.
    int GetFishCarriedBombPowerupRewards(const Constants::Shape& explosionMap, Ref<Slot> slot) const;
    std::vector<Ref<Slot>> GetSlotsBelowLamp() const;
    /// `i` is the cell's place in the explosion map; the centre, 0, counts a little more.
    int CalSlotPotenticalForUFO(Ref<Slot> slot2, const std::vector<Ref<Slot>>& slotsBelowLamp, int i) const;
    static int GetBombTypeActivatePotencials(BombType bombTypeFrom, BombType bombTypeTo);
    static Ref<Slot> GetNextNoneBlockedSlot(Ref<Slot> currSlot, MoveDirection dir);

    Routine ShowingHintRoutine();
    void ShowHint();
    Routine ShuffleRoutine();
    /// Rearranges a board without moves; with `f`, shows the shuffle for any board.
    Routine Shuffle(bool f);
    /// The commonest of the first five colours.
    int getMaxChipColorID() const;

    /// The board as one line of text, for the analytics of an abandoned level.
    std::string GetLevelSnapShot() const;
    Routine SaveSnapShotRoutine();
    std::string SerializeAllSlots() const;
    std::string SerializeAllChips() const;
    std::string SerializeAllBombs() const;
    std::string SerializeAllRainbows() const;
    std::string SerializeAllGrass() const { return {}; }

    bool isMatch3FueExists();
    /// `callback` comes when the level's tutorial ends, or at once when there is none.
    void StartFUE(Action callback);
    void StartFOTFUE(int wasteMove, Action callback);
    void StopFUE();
    /// Starts the training tutorial for a player whose last moves collected nothing.
    Routine CheckFOT();
    /// Waits until as many moves are spent as the level wants before its boosters arrive.
    Routine WaitForStep();
    Routine ResetCount();

    /// Puts the powerups that the level starts with on the board, then hands it to the player.
    Routine SetBoostersCoroutine(Ref<LevelLogic> levelLogic);
    /// Places the powerup that a video has won.
    Routine SetBoostersCoroutineFromMatch3SceneWatchAdSlot(Ref<LevelLogic> levelLogic);
    /// Line bomb, square bomb, rainbow and fish; empty where the gift's level has none.
    using GiftIcons = std::array<Ref<FreeBoosterObj>, 4>;
    Routine ReplaceChipsToPowerups();
    Routine ChefGiftReplaceChipsToPowerups();
    GiftIcons GiftSetData(int level);
    Routine ChefGiftReplaceChipsToPowerups(GiftIcons bombsObjsb, int level);
    Routine ReplaceChipsToPowerupsFromWatchAdSlot();
    /// Returns the flight's seconds.
    float FlyToWithSimpleBezier(Ref<SceneObject> chip, Ref<SceneObject> targetSlot);
    static void FlyToWithSimpleBezierCallback() {}
    /// Reports the use of a booster that a video has won; the stock is not touched.
    static void trackUseBooster(BoosterType type);

    // These work in debug mode only.
    void OnClickForceWin();
    void OnClickForceNoMovesFail();

    void OnCreate() override;
    void OnDestroy() override;

    /// How deep the running cascade is.
    int resolveSolutionStage = 0;
    /// Lets a blocker of several cells take one hit from each explosion.
    int bombExplodeEventsCount = 0;
    /// Rises whenever a chip is set into a cell.
    int changes = 0;
    int lastMovementId = 0;
    int ufoflying = 0;
    int distroyingCount = 1;

    bool isPlaying = false;
    /// The board is complete, and the refill may work on it.
    bool enableUserMoveRound = false;
    bool showHint = false;
    bool enableShuffle = false;
    bool isShuffling = false;
    bool isSnaping = false;
    bool ForceWinButtonClicked = false;
    /// The idle seconds before a hint, and from then until the helper looks curious.
    float hintDelay = 4;
    float curiousDelay = 6;

    int LevelSeed = 0;
    /// The record of the level's swaps, from which it can be replayed.
    std::string manualMoves;
    int lastUserStep = 0;
    /// Of the last recorded swap, in UTC milliseconds.
    std::int64_t lastMovesTime = 0;
    bool isReplayMode = false;

    Ref<ObjectPool::PoolManager> pool;
    /// Where leftover moves take off to become bombs.
    Ref<SceneObject> MoveFlyPos;
    /// The buttons that win or lose the level at once; testers see them in debug mode.
    Ref<SceneObject> debugButtons;
    /// What a rainbow or splash is turning chips into just now, or -1.
    int _mixRainbow_BombType = -1;
    int _mixRainbow_BombColor = -1;
    /// The locks that conveyors have put on the chips they carry.
    std::unordered_map<Ref<Chip>, Ref<FullLockAbility>> _workChipDef;

    // The level-start powerups that are still to be placed, and their flight.
    bool Bomb_SquareSelectedFromTask = false;
    bool Rainbow_SelectedFromTask = false;
    bool Bomb_HSelectedFromTask = false;
    bool Bomb_FishFlySelectedFromTask = false;
    bool Bomb_SquareSelectedFromBoosterSlot = false;
    bool Rainbow_SelectedFromBoosterSlot = false;
    bool Bomb_HSelectedFromBoosterSlot = false;
    bool ExtraMovesSelected3 = false;
    bool ExtraMovesSelected2 = false;
    bool TimedBoosterDone = false;
    Ref<FreeBoosterObj> freeboserObj;
    Ref<SceneObject> ChefGift, upPoint, downPoint;
    /// Where the icons of the chef's gift start.
    std::vector<Ref<SceneObject>> Booster;
    float _flySpeed = 10;
    int _waypointCount = 10;

private:
    Routine DeliverVideoPrize();
    bool IsStill() const { return isPlaying && animate == 0 && swappingAnimation == 0; }
    bool IsCascadeOver() const { return resolveSolutionStage == 0 && simulationRound == 0; }

    static inline int _userSteps = 0;
};

} // namespace Match3Engine
