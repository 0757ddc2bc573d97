// The bot's panel.

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "devtools/bot/Bot.h"
#include "devtools/bot/QuickBotLevelsSettings.h"
#include "devtools/replay/ReplayController.h"
#include "engine/data/Clock.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/DodController.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(Bot, Component);

void Bot::Describe(TypeBuilder<Bot>& type)
{
    ENGINE_FIELDS(type, MovesDelay, TimeScaler, reloadDelay, Loops, showStageComplete, AllLevels, inputP, strategy);
    ENGINE_REQUIRED(type, canvas, controls, textInfoBox, jumpToTextBox, timeScaleTextBox, LoopsText, inputmanualMoves,
                    inputNextMoves, TextInputP, QuickTest, LevelLoopTest, EnableDDA, abGroupInfo, levelDiffWinLost,
                    TextCurrentP, TextAllCounts);
    ENGINE_METHODS(type, Work, Resume, Stop, RunAllLevelAfterThisLevel, SetTimeScale, JumpToLevel, OnClickNextLevel,
                   ReloadLevel, OnClickResetAllCount, OnClickInitReplayData, OnClickAutoReplay, OnClickStopAutoReplay,
                   OnClickStartStepReplay, OnClickNextStepReplay, OnClickSetCurrentP, OnToggleLevelLoopTest,
                   OnToggleBotDDA, TogglePanel);
}

void Bot::OnCreate()
{
    MonoSingleton::OnCreate();
    const Asset<GeneralSettings> settings = ResourceManager::GetGeneralSettings();
    // With the panel switched off, the return below leaves the canvas, the toggles, the labels and
    // MinTestLevels as they were.
    SetEnabled(settings->EnableBotUI());
    if (!IsEnabled())
        return;
    canvas->SetActive(true);
    // The loop test repeats a single level and passes over the level's own end screens, so it
    // overrides both fields whatever values they were given.
    if (settings->EnableLevelLoopTest())
        AllLevels = showStageComplete = false;
    // Silent, so that showing the settings does not run the toggle handlers, which would write the
    // same settings back.
    LevelLoopTest->SetOnSilently(settings->EnableLevelLoopTest());
    EnableDDA->SetOnSilently(settings->EnableBotDDA());
    QuickTest->SetOnSilently(false);
    if (const auto quickTest = AssetBundlesLoader::GetQuickBotLevelsSettings())
        MinTestLevels = quickTest->NewItemLevels;
    const auto& group = StorageController::Instance()->Data().abData;
    abGroupInfo->SetText(group.groupname + " - " + (group.variant == 1 ? "A" : group.variant == 2 ? "B" : ""));
}

void Bot::OnStart()
{
    BotStarttime = Clock::LocalNow().ToString("yyyyMMdd_HH-mm-ss");
    // The loader starts after the panel, and only then is the level known.
    Later(&Bot::ShowLoadedLevel, 0);
}

void Bot::ShowLoadedLevel()
{
    const int level = LevelLoadController::loadedLevelNum;
    SetLogText(fmt::format("Kelp Games:: Level Testing. L-{}", level));
    // The scale loses its fraction here, so 1.5 shows as 1. SetTimeScale later writes back the
    // value that it applied.
    timeScaleTextBox->SetText(std::to_string(static_cast<int>(Time::Scale())));
    jumpToTextBox->SetText(std::to_string(level));
    LoopsText->SetText("10");
    GameController::Instance()->LevelLastPlayed = level;
}

void Bot::Update()
{
    if (stopWork) {
        StopRoutine(WorkRoutineName);
        StopRoutine(ResultRoutineName);
    }
    const SessionAssistant& s = *SessionAssistant::main;
    TextAllCounts->SetText(std::to_string(s.matching + s.flying + s.gravity + s.simulationRound + s.animate +
                                          s.processing + s.resolveSolutionStage));
}

void Bot::TogglePanel()
{
    controls->SetActive(!controls->IsActiveSelf());
}
void Bot::ReadLoops()
{
    Loops = TryParseInt(LoopsText->GetText()).value_or(Loops);
}

void Bot::RunAllLevelAfterThisLevel()
{
    AllLevels = !AllLevels;
    ReadLoops();
    SetLogText(
        (AllLevels ? "Kelp Games:: Will loop from the following levels:  L-" : "Kelp Games:: Will loop 1 level:  L-") +
        std::to_string(LevelLoadController::loadedLevelNum));
}

void Bot::SetTimeScale()
{
    const std::optional<float> scale = TryParseFloat(timeScaleTextBox->GetText());
    // The negated comparison also turns away NaN, which a plain test for less than zero would let
    // through. Zero itself is accepted.
    if (!scale || !(*scale >= 0))
        return;
    TimeScaler = std::min(*scale, Time::MaxScale);
    Log("bot:: TimeScaler = {}", TimeScaler);
    Time::SetScale(TimeScaler);
    timeScaleTextBox->SetText(fmt::format("{}", TimeScaler));
}

