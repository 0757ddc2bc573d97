// The session's hooks for the in-level tutorial.
#include "match3/session/SessionAssistant.h"

#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "content/ResourceManager.h"
#include "engine/data/KeyValueStore.h"
#include "game/SceneLoader.h"
#include "game/settings/GeneralSettings.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/FUESettings.h"

using namespace engine;

namespace Match3Engine {
namespace {

/// A tutorial with its steps for one kind of level.
struct Lesson {
    bool IsStartable() const { return mechanic && !item->key.empty(); }

    const FUEItem* item = nullptr;
    std::shared_ptr<FUEMechanic> mechanic;
};

// Empty when tutorials are turned off, the settings don't load or nothing is set for this level,
// type and key. A lesson that is returned has an item, but its mechanic can still be null, which
// is what IsStartable tests.
std::optional<Lesson> FindLesson(int level, Match3Type type, const std::string& key)
{
    const Asset<FUESettings> settings =
        ResourceManager::GetGeneralSettings()->FUEShow() ? FUESettings::Load() : nullptr;
    const FUEItem* item = settings && !settings->DisableFUE ? settings->GetFUE(level, type, key) : nullptr;
    if (!item)
        return {};
    return Lesson{item, item->GetMechanic(type, key)};
}

std::optional<Lesson> LessonOfTheLevel()
{
    return FindLesson(SessionAssistant::PlayerLevel(), LevelLoadController::Match3Type, LevelLoadController::LevelKey);
}

/// A level's own tutorial, unlike training, takes over the input and cannot be switched off for good.
void Teach(Ref<SceneObject> host, const Lesson& lesson, bool isLevelsOwn, const Action& callback)
{
    const auto controller = host->GetOrAddComponent<FUEController>();
    // With nothing to start, the callback runs at once, so that whoever waits for it can go on.
    if (lesson.IsStartable()) {
        if (isLevelsOwn)
            ControlAssistant::UnlockAllInput();
        controller->StartTutor(lesson.item->key, lesson.mechanic, lesson.item->shouldRepeat, callback);
        if (isLevelsOwn)
            controller->showNeverShowAgainBtn(false);
        Match3AnalyiticsController::OnTutorialStarted();
    } else
        callback();
    AppTrackerController::TrackTutorialCompletedEvents();
}

} // namespace

// More than a question: once a lesson is found, the owner gets a FUEController, even if the answer
// is then false for want of a mechanic or key.
bool SessionAssistant::isMatch3FueExists()
{
    const auto lesson = LessonOfTheLevel();
    if (!lesson)
        return false;
    Log("isMatch3FueExists ... ={}", Name());
    Owner()->GetOrAddComponent<FUEController>();
    return lesson->IsStartable();
}

void SessionAssistant::StartFUE(Action callback)
{
    const auto lesson = LessonOfTheLevel();
    if (!lesson)
        return callback();
    Log("20190913 StartFUE ... gameObject.name={}", Name());
    Teach(Owner(), *lesson, true, callback);
}

// The number of wasted moves takes the place of the level in the lookup; CheckFOT asks for 5 or
// 10.
void SessionAssistant::StartFOTFUE(int wasteMove, Action callback)
{
    const auto lesson = FindLesson(wasteMove, Match3Type::Training, "");
    if (!lesson)
        return callback();
    Log("fot:_ StartFOTFUE ... gameObject.name={}", Name());
    Teach(Owner(), *lesson, false, callback);
}

void SessionAssistant::StopFUE()
{
    // On the scene loader, so that it survives this object.
    if (const auto controller = GetComponent<FUEController>())
        SceneLoader::Instance()->StartRoutine(controller->StopFUE());
}

Routine SessionAssistant::CheckFOT()
{
    constexpr int SomeWaste = 5, MuchWaste = 10;
    // A reference, so that a reset made during the wait below is seen.
    int& wasted = MovesCountAfterLastTaskItemCollected;
    if (KeyValueStore::GetInt("NeverShowAgain") > 0 || wasted < MuchWaste) {
        Log("fot:_ -- 不检查 && 无效步数 十步以内");
        wasted = 0;
        co_return;
    }
    co_await Seconds(1);
    // Collecting for a goal during the wait sets the count to 0 in
    // CollectLevelLogic::OnTaskUpdate, and then no lesson starts.
    if (wasted <= SomeWaste) {
        Log("fot:_ 恰好是第五步的时候收集了任务物品");
        co_return;
    }
    // The count is zeroed before the lesson begins, and its old value picks the lesson: 12 asks
    // for that of 10 moves, 7 for that of 5.
    StartFOTFUE(std::exchange(wasted, 0) < MuchWaste ? SomeWaste : MuchWaste,
                [] { Log("fot:_ -- 打印fue回调  CheckFOT 已经归零 进行下一轮检查"); });
}

} // namespace Match3Engine
