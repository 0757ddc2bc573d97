/*
 * Opens levels in the running game, plays moves on their boards and reports their state as text. A
 * level is found by the number in its file name; a changed or invented level replaces the text
 * held under that name, and is then opened the usual way. Opening waits until the field is shown,
 * after which swaps and taps turn cells into screen points for the driver. The calls that act on a
 * board rely on the current session and throw when no level is open.
 */
#include "gametool/board/Board.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/XmlMapper.h"
#include "engine/scene/Time.h"
#include "game/LevelScene.h"
#include "game/PersistentManagers.h"
#include "gametool/Failure.h"
#include "gametool/board/LevelSketch.h"
#include "gametool/script/Driver.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/LevelTPLLoadController.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/tutorial/FUESettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"

namespace gametool {
namespace {

using namespace Match3Engine;

/// Longer than the pauses between the steps of a cascade.
constexpr double QuietSeconds = 0.5;
constexpr double SwipeSeconds = 0.05;

SessionAssistant& Session()
{
    if (!SessionAssistant::main || !SessionAssistant::logic)
        throw Failure("no level is open");
    return *SessionAssistant::main;
}

// `Session` is called only for its check, which must come before `FieldAssistant::main` is
// followed.
Vec2 ScreenPointOf(Position cell)
{
    Session();
    return Vec2(FieldCamera::WorldToScreenPoint(FieldAssistant::main->PositionByXY(cell.x, cell.y)));
}

std::string FileOf(int number)
{
    return fmt::format("{}MainLevels/{}.xml", LevelPlace::DesignFolder, LevelPlace::LevelName(number));
}

} // namespace

// With a seed, the parsed level goes through the overload that takes a `FieldData`, which stores
// it and comes back here with the number alone. The seed therefore stays in the stored text for
// later openings of that level.
void OpenLevel(int number, int seed)
{
    const auto file = engine::Assets::Load<engine::TextAsset>(FileOf(number));
    const auto level = file ? LevelLoaderXML::TryParseLevel(file->text, FileOf(number)) : nullptr;
    if (!level)
        throw Failure("there is no readable level {}", number);
    if (seed != 0) {
        level->seed = seed;
        return OpenLevel(*level, number);
    }

    CreatePersistentManagers();
    // The level's lesson is saved under its key before the level starts. `OpenLesson` by itself
    // skips this step, which is the difference between the two ways in.
    if (const FUEItem* lesson = FUESettings::Load()->GetFUE(number, Match3Type::Default, ""))
        StorageController::Instance()->Data().fueData.SaveFue(lesson->key);
    OpenLesson(number);
    if (!WaitUntil([] { return FieldCamera::Instance()->IsFieldShown() && !ControlAssistant::IsLocked(); }))
        throw Failure("the level never takes input\n{}", DescribeBoard());
    // A level may open with matches; those are left for the caller to watch.
    (void)WaitUntil([] { return Session().NoFallenChips(); });
    Wait(FieldCamera::Instance()->ScaleDuratime);
}

void OpenLesson(int number)
{
    CreatePersistentManagers();
    // `EnterLevelDirectly` takes no number, so the level to enter has to be in the progress first.
    StorageController::Instance()->Progress().Match3Level = number;
    EnterLevelDirectly();
    if (!WaitUntil([] { return FieldCamera::Instance()->IsFieldShown(); }))
        throw Failure("the board never shows\n{}", DescribeBoard());
}

void OpenLevel(FieldData level, int number)
{
    // Written out as XML so that the level passes through the same parser as one from a file.
    const std::string document =
        engine::XmlMapper::Write(LevelDataXML{std::make_shared<FieldData>(std::move(level))}, "root");
    // The start checks the lessons against the boards of the game's own levels, before this one stands in for one.
    CreatePersistentManagers();
    // The game keeps the files it has read, so one that exists is changed in place.
    if (const auto file = engine::Assets::Load<engine::TextAsset>(FileOf(number)))
        file->text = document;
    else
        engine::Assets::BuiltIn().AddFile(FileOf(number), [document] { return document; });
    OpenLevel(number);
}

void DamageLevel(int number, const std::string& how)
{
    // The edit is made to the loaded asset's text, where a later `OpenLevel` of this number reads
    // it; nothing is written to disk here.
    const auto file = engine::Assets::Load<engine::TextAsset>(FileOf(number));
    if (!file)
        throw Failure("there is no level {} to damage", number);
    if (how == "cut") {
        // Leaves the first half, such as 500 of 1001 bytes, so the document ends before its
        // closing tag.
        file->text.resize(file->text.size() / 2);
    } else if (how == "one-colour") {
        const auto level = LevelLoaderXML::TryParseLevel(file->text, FileOf(number));
        if (!level || !level->tRatio || level->tRatio->empty())
            throw Failure("level {} has no colours to take away", number);
        // Keeps only the first entry; the check above makes sure there is one, as `resize` would
        // otherwise add an entry instead of removing some.
        level->tRatio->resize(1);
        file->text = engine::XmlMapper::Write(LevelDataXML{level}, "root");
    } else {
        throw Failure("a level is damaged by cut or one-colour, not '{}'", how);
    }
}

void RestartLevel()
{
    // The board is built again in its scene, as the retry window does it. The session locks the input for the
    // level's entry, which the loading screen that hides a retry would end.
    ControlAssistant::UnlockAllInput();
    LevelLoadController::LoadCurrLevel();
    // The retry reads the level's template anew too, since the first try has used up the chips that it lined up.
    LevelTPLLoadController::Instance()->LoadLevelTPL(LevelLoadController::loadedLevelNum);
    HUDController::ShowHUD();
    HUDController::Instance()->StageZoomInPhase();
    if (!WaitUntil([] { return FieldCamera::Instance()->IsFieldShown(); }))
        throw Failure("the restarted level never shows\n{}", DescribeBoard());
    // `OpenLevel` waits for the locks to go, whereas a restart lifts them itself once the field is
    // shown.
    ControlAssistant::UnlockAllInput();
    (void)WaitUntil([] { return Session().NoFallenChips(); });
}

FieldData ReadLevel(const std::string& path)
{
    // The path is tried as given first, and under the project folder only if no such file exists.
    const std::string file = engine::Files::Exists(path) ? path : engine::ProjectFolder() + "/" + path;
    const auto level = LevelLoaderXML(file).Load<LevelDataXML>().fieldData;
    if (!level)
        throw Failure("{} holds no level", path);
    return *level;
}

void SwapCells(Position from, Position to)
{
    Drag(ScreenPointOf(from), ScreenPointOf(to), SwipeSeconds);
}

void TapCell(Position cell)
{
    Tap(ScreenPointOf(cell));
}

// Lists the counters that are not zero, as in `matching=1 gravity=2`; an empty string means that
// none is raised. Each index is cast to `Busy`, so the names must stay in the order of that enum.
std::string RaisedCounters()
{
    constexpr std::array Names{"animate",         "swappingAnimation", "matching",   "flying",
                               "chipMatching",    "gravity",           "pathing",    "aiRound",
                               "simulationRound", "grassCutRound",     "processing", "isCollecting"};
    std::vector<std::string> raised;
    for (size_t i = 0; i < Names.size(); ++i)
        if (const int count = Session().Counter(static_cast<Busy>(i)); count != 0)
            raised.push_back(fmt::format("{}={}", Names[i], count));
    return engine::Join(raised, " ");
}

// Rest means an unbroken quiet spell, not a single idle moment, since counters can fall to zero
// between two steps of a cascade. Each busy check restarts the spell: if the last one is at 3.2 s,
// rest comes at about 3.7 s. Even a board that is idle from the start takes `QuietSeconds`.
// Shuffling and the solution stage are asked for separately because the counters don't include
// them.
bool WaitForRest(double timeout)
{
    double lastBusy = engine::Time::UnscaledNow();
    return WaitUntil(
        [&] {
            if (!RaisedCounters().empty() || Session().isShuffling || Session().resolveSolutionStage != 0)
                lastBusy = engine::Time::UnscaledNow();
            return engine::Time::UnscaledNow() - lastBusy >= QuietSeconds;
        },
        timeout);
}

std::string DescribeBoard()
{
    // Read first because it throws when no level is open, before the field is asked for its size.
    const std::string counters = RaisedCounters();
    std::string text;
    // Rows are numbered downwards from the top: with a height of 9 the first line is labelled 8
    // and the ninth 0, matching the `y` of a cell.
    int y = FieldAssistant::Height();
    for (const std::string& row : engine::SplitNonEmpty(SketchBoard()))
        text += fmt::format("{:2} {}\n", --y, row);
    // Column digits stand under the cells, one per column up to the tenth.
    text += fmt::format("   {}\ngoals:", std::string_view("0123456789").substr(0, FieldAssistant::Width()));
    // Goals are listed only under `CollectLevelLogic`; with other logic the line ends after its
    // label.
    if (const auto logic = SessionAssistant::logic.As<CollectLevelLogic>())
        for (const TaskPtr& task : logic->GetMainTaskList())
            text += fmt::format(" {} {}/{}", ChipType::NameOf(task->TargetId()), task->Collected(), task->Need());
    return text +
           fmt::format("\nmoves: {}\nbusy: {}\n", SessionAssistant::MovesCount(), counters.empty() ? "no" : counters);
}

} // namespace gametool
