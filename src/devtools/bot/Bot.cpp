/*
 * Plays match-3 levels by itself and records how each run went. `Work` prepares a run and starts
 * `WorkRoutine`, which waits for the board to rest, plays a chosen move and repeats until the
 * moves run out or the tasks are done. `CheckAndPrintResult` then records the run, and
 * `ScheduleNextRun` sets up a delayed call that loads a level and leads back to `Work`.
 * `Interrupt` cancels delayed calls, so the next one has to be scheduled after it. `elapsed` and
 * `totalSteps` carry over between repeats of a level and start again with a new one.
 */
#include "devtools/bot/Bot.h"

#include "content/ResourceManager.h"
#include "devtools/replay/ReplayController.h"
#include "engine/data/Clock.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/DodController.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

// With `GraceMoves` this allows up to 2 * 5 = 10 extra moves in a run.
constexpr int MaxGraces = 2;
constexpr int GraceMoves = 5;
// A count below this ends `WorkRoutine` without a result; -99 itself still plays on.
constexpr int LowestMovesCount = -99;
// Four spare moves add 12000 to the recorded score.
constexpr int ScorePerSpareMove = 3000;
/// The bot doesn't hurry, so a timed level gets this long.
constexpr float SecondsToPlay = 2000;

std::string Now()
{
    return Clock::LocalNow().ToString("yyyy-MM-dd HH/mm/ss");
}

} // namespace

void Bot::Work()
{
    Log("================================= bot::1007 -- Work from Editor Menu ================================= ");
    stopWork = false;
    UpdateBotText();
    // Set back here, as `DescribeRun` reports this count as that of the present run.
    DodController::Instance()->HammerToWinMovesCount = 0;
    DodController::Instance()->MovesLeftMax = 0;
    timeStart = Now();
    // `SetUpLevel` takes the first entry of a level, so this one counts only if the level has none
    // yet.
    LevelsLimits.push_back({LevelLoadController::loadedLevelNum, SessionAssistant::MovesCount()});
    WorkingInstance = this;
    // The session must have a collect logic by now, as the routine and the record use it without a
    // null test.
    collectLogic = SessionAssistant::logic.As<CollectLevelLogic>();
    collectLogic->__showStageComplete = showStageComplete;
    collectLogic->__debugMode = true;
    StartRoutine(WorkRoutine(), WorkRoutineName);
    ControlAssistant::UnlockAllInput();
}

void Bot::Stop()
{
    Log("bot::1007 -- Stop from Editor Menu");
    Interrupt();
    // The time scale holds for the whole game, so it would stay changed after the bot has stopped.
    Time::SetScale(1);
    ControlAssistant::UnlockAllInput();
}

void Bot::Interrupt()
{
    stopWork = true;
    // A stopped routine never reaches its own reset of this flag, and the next `WorkRoutine` would
    // return at once if it were still set.
    isRunning = false;
    StopAllRoutines();
    // Drops a restart that is already scheduled, which would otherwise start the bot again.
    CancelCalls();
}

void Bot::Later(void (Bot::*action)(), float seconds)
{
    // Binds the method to this bot, so the pending call counts as the bot's own and `Interrupt`
    // can drop it.
    CallLater(seconds, std::bind_front(action, this));
}

Routine Bot::WaitForRest() const
{
    return SessionAssistant::WaitFor(&SessionAssistant::CanBotMove, MovesDelay);
}

Routine Bot::WorkRoutine()
{
    Log("bot:: -- WorkRoutine");
    if (isRunning) {
        Log("bot:: -- WorkRoutine  已经在运行");
        co_return;
    }
    outofmoveCount = 0;
    isRunning = true;
    co_await WaitForRest();
    SetUpLevel();

    for (;;) {
        // Looked at before each move, so this also ends a run that the grace moves did not save.
        if (SessionAssistant::MovesCount() < LowestMovesCount) {
            isRunning = false;
            co_return;
        }
        if (!SessionAssistant::IsPlaying()) {
            // While the session is paused, by a window for instance, another start may take over.
            isRunning = false;
            co_await NextFrame();
            continue;
        }
        co_await WaitForRest();
        const std::optional<BotStrategy::BotMove> move = strategy.ChooseMove();
        // With nothing to play the board is shuffled, and the loop starts over with its checks
        // before it asks for a move again.
        if (!move) {
            co_await ForceShuffle();
            continue;
        }
        co_await PlayMove(*move);
        co_await WaitForRest();
        // This has to come before the test below: grace moves lift the count above 0 again, and
        // the run goes on.
        GiveGraceIfDue();
        if (SessionAssistant::MovesCount() > 0 && !collectLogic->IsComplete())
            continue;

        if (collectLogic->IsComplete())
            AudioAssistant::Shot("partyTimeVoice");
        HUDController::StopBoosterAnimation();
        if (ResourceManager::GetGeneralSettings()->EnableLevelLoopTest())
            SessionAssistant::main->StopThreeCoroutines();
        co_await Seconds(1);
        co_await StartRoutine(CheckAndPrintResult(), ResultRoutineName);
        co_return;
    }
}

