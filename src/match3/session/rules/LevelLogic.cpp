// Setting a level up, and watching its limit.
#include "match3/session/rules/LevelLogic.h"

#include "analytics/Match3AnalyiticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "engine/scene/Time.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/blockers/countdown/CountdownBombIcePackMiniLogic.h"
#include "match3/blockers/countdown/CountdownBombMiniLogic.h"
#include "match3/blockers/creatures/LizardMiniLogic.h"
#include "match3/blockers/creatures/MinionMiniLogic.h"
#include "match3/blockers/creatures/StoneGolemMiniLogic.h"
#include "match3/blockers/drops/EnergyBallMiniLogic.h"
#include "match3/blockers/drops/NonMatchableMiniLogic.h"
#include "match3/blockers/treasure/TreasureMapMiniLogic.h"
#include "match3/blockers/unicorns/UnicornMiniLogic.h"
#include "match3/board/Utils.h"
#include "match3/elements/drops/JamRollMiniLogic.h"
#include "match3/elements/drops/JoyEggMiniLogic.h"
#include "match3/elements/drops/LampMiniLogic.h"
#include "match3/elements/drops/SodaBottleMiniLogic.h"
#include "match3/elements/layers/HoneyMiniLogic.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/firework/FireworkMiniLogic.h"
#include "player/StorageController.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr int MovesWithoutBalance = 30;
constexpr int MovesForBrokenLimits = 50;
// The move count of a timed level. AddMove clamps against it, so that adding a move cannot
// overflow.
constexpr int EndlessMoves = std::numeric_limits<int>::max();
/// An automated test plays on until the moves are below this.
constexpr int LoopTestMovesThreshold = -19;
/// By the level's difficulty.
constexpr std::array CoinRewards{10, 100, 150};
/// How long the board must have been still before a level counts as lost.
constexpr float SettleSeconds = 1;
// Seconds of play that must add up before the clock drops by one step.
constexpr float TimerTick = 0.1f;
constexpr float SecondsPerAddedMove = 0.3f;

// The order matters: the values 0 to 3 are compared with the type number in the level's climber
// settings.
enum ClimberKind { Lizards, Unicorns, Golems, Minions };

bool IsLoopTest()
{
    return ResourceManager::GetGeneralSettings()->EnableLevelLoopTest();
}

// The layer is passed as a member pointer, so one scan serves both honey and jam. A value of 0
// means that the cell lacks the layer.
bool AnyCellHas(const FieldData& fd, int CellData::* layer)
{
    return std::ranges::any_of(fd.lines, [&](const LineData& line) {
        return std::ranges::any_of(line.cells, [&](const CellData& cell) { return cell.*layer > 0; });
    });
}

// False for an absent section as well as for one whose maximum is below 1.
bool Drops(const auto& section)
{
    return section && section->max >= 1;
}

} // namespace

void LevelLogic::SetTimeLeft(float value)
{
    _timeLeft = value;
    HUDController::SetTimeLeft(value);
}

void LevelLogic::SetMovesCount(int value)
{
    _movesCount = value;
    HUDController::SetMovesCount(value);
}

// The order counts here: ReadBalance supplies the limits that choose between a timed level and one
// with moves, and both move counts must be set before SoftRestart, because WatchFirstMove takes a
// difference between them for a first move.
void LevelLogic::Initialize(const FieldData& fd)
{
    _levelKey = LevelLoadController::LevelKey;
    _levelType = LevelLoadController::Match3Type;
    ReadBalance();
    // Moves win over time: a balance with 20 moves and 60 seconds is played by moves, and only one
    // with time and no moves is timed.
    _timerSession = _timeLeft > 0 && _movesCount < 1;
    _playing = true;
    ++_eventsCount;
    AddMiniLogics(fd);

    // The mode is already settled at this point, so a level with neither limit is played by moves.
    if (_movesCount < 1 && _timeLeft <= 0) {
        _movesCount = MovesForBrokenLimits;
        Log("<color=red>Incorrect level limits! set to default moves 50</color>");
    }
    if (_timerSession)
        SetTimeLeft(_timeLeft);
    _startMovesCount = _timerSession ? EndlessMoves : _movesCount;
    SetMovesCount(_startMovesCount);
    SoftRestart();

    Match3AnalyiticsController::OnTotalMovesCount(MovesCount());
    HUDController::SetTimeLimitMode(_timerSession);
    InitConvertMovesWeight();
}

