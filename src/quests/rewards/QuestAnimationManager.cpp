/*
 * A flight raises moveCount, opens the window if it is closed, puts an object under the window's
 * Root and lets a routine of UIMoveWindow carry it. The callback on arrival lowers the count once;
 * Land does so and closes the window at zero. Flights of a group share one Landings counter for
 * their common callback. A reward box chains its own flight, the tap and the shrinking, and only
 * then releases its group of rewards.
 */
#include "quests/rewards/QuestAnimationManager.h"

#include "engine/data/Random.h"
#include "quests/rewards/UIMoveWindow.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float BoxFlightSeconds = 0.5f;
constexpr float BoxScale = 1.5f;
constexpr float ShrinkSeconds = 0.5f;
constexpr float StreamSeconds = 0.5f;
constexpr int StreamCopies = 20;
constexpr float StreamInterval = 0.05f;
constexpr float RewardsInterval = 0.5f;

/// Counts the landings of a group of flights and tells its callback when all have landed.
struct Landings {
    int count = 0;
    int expected = 0;
    Action finshCallback;

    // Only the landing that makes the two numbers equal calls back: with 3 expected, the first two
    // landings just count and the third runs the callback.
    void Add()
    {
        ++count;
        LogError("finshCount={}", count);
        if (count == expected && finshCallback)
            finshCallback();
    }
};

} // namespace

Ref<UIMoveWindow> QuestAnimationManager::Window()
{
    return UIMainController::Instance()->GetWindow<UIMoveWindow>(UIMoveWindow::NameId);
}

void QuestAnimationManager::OpenWindow()
{
    const Ref<UIMoveWindow> window = Window();
    if (window && window->IsWindowCompletelyClosed())
        window->OpenWindow();
}

Ref<SceneObject> QuestAnimationManager::Spawn(const Ref<SceneObject>& prefab, Vec3 at, bool behind)
{
    // The copy is placed in world coordinates after it has its parent, so the start point does not
    // depend on where Root lies. The quaternion (1, 0, 0, 0) is the identity, which clears any
    // rotation the template had.
    const Ref<SceneObject> flown = Instantiate(prefab, Window()->Root);
    flown->SetActive(true);
    flown->SetWorldPosition(at);
    flown->SetLocalRotation(Quat(1, 0, 0, 0));
    if (behind)
        flown->SetAsFirstSibling();
    return flown;
}

void QuestAnimationManager::Land(Ref<SceneObject> flown)
{
    // The count goes down even when the object is already gone; otherwise it would never reach
    // zero again and the window would stay open.
    if (--moveCount == 0)
        if (const Ref<UIMoveWindow> window = Window())
            window->CloseWindow();
    if (flown)
        Destroy(flown);
}

void QuestAnimationManager::MoveTemplateTo(Ref<SceneObject> prefab, Vec3 from, Vec3 to, float duration)
{
    ++moveCount;
    OpenWindow();
    const Ref<SceneObject> flown = Spawn(prefab, from, false);
    Window()->Move(flown, {from, to}, duration, [flown] { Land(flown); });
}

// Flies the given object itself instead of a copy. It moves under the window's Root and is
// destroyed on landing, so the caller must not count on it afterwards.
void QuestAnimationManager::MoveObjectTo(Ref<SceneObject> transform, Vec3 from, Vec3 to, float duration)
{
    ++moveCount;
    OpenWindow();
    transform->SetParent(Window()->Root);
    transform->SetWorldPosition(from);
    Window()->Move(transform, {from, to}, duration, [transform] { Land(transform); });
}

void QuestAnimationManager::MoveTemplateMultiple(Ref<SceneObject> prefab, Vec3 from, Vec3 to, float eachDuration,
                                                 float interval, int num, Action finshCallback)
{
    // The flights' callbacks hold this counter jointly, so it outlives this call and goes away
    // with the last of them.
    const auto landings = std::make_shared<Landings>(Landings{.expected = num, .finshCallback = finshCallback});
    for (int k = 0; k < num; ++k) {
        ++moveCount;
        OpenWindow();
        const Ref<SceneObject> flown = Spawn(prefab, from, true);
        // The middle point lies up to one unit to either side of the start and up to one unit
        // below it. A bend of (0.5, 0.25, 0) from the origin gives (-0.5, -0.25, 0).
        const Vec3 bend{Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 1.0f), 0};
        Window()->DelayMove(flown, {from, from - bend, to}, eachDuration, k * interval, [flown, landings] {
            Land(flown);
            landings->Add();
        });
    }
}