void Bot::SetUpLevel()
{
    const int level = LevelLoadController::loadedLevelNum;
    // The record opens with level and seed, and `PlayMove` adds the swaps. Level 12 with seed 345
    // and a swap from (3,4) to (4,4) gives "12|345|3444;".
    botMoves = fmt::format("{}|{}|", level, SessionAssistant::main->LevelSeed);
    const auto limit = std::ranges::find(LevelsLimits, level, &LevelLimit::levelNum);
    // Two copies, because grace moves raise `currMovesLimit` while `xmlMovesLimit` keeps the
    // level's own number for the record.
    currMovesLimit = xmlMovesLimit = limit != LevelsLimits.end() ? limit->movesLimit : SessionAssistant::MovesCount();
    Log("bot:: -- lvl:{1}, moves:{0} ", xmlMovesLimit, level);
    DodController::Instance()->MovesLimits = currMovesLimit;
    collectLogic->SetTimeLeft(SecondsToPlay);
}

Routine Bot::PlayMove(BotStrategy::BotMove move)
{
    const Ref<Slot> from = FieldAssistant::main->GetSlot(move.fromX, move.fromY);
    const Ref<Slot> to = FieldAssistant::main->GetSlot(move.toX, move.toY);
    // A move from a cell to itself sets off the powerup there, without a swap.
    if (from == to) {
        Log("bot:: 自爆？");
        AnimationAssistant::main->PowerupBomb(from->GetChip());
        co_return;
    }
    Log("bot:: Swapping From({0},{1}), To({2},{3})", from->x, from->y, to->x, to->y);
    botMoves += fmt::format("{}{}{}{};", from->x, from->y, to->x, to->y);
    for (const Ref<Slot>& slot : {from, to}) {
        slot->ShowReplaySelection(0.5f);
        slot->HideSelection(0, 1);
    }
    // At a `TimeScaler` of 2 the selection still shows for a second; above that the pause is
    // dropped.
    co_await Seconds(TimeScaler > 2 ? 0 : 1);
    // A move into an empty cell is listed from whichever of the two cells is further left or down.
    const auto [source, target] = from->GetChip() ? std::pair(from, to) : std::pair(to, from);
    // The target's chip may be null, which is the move into an empty cell. If both cells are
    // empty, nothing is swapped.
    if (source->GetChip())
        AnimationAssistant::main->SwapTwoItem(source->GetChip(), target->GetChip(), target);
}

Routine Bot::ForceShuffle()
{
    Log("[Bot] : Moves.Count == 0 WAIT Suffle   ---- 等待3秒然后强制重置shuffle的约束条件");
    const Ref<SessionAssistant> session = SessionAssistant::main;
    session->InitThreeCoroutines();
    SessionAssistant::CountEvent();
    // The session is put back into play with shuffling allowed before its coroutines are enabled
    // below.
    session->isPlaying = true;
    session->enableShuffle = true;
    co_await Seconds(0.1);
    session->enableThreeCoroutines();
    Log("bot:: before wait shuffle ?");
    // If no shuffle is running by now, this ends at once and `WorkRoutine` looks for a move again.
    co_await While([session] { return session->isShuffling; });
}

void Bot::GiveGraceIfDue()
{
    const bool isCoinLevel = std::ranges::any_of(collectLogic->TaskList,
                                                 [](const auto& task) { return task->TargetId() == ChipType::Coin; });
    // Grace is for a run that is out of moves with tasks still open. Levels that collect coins get
    // none.
    if (SessionAssistant::MovesCount() > 0 || isCoinLevel || outofmoveCount >= MaxGraces || collectLogic->IsComplete())
        return;
    AudioAssistant::Shot("kelpGamesVoice");
    SessionAssistant::SetMovesCount(GraceMoves);
    // Raised along with the count, so that the moves used still come out right: a limit of 20
    // becomes 25 after one grace.
    currMovesLimit += GraceMoves;
    // Besides limiting the graces, a count above 0 marks the run as not passed in `DescribeRun`.
    ++outofmoveCount;
}