// Without a balance the level gets 30 moves, 10 coins and no stars. A balance that leaves out its
// moves gives 0, which lets its time become the limit.
void LevelLogic::ReadBalance()
{
    int coins = CoinRewards.front();
    int stars = 0;
    _difficulty = 0;
    _movesCount = MovesWithoutBalance;
    if (const auto& balance = LevelLoadController::currLevelBalance) {
        _share = balance->share;
        _movesCount = balance->moves.value_or(0);
        _difficulty = balance->difficulty.value_or(0);
        // An empty optional compares as less than 1, so the time is read only when there is one.
        if (balance->time >= 1)
            _timeLeft = static_cast<float>(*balance->time);
        const int hardness =
            LevelMapAssistant::getkvLevelBalanceLevelDiffcult(LevelLoadController::GetCurrentLevelNum());
        // Clamping keeps the index inside the table: a hardness of 5 pays 150 coins, and -1 pays
        // 10.
        coins = CoinRewards[std::clamp(hardness, 0, 2)];
        stars = 1;
    }
    rewards.push_back({SoftCurrencyType::Coins, coins});
    rewards.push_back({SoftCurrencyType::Stars, stars});
}

// The logic is initialized before it joins the list, and returned so that the caller can set it up
// further.
template <class T>
Ref<T> LevelLogic::AddMiniLogic(const FieldData& fd)
{
    const Ref<T> miniLogic = Owner()->AddComponent<T>();
    miniLogic->Initialize(fd);
    miniLogics.push_back(miniLogic);
    return miniLogic;
}

// Each section of the field data decides whether its logic is added. Energy balls need two: their
// own section and climbers on the level.
void LevelLogic::AddMiniLogics(const FieldData& fd)
{
    miniLogics.clear();
    const bool hasClimbers = fd.climberSettings && fd.climberSettings->maxOnField >= 1;
    if (HasHoney(fd))
        AddMiniLogic<HoneyMiniLogic>(fd);
    if (fd.carryChips && fd.carryChips->total >= 1)
        AddMiniLogic<LampMiniLogic>(fd);
    if (Drops(fd.energyChips) && hasClimbers)
        AddMiniLogic<EnergyBallMiniLogic>(fd);
    if (Drops(fd.joyEggChips))
        AddMiniLogic<JoyEggMiniLogic>(fd);
    if (Drops(fd.sodaBottleChips))
        AddMiniLogic<SodaBottleMiniLogic>(fd);
    // Both kinds of bomb share one section, and its dropsId picks the logic.
    if (Drops(fd.countdownBombChips) && fd.countdownBombChips->dropsId == ChipType::CountdownBombIcePack)
        AddMiniLogic<CountdownBombIcePackMiniLogic>(fd);
    if (Drops(fd.countdownBombChips) && fd.countdownBombChips->dropsId == ChipType::CountdownBomb)
        AddMiniLogic<CountdownBombMiniLogic>(fd);
    if (Drops(fd.trashChips))
        AddMiniLogic<NonMatchableMiniLogic>(fd);
    if (Drops(fd.jamRollChips))
        AddMiniLogic<JamRollMiniLogic>(fd);
    if (!fd.hiddenFragments.empty())
        AddMiniLogic<TreasureMapMiniLogic>(fd)->SetDebrisID(fd.hiddenFragments.front().debrisID);

    // The -1 of a level without climbers matches no case, so no creature logic is added.
    switch (hasClimbers ? fd.climberSettings->type : -1) {
    case Lizards:
        AddMiniLogic<LizardMiniLogic>(fd);
        Log("st: type = lizard");
        break;
    case Unicorns:
        AddMiniLogic<UnicornMiniLogic>(fd);
        Log("st: type = unicorn");
        break;
    case Golems:
        AddMiniLogic<StoneGolemMiniLogic>(fd);
        Log("st: type = golem");
        break;
    case Minions:
        AddMiniLogic<MinionMiniLogic>(fd);
        Log("st: type = Minion");
        break;
    }

    if (fd.helpBonusChips && (fd.helpBonusChips->chance != 0 || fd.helpBonusChips->max != 0))
        AddMiniLogic<FireworkMiniLogic>(fd);
}

// Both sets of weights add up to 100. With a daily quest that names a chip type, the third entry
// takes it all; otherwise that entry gets nothing.
void LevelLogic::InitConvertMovesWeight()
{
    _bombWeightForConvertMoves = {34, 33, 0, 33};
    // Flying fish go for what the daily quest wants collected.
    const auto quests = DailyQuestController::Instance();
    if (quests && quests->GetCurrentDailyQuestChipType() != ChipType::None)
        _bombWeightForConvertMoves = {0, 0, 100, 0};
}

bool LevelLogic::HasHoney(const FieldData& fd)
{
    return AnyCellHas(fd, &CellData::slime);
}

