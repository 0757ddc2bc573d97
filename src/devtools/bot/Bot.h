#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "devtools/bot/BotStrategy.h"
#include "devtools/bot/LevelStat.h"

namespace engine {
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace Match3Engine {
class CollectLevelLogic;
}

/// Plays levels by itself so that designers can balance them. It is driven from a panel in the level scene, and is
/// switched off unless the settings enable that panel.
class Bot : public MonoSingleton<Bot> {
public:
    struct LevelLimit {
        int levelNum = 0;
        int movesLimit = 0;
    };

    static void Describe(TypeBuilder<Bot>& type);

    /// The bot that last started work.
    static inline Ref<Bot> WorkingInstance;

    void Work();
    void Resume() { Work(); }
    void Stop();
    void Restart();
    void NextLevel();
    void NextLevelQuick();
    void ResetSessionCounter();
    void ResetLevelStatData();

    // The panel's controls. A field that holds no number changes nothing.
    void RunAllLevelAfterThisLevel();
    void SetTimeScale();
    void JumpToLevel();
    void OnClickNextLevel();
    void ReloadLevel();
    void OnClickResetAllCount() { ResetSessionCounter(); }
    void OnClickInitReplayData();
    void OnClickAutoReplay();
    void OnClickStopAutoReplay();
    void OnClickStartStepReplay();
    void OnClickNextStepReplay();
    void OnClickSetCurrentP();
    void OnToggleLevelLoopTest();
    void OnToggleBotDDA();
    void TogglePanel();

    // What the rest of the game reports.
    /// Counts a special chip of that `BombType`.
    void CreateBomb(int index);
    void ChainSolution(int length);
    void UpdateBotText();
    void SetLogText(const std::string& text);
    void SetReplayNextMove(Match3Engine::Position from, Match3Engine::Position to);
    void ForcePauseGame();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    /// How long the board must rest before each move.
    float MovesDelay = 1.5f;
    float TimeScaler = 2;
    float reloadDelay = 2;
    int Loops = 5;
    /// Leave the end of a level to the level's own screens.
    bool showStageComplete = true;
    bool AllLevels = false;
    /// Set by every stop and level change; until work starts again, each frame ends the bot's two routines.
    bool stopWork = false;
    bool isRunning = false;
    Match3Engine::BotStrategy strategy;

    Ref<engine::InputField> textInfoBox, jumpToTextBox, timeScaleTextBox, LoopsText, inputmanualMoves, inputNextMoves,
        TextInputP;
    Ref<engine::Toggle> QuickTest, LevelLoopTest, EnableDDA;
    Ref<engine::Text> abGroupInfo, levelDiffWinLost, TextCurrentP, TextAllCounts;

private:
    Routine WorkRoutine();
    void SetUpLevel();
    Routine PlayMove(Match3Engine::BotStrategy::BotMove move);
    Routine ForceShuffle();
    void GiveGraceIfDue();
    Routine CheckAndPrintResult();
    Routine WaitForRest() const;
    void RecordRun();
    LevelStat::LevelProgress DescribeRun();
    void ScheduleNextRun();
    void Interrupt();
    void StartLevel(int level);
    /// Builds the current level in place and shows it, which hands the new board over.
    static void RebuildLevel();
    void Later(void (Bot::*action)(), float seconds);
    void ShowLoadedLevel();
    void ReadLoops();
    void RememberLevel(int level);

    static constexpr char WorkRoutineName[] = "WorkRoutine";
    static constexpr char ResultRoutineName[] = "CheckAndPrintResult";

    Ref<SceneObject> canvas, controls;
    Ref<Match3Engine::CollectLevelLogic> collectLogic;
    std::vector<int> MinTestLevels;
    /// The first entry of a level holds.
    std::vector<LevelLimit> LevelsLimits;
    int inputP = -1;
    int isBotRun = 0;
    std::string BotStarttime;
    /// The finished runs of this level, and the moves that they took.
    int elapsed = 0;
    float totalSteps = 0;
    float avgSteps = 0;

    // The present run.
    int outofmoveCount = 0;
    int xmlMovesLimit = 0;
    /// With the grace moves.
    int currMovesLimit = 0;
    std::string timeStart;
    std::string botMoves;
    /// Only its counts of special chips and cascades are used.
    LevelStat::LevelProgress counts;
};