Routine Bot::CheckAndPrintResult()
{
    // The playing is over, so a new `WorkRoutine` may start from here on.
    isRunning = false;
    Log("@@@@@@@@bot:: 0925.33 MonoSingleton<LevelStat>.HasInstance");
    if (LevelStat::HasInstance()) {
        co_await Seconds(3);
        RecordRun();
    } else {
        Log("1008..66 bot:: LevelStat 不存在");
    }
    co_await Seconds(reloadDelay);
    co_await WaitForRest();
    // When the stage's end is to be shown, the bot leaves the session open and schedules no
    // further run.
    if (showStageComplete)
        co_return;

    const Ref<SessionAssistant> session = SessionAssistant::main;
    co_await Until([session] { return session->IsAnyFlyingBomb(); });
    co_await Until([session] { return session->IsCollectTaskDone(); });
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIFinish, MovesDelay);
    session->EndSession(false, true);
    co_await Seconds(1.2);
    SessionAssistant::Reset();
    // Comes last, after the session has ended and been reset, since the scheduled call loads a
    // level.
    ScheduleNextRun();
}

// Gathers the record of the run just played. It also adds the run's moves to `totalSteps`, so it
// must be called once per run or the average goes wrong.
LevelStat::LevelProgress Bot::DescribeRun()
{
    // Starts from the bombs and chains counted during play; the rest is filled in on this copy.
    LevelStat::LevelProgress run = counts;
    run.currentp = DodController::Instance()->currentP;
    Log("replay::bot levelProgress.currentp = {}", run.currentp);
    if (const auto& balance = LevelLoadController::currLevelBalance) {
        run.levelver = balance->levelVersion;
        run.leveldiff = balance->difficulty.value_or(0);
    }
    run.cwin = StorageController::Instance()->Progress().ChainWin;
    run.clost = StorageController::Instance()->Progress().ChainLost;
    run.botstarttime = BotStarttime;
    run.loops = Loops;
    run.elapsed = elapsed;
    // A run that needed grace moves counts as lost even when its tasks were completed.
    run.passed = outofmoveCount == 0 && collectLogic->IsComplete();
    run.timeStart = timeStart;
    run.timeEnd = Now();
    run.movesLimit = xmlMovesLimit;
    // With a limit of 20, one grace and 3 moves left, this is 25 - 3 = 22.
    run.moves = currMovesLimit - SessionAssistant::MovesCount();
    // A timed level has more moves than could ever be scored.
    const std::int64_t bonus = std::int64_t(std::max(run.movesLimit - run.moves, 0)) * ScorePerSpareMove;
    // A bonus too large for an int is left out altogether: a million spare moves would make
    // 3,000,000,000. A run that used 22 of 20 moves has a bonus of 0.
    run.score = HUDController::GetScore() + (std::in_range<int>(bonus) ? static_cast<int>(bonus) : 0);
    run.levelseed = SessionAssistant::main->LevelSeed;
    run.isbotrun = isBotRun;
    run.botmoves = botMoves;
    run.dda = EnableDDA->IsOn();
    run.movesHammer = DodController::Instance()->HammerToWinMovesCount;
    totalSteps += static_cast<float>(run.moves);
    // `elapsed` does not count this run yet, hence the 1. Runs of 20 and 24 moves give 44 / 2 =
    // 22.
    run.avgsteps = avgSteps = totalSteps / static_cast<float>(elapsed + 1);
    for (const auto& task : collectLogic->TaskList)
        run.collectData.push_back({task->TargetId(), task->Need(), task->Collected()});
    return run;
}

void Bot::RecordRun()
{
    const LevelStat::LevelProgress run = DescribeRun();
    const int level = LevelLoadController::loadedLevelNum;
    const char* mark = run.passed ? "√" : "X";
    // The numbers in braces are positions in the argument list, so an argument put in the middle
    // shifts the ones after it. The average is rounded to two places, 21.666 to 21.67.
    const std::string line =
        fmt::format("[{3}]Kelp Games:: Loop:[{6}/{7}], L-{2}, P:{9}, Moves:[{1}/{0} -hm:{10} - avg:{8}], [{4} - {5}]",
                    run.movesLimit, run.moves, level, mark, run.timeStart, run.timeEnd, elapsed, Loops,
                    std::nearbyint(avgSteps * 100.0) / 100, run.currentp, run.movesHammer);
    SetLogText(line);
    Log("1008.66 {1} ", mark, line);
    for (size_t i = 0; i < run.collectData.size(); ++i) {
        const auto& [id, need, collected] = run.collectData[i];
        Log("[{4}]1008.67- result:: targets({3}): targetID:{0}, Need:{1}, [{4}]colected:{2}", id, need, collected, i,
            mark);
    }
    // Filed under the loaded level's number, so it has to happen before another level is loaded.
    LevelStat::Instance()->SetDataForLevel(level, run);
    LevelStat::Instance()->SaveCurrent();
}

