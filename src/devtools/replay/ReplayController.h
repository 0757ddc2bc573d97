#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "match3/board/Position.h"

/// Plays a level again from its recorded seed and swaps, by itself or one move at a time.
class ReplayController : public MonoSingleton<ReplayController> {
public:
    /// One recorded swap.
    struct MovesLog {
        int index = 0;
        int usersteps = 0;
        std::string chipdrops;
        /// The milliseconds since the move before.
        std::int64_t interval = 0;
        Match3Engine::Position from;
        Match3Engine::Position to;
    };

    /// Loads a record, "level|seed|P|step1_mvs25_0_3435;...", and returns its level; 1 for a malformed one.
    int ManualSetData(const std::string& Logs);
    void StartAutoReplay();
    void OnClickStartStep();
    void OnClickNextStep();
    void OnClickStopReplay();
    /// Forgets the loaded record, and gives back the input lock if the replay holds it.
    void StopReplayCorotine();
    /// Forgets the session's record of the last level.
    void ResetManualMoves();

    /// A record is loaded.
    bool isReplayMode = false;
    /// It is being played, so the level doesn't finish.
    bool isReplayModeOn = false;
    /// The seed of the level being replayed, or 0.
    int LogLevelSeed = 0;
    std::vector<MovesLog> inputMoves;

private:
    void ReadMoves();
    void Begin(bool automatic);
    void Run();
    Routine WorkRoutine();
    bool PlayNextMove();
    /// Returns the pause that the player took before it.
    float MarkNextMove() const;
    void HoldInput(bool hold);

    bool autoPlayMode = false;
    bool isRunning = false;
    bool holdsInput = false;
    int totoalMoves = 0;
    int currentSteps = 0;
    std::string LogManulMoves;
    int LogCurrentP = 0;
};
