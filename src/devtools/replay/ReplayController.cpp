/*
 * Parses a recorded run and plays its swaps on the live board through one coroutine. ManualSetData
 * fills inputMoves; StartAutoReplay or OnClickStartStep then goes through Begin and Run into
 * WorkRoutine, and OnClickNextStep enters at Run. currentSteps is the index of the next move,
 * isRunning keeps a second routine from starting, and holdsInput remembers the replay's own input
 * lock. Stopping clears the record, so another replay needs ManualSetData again.
 */
#include "devtools/replay/ReplayController.h"

#include "core/RandFuncs.h"
#include "devtools/bot/Bot.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr float LongestPause = 5;

// Removes the first occurrence only and returns other text unchanged: "step12" without "step" is
// "12".
std::string Without(std::string text, std::string_view word)
{
    if (const size_t at = text.find(word); at != std::string::npos)
        text.erase(at, word.size());
    return text;
}

} // namespace

ENGINE_TYPE(ReplayController, Component);

// Exactly four fields are required: "12|345|1.8|step1_mvs25_0_3435" gives level 12, seed 345 and a
// P of 1. An exception from any field, moves included, is caught here, and the moves already read
// are dropped with the rest.
int ReplayController::ManualSetData(const std::string& Logs)
{
    isReplayMode = true;
    inputMoves.clear();
    try {
        if (const std::vector<std::string> parts = Split(Logs, '|'); parts.size() == 4) {
            LogManulMoves = parts[3];
            const int level = ParseInt(parts[0]);
            LogLevelSeed = ParseInt(parts[1]);
            // The swap handler writes the difficulty as a real; only its whole part is shown.
            LogCurrentP = static_cast<int>(ParseDouble(parts[2]));
            ReadMoves();
            return level;
        }
    } catch (const std::exception& error) {
        Log("replay:: {}", error.what());
    }
    // Half a record must not steer the next level load, nor keep a replay going.
    StopReplayCorotine();
    Log(" 格式不正确： level|seed|currentP|moves");
    return 1;
}

// "step1_mvs25_0_3435" becomes usersteps 1, interval 0, from {3, 4}, to {3, 5}. Each coordinate is
// one character, so a record can't name a cell beyond 9. Entries with fewer than four parts are
// skipped and take no index.
void ReplayController::ReadMoves()
{
    for (const std::string& entry : SplitNonEmpty(LogManulMoves, ";")) {
        Log("{}", entry);
        const std::vector<std::string> parts = Split(entry, '_');
        if (parts.size() < 4)
            continue;
        const std::string interval = Without(parts[2], "interval");
        Log("replay:: stringusersteps: {}", parts[0]);
        Log("replay:: stringInverval: {}", parts[2]);
        Log("replay:: 2-- {}", interval);
        // at() throws when the last part has fewer than four characters, which makes ManualSetData
        // reject the whole record.
        const auto digit = [&](size_t place) { return ParseInt(std::string(1, parts[3].at(place))); };
        inputMoves.push_back({.index = static_cast<int>(inputMoves.size()),
                              .usersteps = ParseInt(Without(parts[0], "step")),
                              .interval = ParseInt64(interval),
                              .from = {digit(0), digit(1)},
                              .to = {digit(2), digit(3)}});
    }
    totoalMoves = static_cast<int>(inputMoves.size());
    Log("inputMoves totoalMoves = {}", totoalMoves);
}

void ReplayController::StartAutoReplay()
{
    Log("replay::自动模式；锁定棋盘；不弹出胜利界面 -- seed:{0}, currentP:{1} , moves:{2} ", LogLevelSeed, LogCurrentP,
        totoalMoves);
    Begin(true);
}

void ReplayController::OnClickStartStep()
{
    Log("replay::步进模式；锁定棋盘；不弹出胜利界面 -- seed:{0}, currentP:{1} , moves:{2} ", LogLevelSeed, LogCurrentP,
        totoalMoves);
    Log("replay:: testRndFuncs={}", RandFuncs::Dump(RandFuncs::oldRndState));
    Begin(false);
}

void ReplayController::OnClickNextStep()
{
    Log("replay::步进模式；Next -- currentSteps:{0} ", currentSteps);
    Run();
}

// Rewinds only when no routine is running, so a start during a replay changes neither its step nor
// its mode. Between two manual steps isRunning is false, and a start there goes back to move 0.
void ReplayController::Begin(bool automatic)
{
    if (!isRunning) {
        currentSteps = 0;
        isReplayModeOn = true;
        autoPlayMode = automatic;
    }
    Run();
}

void ReplayController::Run()
{
    // Claims the flag before the routine starts, so a second click during a step is logged and
    // otherwise ignored.
    if (std::exchange(isRunning, true))
        return Log("bot:: -- WorkRoutine  已经在运行");
    HoldInput(true);
    StartRoutine(WorkRoutine(), "WorkRoutine");
}