void Bot::ScheduleNextRun()
{
    // The quick test goes first and ignores `Loops`, as each of its levels is played once.
    if (QuickTest->IsOn()) {
        Log("bot:: NextLevelQuick next");
        Later(&Bot::NextLevelQuick, 1);
    } else if (AllLevels) {
        ReadLoops();
        // With `Loops` 3, the first two runs lead to a restart and the third to the next level.
        const bool again = ++elapsed < Loops;
        again ? Log("bot:: 连续测试 重新启动ing  Loops={0}", Loops) : Log("bot:: 连续测试 NextLevel");
        Later(again ? &Bot::Restart : &Bot::NextLevel, 1);
    } else if (++elapsed <= Loops) {
        Log("bot:: 单局模式 重新启动ing  Loops={0}", Loops);
        Later(&Bot::Restart, 1);
    }
}

void Bot::Restart()
{
    Interrupt();
    // Emptied so that the entry `Work` adds for the reloaded level is the one `SetUpLevel` finds.
    LevelsLimits.clear();
    ReplayController::Instance()->ResetManualMoves();
    Log("bot:: Restart::loadcurrentlevel 延迟:{}", reloadDelay);
    ResetSessionCounter();
    LevelLoadController::LoadCurrLevel();
    ++isBotRun;
    // Scheduled last, since `Interrupt` above would have cancelled it. `elapsed` and `totalSteps`
    // are left alone, so the loop goes on counting.
    Later(&Bot::Work, 1);
}

void Bot::NextLevel()
{
    StartLevel(LevelLoadController::loadedLevelNum + 1);
    // Must follow `StartLevel`, whose `Interrupt` cancels pending calls.
    Later(&Bot::Work, 1.5f);
}

void Bot::NextLevelQuick()
{
    // The list is used up from the front, one level per call, so an empty one means that the test
    // is finished.
    if (MinTestLevels.empty()) {
        ReplayController::Instance()->ResetManualMoves();
        Interrupt();
        Log("quick level test finished ");
        AudioAssistant::Shot("kelpGamesVoice");
        return;
    }
    StartLevel(MinTestLevels.front());
    MinTestLevels.erase(MinTestLevels.begin());
    Later(&Bot::Work, 1.5f);
}

void Bot::StartLevel(int level)
{
    ReplayController::Instance()->ResetManualMoves();
    Interrupt();
    ResetSessionCounter();
    LevelLoadController::SetCurrentLevelNum(level);
    // The game's own level is moved along with the loader's, so the two agree when the level is
    // built.
    GameController::Instance()->SetMatch3Level(level);
    RebuildLevel();
    // The average and the loop count belong to one level and start again here.
    totalSteps = 0;
    elapsed = 0;
}

void Bot::RebuildLevel()
{
    LevelLoadController::Instance()->SoftStart();
    // The loader leaves the camera drawn back, as before a level's first showing; only the showing starts the new
    // board's entry, which hands it to the player with its lessons, boosters, hints and shuffle.
    if (const Ref<FieldCamera> camera = FieldCamera::Instance())
        camera->ShowField();
}

void Bot::ResetSessionCounter()
{
    // A board cut off in the middle of a round may leave these raised, so they are cleared before
    // the next level loads.
    for (const Busy counter : {Busy::matching, Busy::flying, Busy::gravity, Busy::simulationRound, Busy::animate,
                               Busy::swappingAnimation, Busy::processing})
        ResetBusy(counter);
    SessionAssistant::main->resolveSolutionStage = 0;
    SessionAssistant::main->bombExplodeEventsCount = 0;
    // By now `RecordRun` has copied the counts of a finished run; those of an interrupted one are
    // dropped.
    ResetLevelStatData();
}

void Bot::ResetLevelStatData()
{
    counts = {};
}

void Bot::CreateBomb(int index)
{
    using Run = LevelStat::LevelProgress;
    // The place in this list is the index that callers pass: 0 counts in `create_bomb_H`, 6 in
    // `create_bomb_Rn`. A change of order would credit the wrong counter.
    constexpr std::array Counters{&Run::create_bomb_H,      &Run::create_bomb_V, &Run::create_bomb_FishFly,
                                  &Run::create_bomb_Square, &Run::create_bomb_X, &Run::create_bomb_Rainbow,
                                  &Run::create_bomb_Rn};
    // An index outside the list is ignored.
    if (index >= 0 && index < std::ssize(Counters))
        ++(counts.*Counters[index]);
}

void Bot::ChainSolution(int length)
{
    constexpr int Shortest = 3;
    // A length of 3 goes to slot 0 and 5 to slot 2. Lengths beyond the last slot are gathered
    // there, and shorter ones are not counted.
    if (length >= Shortest)
        ++counts.chain[std::min<size_t>(length - Shortest, counts.chain.size() - 1)];
}

void Bot::ForcePauseGame()
{
    // The bot is stopped first, so that it makes no further move while the level is being left.
    Interrupt();
    Time::SetScale(1);
    SessionAssistant::main->PauseSession();
    GameController::Instance()->QuitMatch3Level();
}
