/*
 * Works as a chain of coroutines: `SetBot` stores the settings and starts `GetScreens`, which
 * awaits `MakeScreenShot` for one level before going on to the next. The steps all read
 * `settings`, so it must be set before the routine starts and stay unchanged while it runs.
 */
#include "devtools/designer/ScreenshotBot.h"

#include "engine/data/Strings.h"
#include "engine/graphics/Display.h"
#include "engine/reflect/Describe.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(ScreenshotBot, Component);
ENGINE_TYPE(ScreenshotBotSettings, Resource);

namespace {
constexpr float SecondsToSettle = 10;
}

void ScreenshotBotSettings::Describe(TypeBuilder<ScreenshotBotSettings>& type)
{
    ENGINE_FIELDS(type, isOn, path, match3Type, match3TypeKey, minLevel, maxLevel, randomSeed);
}

RoutineHandle ScreenshotBot::SetBot(Asset<ScreenshotBotSettings> runSettings)
{
    settings = std::move(runSettings);
    LevelLoadController::Match3Type = settings->match3Type;
    return StartRoutine(GetScreens());
}

Routine ScreenshotBot::GetScreens()
{
    // The upper bound is excluded: the defaults 0 and 100 cover levels 0 to 99.
    for (int level = settings->minLevel; level < settings->maxLevel; ++level)
        co_await MakeScreenShot(level);
}

Routine ScreenshotBot::MakeScreenShot(int level)
{
    co_await Until([] { return FieldCamera::Instance()->IsFieldShown(); });
    try {
        Load(level);
    } catch (const std::exception& error) {
        // A level that throws while loading is logged and the run goes on, so one bad level
        // doesn't cost the remaining pictures.
        LogWarning("Level {} is photographed without having loaded: {}", level, error.what());
    }
    co_await Seconds(SecondsToSettle);
    // Without "{0}" in the path, each level would be saved under the same name.
    Display::Capture().SavePng(Replace(settings->path, "{0}", std::to_string(level)));
}

void ScreenshotBot::Load(int level) const
{
    // For other types nothing is loaded, and the picture shows whatever is on screen.
    if (settings->match3Type != Match3Type::Additional && settings->match3Type != Match3Type::Default)
        return;
    ProgressData& progress = StorageController::Instance()->Progress();
    LevelLoadController::SetMatch3Type(settings->match3Type);
    if (settings->match3Type == Match3Type::Additional) {
        LevelLoadController::SetKey(settings->match3TypeKey);
        LevelLoadController::SetCurrentLevelNum(level);
        progress.additionalMatch3Levels.at(0).level = level;
    } else {
        progress.Match3Level = level;
    }
    LevelLoadController::LoadLevel(level);
}