bool LevelLogic::HasJam(const FieldData& fd)
{
    return AnyCellHas(fd, &CellData::jam);
}

bool LevelLogic::TryFindMiniLogic() const
{
    const bool found = static_cast<bool>(GetMiniLogic<HoneyMiniLogic>());
    Log("honey TryFindMiniLogic {}", found);
    return found;
}

void LevelLogic::TryAddMiniLogic(Ref<HoneyMiniLogic> honey)
{
    Log("honey TryAddMiniLogic");
    miniLogics.push_back(honey);
}

void LevelLogic::TryRemoveMiniLogic(Ref<HoneyMiniLogic>)
{
    Log("honey TryRemoveMiniLogic");
}

// The force-win button outranks the mini logics. An empty list also counts as complete, so a level
// without any is not held back here.
bool LevelLogic::IsAllMiniLogicsComplete() const
{
    return (SessionAssistant::main && SessionAssistant::main->ForceWinButtonClicked) ||
           std::ranges::all_of(miniLogics, &LevelMiniLogic::IsComplete);
}

void LevelLogic::ProcessFirstMove()
{
    // The flag is swapped before anything is raised, so a handler that calls back in returns at
    // once.
    if (std::exchange(firstMoveMade, true))
        return;
    if (const auto game = GameController::Instance()) {
        game->Match3LevelStarted(true);
        StorageController::Instance()->SaveAll(true);
    }
    OnFirstMoveMaked.Raise();
    OnFirstMoveMaked.Clear();
}

Routine LevelLogic::WatchFirstMove()
{
    // Any change of the count will do, so moves added before the first swap also start the level.
    co_await Until([this] { return firstMoveMade || _movesCount != _startMovesCount; });
    ProcessFirstMove();
}

// Watches a level limited by moves: it waits for them to run out, lets the board settle, and then
// either finishes the level or reports the failure. The count is read again after settling, and
// the loop goes round if moves have come in.
Routine LevelLogic::MainRoutine()
{
    co_await WatchFirstMove();
    // Normally the wait ends at 0 moves. A loop test goes on to -20, the first count below its
    // threshold, except on a gold coin level.
    const int threshold = IsLoopTest() && !IsGoldCoinLevelFlag ? LoopTestMovesThreshold : 1;
    // The last move may yet win the level, or collect a cap that gives more moves.
    do {
        co_await Until([this, threshold] { return MovesCount() < threshold; });
        // Input is locked while the last move plays out, so that no further one can be made, and
        // released before the count is tested, so that a level given more moves can go on.
        ControlAssistant::LockInput();
        // Moves still on their way hold up the verdict; without that test a level could be lost
        // just before they arrived.
        co_await Utils::WaitFor([this] { return SessionAssistant::main->CanIFinish() && !AreMovesArriving(); },
                                SettleSeconds);
        ControlAssistant::UnlockInput();
    } while (MovesCount() >= threshold);

    // A loop test gets here with a negative count, which is put back to 0 for the HUD as well.
    if (!IsComplete())
        SetMovesCount(0);
    // For a gold coin level, running out of moves is the normal end, so it is finished whatever
    // IsComplete says.
    if (IsComplete() || IsGoldCoinLevelFlag) {
        // The last coin to land may already have finished the level.
        if (!IsFinished())
            FinishLevel();
        co_return;
    }

    ++_failsCount;
    if (IsLoopTest()) {
        Log("BOT:: EnableLevelDODTest, WILL NOT  SHOW NO MOVES WINDOW.");
        AudioAssistant::Shot("kelpGamesVoice");
    } else {
        StartRoutine(NoMovesRoutine());
    }
}

// The counterpart of MainRoutine for a timed level. The clock does not start until the first move,
// and a goal met while the board settles after time runs out still wins.
Routine LevelLogic::TimerRoutine()
{
    co_await WatchFirstMove();
    // The clock stands while the session is paused (the pause panel, a fail window): only time in play counts.
    for (double inPlay = 0; TimeLeft() > 0;) {
        const double from = Time::Now();
        co_await NextFrame();
        if (SessionAssistant::IsPlaying())
            inPlay += Time::Now() - from;
        // The tolerance lets a sum that rounding leaves a hair under one tick still count as a
        // tick.
        if (inPlay >= TimerTick - Time::Tolerance) {
            inPlay = 0;
            SetTimeLeft(TimeLeft() - TimerTick);
        }
    }
    ControlAssistant::LockInput();
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIFinish, SettleSeconds);
    if (IsComplete()) {
        if (!IsFinished())
            FinishLevel();
        co_return;
    }
    // Repeated steps of 0.1 in floating point may end slightly off zero, so the failure starts
    // from an exact 0.
    _timeLeft = 0;
    // This routine is about to end, so its handle is dropped and a later StopWatchingLimit finds
    // nothing to stop.
    _timerRoutineRef = {};
    ++_failsCount;
    StartRoutine(NoTimeRoutine());
}