// Calls ControlAssistant only when the state changes: holding twice locks once, and releasing
// without a hold makes no call.
void ReplayController::HoldInput(bool hold)
{
    if (std::exchange(holdsInput, hold) != hold)
        hold ? ControlAssistant::LockInput(false) : ControlAssistant::UnlockInput();
}

// Each round waits until the session is playing and a move is possible, then plays one move.
// Automatic mode pauses and loops; step mode returns after the move and leaves currentSteps for
// the next click.
Routine ReplayController::WorkRoutine()
{
    while (!inputMoves.empty()) {
        if (!SessionAssistant::IsPlaying()) {
            co_await NextFrame();
            continue;
        }
        co_await SessionAssistant::WaitFor(&SessionAssistant::CanIMove, 1);
        Log("replay:: currentSteps = {}", currentSteps);
        // Reached one round after the last swap: with 3 moves, currentSteps is 3 by then, and the
        // wait above has already let the board become ready again.
        if (currentSteps >= totoalMoves) {
            Log("replay:: 步数播放完毕  ");
            AudioAssistant::Shot("AllGoalsComplete");
            // This clears the record and stops the routines, so nothing may follow but the return.
            OnClickStopReplay();
            co_return;
        }
        if (!PlayNextMove())
            break;
        // After the last move there is no next one to mark, and MarkNextMove would throw. Step
        // mode also takes this branch, so the replay finishes without another click.
        if (currentSteps == totoalMoves) {
            co_await Seconds(1);
        } else if (const float pause = MarkNextMove(); autoPlayMode) {
            co_await Seconds(pause);
        } else {
            if (Bot::HasInstance())
                Bot::Instance()->SetReplayNextMove(inputMoves[currentSteps].from, inputMoves[currentSteps].to);
            // Unless the flag falls here, Run would refuse the next click.
            isRunning = false;
            HoldInput(false);
            co_return;
        }
    }
    // A record without moves, or a move whose cells are gone, ends the replay.
    StopReplayCorotine();
}

bool ReplayController::PlayNextMove()
{
    // A copy, because the swap below can stop the replay and thereby clear inputMoves.
    const MovesLog move = inputMoves.at(currentSteps++);
    const Ref<Chip> chip = FieldAssistant::main->GetChip(move.from.x, move.from.y);
    const Ref<Slot> to = FieldAssistant::main->GetSlot(move.to);
    if (!chip || !to)
        return false;
    Log("replay:: Swapping From({0},{1}), To({2},{3})", move.from.x, move.from.y, move.to.x, move.to.y);
    AnimationAssistant::main->SwapTwoItem(chip, to->GetChip(), to);
    // A refused swap stops the replay.
    return isReplayMode;
}

// Needs currentSteps below totoalMoves. An interval of 2500 gives a pause of 2.5 seconds; 8000
// gives 8, which is cut to 5.
float ReplayController::MarkNextMove() const
{
    const MovesLog& move = inputMoves.at(currentSteps);
    float pause = static_cast<float>(move.interval) / 1000;
    Log("replay:: 等待玩家动作 interval = {}", pause);
    Log("replay:: nextMoves From({0},{1}), To({2},{3})", move.from.x, move.from.y, move.to.x, move.to.y);
    if (pause > LongestPause) {
        Log("replay:: 等待玩家动作 interval 过大，压缩至5秒 ");
        pause = LongestPause;
    }
    for (const Position cell : {move.from, move.to}) {
        if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(cell)) {
            slot->ShowReplaySelection(0.5f);
            // In automatic mode the marks last as long as the pause; in step mode, where the next
            // click may come at any time, they get the longest one.
            slot->HideSelection(0, autoPlayMode ? pause : LongestPause);
        }
    }
    return pause;
}

// StopReplayCorotine gives back only the replay's own lock; this goes further and asks for all
// input to be unlocked.
void ReplayController::OnClickStopReplay()
{
    Log("replay::OnClickStopReplay");
    StopReplayCorotine();
    ControlAssistant::UnlockAllInput();
}

void ReplayController::StopReplayCorotine()
{
    // A routine left waiting would resume on the cleared record, or on one loaded since.
    StopAllRoutines();
    HoldInput(false);
    isReplayMode = isReplayModeOn = autoPlayMode = isRunning = false;
    LogLevelSeed = LogCurrentP = totoalMoves = currentSteps = 0;
    LogManulMoves.clear();
    inputMoves.clear();
}

// Clears the session's moves in memory and overwrites the stored strings too; the record loaded in
// inputMoves stays.
void ReplayController::ResetManualMoves()
{
    Log("replay::Reset manualMoves Values to null ");
    SessionAssistant::main->manualMoves.clear();
    KeyValueStore::SetString("LevelSnapShot", "");
    KeyValueStore::SetString("manualMoves", "");
    KeyValueStore::Save();
    SessionAssistant::SetUserSteps(0);
}