void QuestAnimationManager::MoveTemplateMultiple(Ref<SceneObject> prefab, std::vector<Vec3> path, float eachDuration,
                                                 float interval, int num)
{
    if (path.size() > 1)
        LogError("{}", fmt::format("({}, {}, {})", path[1].x, path[1].y, path[1].z));
    // Spawn needs a first point to start from. Without points or copies nothing starts and
    // moveCount stays as it was.
    if (num < 1 || path.empty())
        return;
    for (int k = 0; k < num; ++k) {
        ++moveCount;
        OpenWindow();
        const Ref<SceneObject> flown = Spawn(prefab, path.front(), false);
        Window()->DelayMove(flown, path, eachDuration, k * interval, [flown] { Land(flown); });
    }
}

void QuestAnimationManager::MoveTemplateMultiple(const std::vector<Ref<SceneObject>>& prefabs, Vec3 from, Vec3 to,
                                                 float eachDuration, float interval, Action finshCallback)
{
    const auto landings = std::make_shared<Landings>(
        Landings{.expected = static_cast<int>(prefabs.size()), .finshCallback = finshCallback});
    for (size_t j = 0; j < prefabs.size(); ++j) {
        ++moveCount;
        OpenWindow();
        const Ref<SceneObject> flown = Spawn(prefabs[j], from, true);
        // Starts are spaced by index: with an interval of 0.5, three templates set off after 0,
        // 0.5 and 1 second.
        Window()->DelayMove(flown, {from, to}, eachDuration, static_cast<float>(j) * interval, [flown, landings] {
            Land(flown);
            landings->Add();
        });
    }
}

void QuestAnimationManager::ReWard(Ref<SceneObject> boxPrefab, Vec3 begin, Vec3 mid, std::function<void()> release)
{
    const Ref<UIMoveWindow> window = Window();
    // The stage is switched on before the window opens, because UIMoveWindow::OpenWindow resets
    // the box's scale only while the stage is active.
    window->Reward->SetActive(true);
    ++moveCount;
    OpenWindow();
    const Ref<SceneObject> box = Spawn(boxPrefab, begin, false);
    box->SetLocalScale(Vec3(BoxScale));
    window->Move(box, {begin, mid}, BoxFlightSeconds, [window, box, release] {
        // The box waits for the tap with the window open.
        --moveCount;
        // The tap is awaited only from here on, so a tap during the box's flight does not release
        // the rewards.
        window->PointOnceClick.Add([window, box, release] {
            // PlayDisappear starts the closing animations at once, and the time it returns delays
            // the shrinking until they are over.
            window->Invoke(window->PlayDisappear(), [window, box, release] {
                window->ScaleChange(box, ShrinkSeconds);
                window->Invoke(ShrinkSeconds, [box, release] {
                    // The box is destroyed directly and not through Land, since its flight already
                    // left moveCount on arrival.
                    Destroy(box);
                    release();
                });
            });
        });
    });
}

void QuestAnimationManager::ReWard(Ref<SceneObject> prefab, Vec3 begin, Vec3 mid, Vec3 end)
{
    ReWard(prefab, begin, mid, [prefab, mid, end] {
        // The last of the 20 copies starts after 19 * 0.05 = 0.95 seconds and flies for about half
        // a second more before the stage is hidden.
        MoveTemplateMultiple(prefab, mid, end, StreamSeconds, StreamInterval, StreamCopies,
                             [] { Window()->Reward->SetActive(false); });
    });
}

void QuestAnimationManager::ReWard(Ref<SceneObject> boxPrefab, const std::vector<Ref<SceneObject>>& rewards, Vec3 begin,
                                   Vec3 mid, Vec3 end)
{
    ReWard(boxPrefab, begin, mid, [rewards, mid, end] {
        MoveTemplateMultiple(rewards, mid, end, StreamSeconds, RewardsInterval,
                             [] { Window()->Reward->SetActive(false); });
    });
}