void Bot::JumpToLevel()
{
    const std::optional<int> level = TryParseInt(jumpToTextBox->GetText());
    if (!level)
        return;
    ReplayController::Instance()->ResetManualMoves();
    Interrupt();
    ++isBotRun;
    Log("bot:: jumpLevel = {}", *level);
    // Unlike the other level changes, a jump keeps the session's counters.
    LevelLoadController::SetCurrentLevelNum(*level);
    // The level number is held in two places. Both have to name the new level before RebuildLevel,
    // which builds whatever level is current.
    GameController::Instance()->SetMatch3LevelHacked(*level);
    RebuildLevel();
    // These two describe the same set of finished runs, so they are cleared together; clearing
    // only one would mix the old level's runs into the new average.
    totalSteps = 0;
    elapsed = 0;
    ControlAssistant::UnlockAllInput();
}

// Counts on from the number in the box, not from the loaded level. With 12 in the box it starts
// level 13, and RememberLevel then puts 13 there, so the next click leads to 14.
void Bot::OnClickNextLevel()
{
    const std::optional<int> typed = TryParseInt(jumpToTextBox->GetText());
    // The largest int is refused because adding one to it would overflow, which is undefined for a
    // signed int.
    if (!typed || *typed == std::numeric_limits<int>::max())
        return;
    ++isBotRun;
    SessionAssistant::main->StopThreeCoroutines();
    Log("bot:: jumpLevel = {}", *typed + 1);
    StartLevel(*typed + 1);
    RememberLevel(*typed + 1);
}

void Bot::ReloadLevel()
{
    Interrupt();
    elapsed = 0;
    totalSteps = 0;
    Log("bot:: ReloadLevel:: loadcurrentlevel 延迟:{}", reloadDelay);
    SetLogText(
        fmt::format("Kelp Games:: Level Testing. L-{} started, pls wait ... ", LevelLoadController::loadedLevelNum));
    Later(&Bot::Work, 0.3f);
}

void Bot::OnClickInitReplayData()
{
    ReplayController::Instance()->ResetManualMoves();
    const int level = ReplayController::Instance()->ManualSetData(inputmanualMoves->GetText());
    Log("Init Replay data, jump to level {}", level);
    // JumpToLevel takes its target from the text box, not from a parameter, so the level that
    // ManualSetData returns has to be written there first.
    jumpToTextBox->SetText(std::to_string(level));
    JumpToLevel();
}

void Bot::OnClickAutoReplay()
{
    ReplayController::Instance()->StartAutoReplay();
}
void Bot::OnClickStopAutoReplay()
{
    ReplayController::Instance()->StopReplayCorotine();
}
void Bot::OnClickStartStepReplay()
{
    ReplayController::Instance()->OnClickStartStep();
}
void Bot::OnClickNextStepReplay()
{
    ReplayController::Instance()->OnClickNextStep();
}

void Bot::OnClickSetCurrentP()
{
    // Text that is no number sets inputP to -1, and a typed negative number stays in inputP. In
    // both cases the return below leaves currentP, the saved progress and the label alone. Zero is
    // accepted.
    inputP = TryParseInt(TextInputP->GetText()).value_or(-1);
    if (inputP < 0)
        return Log("inputP 解析失败。");
    DodController::Instance()->currentP = static_cast<float>(inputP);
    StorageController::Instance()->Progress().CurrentP = inputP;
    TextCurrentP->SetText(std::to_string(inputP));
    Log("inputP = {}", inputP);
}

// Changes the setting only. AllLevels and showStageComplete, which OnCreate derives from the same
// setting, keep their present values.
void Bot::OnToggleLevelLoopTest()
{
    ResourceManager::GetGeneralSettings()->SetEnableLevelLoopTest(LevelLoopTest->IsOn());
}
void Bot::OnToggleBotDDA()
{
    ResourceManager::GetGeneralSettings()->SetEnableBotDDA(EnableDDA->IsOn());
}

void Bot::UpdateBotText()
{
    RememberLevel(LevelLoadController::loadedLevelNum);
}

// The box is more than a display: JumpToLevel and OnClickNextLevel read their level from it, so it
// has to follow the level changes. Saving at once means that lastLevel does not wait for a later
// save.
void Bot::RememberLevel(int level)
{
    jumpToTextBox->SetText(std::to_string(level));
    KeyValueStore::SetInt("lastLevel", level);
    KeyValueStore::Save();
}

void Bot::SetLogText(const std::string& text)
{
    textInfoBox->SetText(text);
}
void Bot::SetReplayNextMove(Position from, Position to)
{
    // A move from x 3, y 4 to x 3, y 5 shows as (3,4),(3,5).
    inputNextMoves->SetText(fmt::format("({},{}),({},{})", from.x, from.y, to.x, to.y));
}