Routine LevelLogic::NoMovesRoutine()
{
    Log("code will not go here overrided by collectlevellogic.cs? ");
    co_await PauseAndOpen("OutOfMoves");
}

Routine LevelLogic::NoTimeRoutine()
{
    return PauseAndOpen("TimeUp");
}

Routine LevelLogic::CountdownBombNoMovesRoutine(Ref<Chip>)
{
    Log("{}code will not go here overrided by collectlevellogic.cs? ", Type().Name());
    co_return;
}

// The window name is taken by value because the coroutine keeps it across its wait, while
// NoTimeRoutine passes a temporary and returns at once.
Routine LevelLogic::PauseAndOpen(std::string window)
{
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, SettleSeconds);
    SessionAssistant::main->PauseSession();
    UIMainController::Instance()->GetWindow<UIBaseWindow>(window)->OpenWindow();
}

Routine LevelLogic::AddMove(int extraMoves)
{
    // Calls take turns. Nothing is awaited between this test and setting the flag, so two waiting
    // calls cannot both pass.
    co_await While([this] { return isAddingMoves; });
    // Read after the wait, so it includes what an earlier call has added.
    const int oldCount = MovesCount();
    isAddingMoves = true;
    for (int i = 0; i < extraMoves; ++i) {
        co_await Seconds(SecondsPerAddedMove);
        PlayUiSound("failaddmoves");
        // An ordinary count of 5 becomes 6. A timed level's count is first lowered by one and then
        // raised again, so it stays at the maximum.
        SetMovesCount(std::min(MovesCount(), EndlessMoves - 1) + 1);
        HUDController::PlayMovesHittedAni();
    }
    isAddingMoves = false;
    // Only a level that had run out is resumed: going from 0 to 5 continues the session, while
    // going from 3 to 8 leaves it alone.
    if (oldCount < 1 && MovesCount() > 0 && !IsFinished())
        SessionAssistant::main->ContinueSession();
}

// Each handle is emptied in the same step that stops its routine, so no stale one stays behind.
void LevelLogic::StopWatchingLimit()
{
    std::exchange(_mainRoutineRef, {}).Stop();
    std::exchange(_timerRoutineRef, {}).Stop();
}

// The old watcher is stopped first, or two would run on the same limit. The new one passes
// WatchFirstMove at once if the first move has been made.
void LevelLogic::SoftRestart()
{
    StopWatchingLimit();
    if (_timerSession)
        _timerRoutineRef = StartRoutine(TimerRoutine());
    else
        _mainRoutineRef = StartRoutine(MainRoutine());
}

void LevelLogic::ResetAll()
{
    // Routines are stopped before the fields are cleared, so a watcher cannot take the zeroed
    // limits for a loss.
    StopAllRoutines();
    _timeLeft = 0;
    _score = _movesCount = _eventsCount = _failsCount = _bombcountDownCount = capsInFlight = 0;
    // An AddMove cut off halfway leaves isAddingMoves set, and the next call would wait on it
    // forever, so it is cleared too.
    _playing = _complete = _fieldremoved = _failed = _isCoinsFinalCalculated = _finished = isAddingMoves = false;
    for (const Ref<LevelMiniLogic>& miniLogic : miniLogics)
        miniLogic->ResetAll();
}

void LevelLogic::OnDestroy()
{
    // Taken from the back, so the logics go in the reverse of the order in which they were listed.
    for (; !miniLogics.empty(); miniLogics.pop_back())
        Destroy(miniLogics.back());
    // The whole object that carries the bottle is destroyed, not just the component.
    if (_energyBottle)
        Destroy(_energyBottle->Owner());
}

// This only empties the count. On a level limited by moves that wakes MainRoutine, which lets the
// board settle and still finishes the level as won if its goals are met.
void LevelLogic::ForceFail()
{
    Log("ForceFail 1");
    SetMovesCount(0);
}

void LevelLogic::ForceWinCall()
{
    if (const auto tutorial = UIMainController::Instance()->GetWindow("Match3FUE"))
        tutorial->CloseWindow();
    Log("{}ForceWinCall", Type().Name());
    // Set before the routine starts, so the finish begins with the level already marked as
    // complete.
    _complete = true;
    StartRoutine(FinishLevelRoutine());
}

} // namespace Match3Engine
