/*
 * Gives a unicorn its clover goal, its animations and its way of being collected, while
 * UnicornMiniLogic decides when it walks. Each update of the hidden goal adds a clover to the
 * count, which the walk spends hop by hop. Ordinary destruction has no effect; TryCrush, called at
 * the box, starts the collecting.
 */
#include "match3/blockers/unicorns/Unicorn.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/TargetHiddenTask.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// More than it will ever get.
constexpr int Appetite = 9999;
constexpr float HatGlowSeconds = 2.25f;
constexpr float JumpGlowDelay = 1.45f;

void SwitchLater(Ref<SceneObject> glow, bool on, float seconds)
{
    InvokeOnBoard(
        [glow, on] {
            // The object may be gone by the time the delay has passed.
            if (glow)
                glow->SetActive(on);
        },
        seconds);
}

} // namespace

ENGINE_TYPE(Unicorn, Collectible);

void Unicorn::Describe(TypeBuilder<Unicorn>& type)
{
    ENGINE_REQUIRED(type, ChipSkeleton, _hatGlow, _rabbitGlow);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Unicorn::OnCreate()
{
    chip = GetComponent<Chip>();
    // Matches, swaps, gravity and the like must leave it alone, since UnicornMiniLogic moves it
    // along the rails.
    chip->_lockDestroy = chip->_lockMatch = chip->_lockSwap = chip->_lockReplace = chip->_lockGravity = true;
    chip->chipType = "Unicorn";
    chip->powerId = 0;
    cId = chip->id;
}

void Unicorn::Initialize()
{
    FieldAssistant::CacheItem(this);
    // The goal waits for the session to start. A unicorn born later has missed that signal, so
    // CreateTask is called on it directly.
    SessionAssistant::OnSessionStart.Add(this, &Unicorn::CreateTask);
}

void Unicorn::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
    SessionAssistant::OnSessionStart.RemoveAll(this);
    RemoveTask();
}

void Unicorn::CreateTask()
{
    // Runs once per unicorn, so the subscription is dropped before the goal opens.
    SessionAssistant::OnSessionStart.RemoveAll(this);
    const auto task = _activateTask.Open(ChipType::UnicornClover, Appetite, Owner(), ChipType::Unicorn);
    if (!task)
        return;
    task->OnUpdate.Add(this, [this](CollectingTask&) { ++_cloverCount; });
    task->OnPrepareAnimate.Add(this, [this](CollectingTask&) {
        Log("{}收到 通知 - OnTaskPrepare", Type().Name());
        StartBodyGlow();
    });
}

void Unicorn::PlayAnim(int aniType)
{
    constexpr std::array Animations{"idle",     "watch1",   "watch2", "hatjump1",      "rabbitjump",
                                    "hatjump2", "hatjump3", "glow",   "rabbitjump_hat"};
    // The enum starts at 1 and the table at 0: Landing is 7 and picks entry 6, "hatjump3". Types
    // outside the enum fall back to "idle", but only Idle itself loops. A new enum value needs its
    // entry at the matching place.
    SkeletonAnimData step{.animName = Animations[aniType >= Idle && aniType <= EmptyHat ? aniType - Idle : 0],
                          .loop = aniType == Idle};
    // These two return to Idle by themselves; the other clips wait for the next PlayAnim.
    if (aniType == Watch1 || aniType == Watch2)
        step.callback = [this] { PlayAnim(Idle); };
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(ChipSkeleton, {step}, true);
    if (aniType == JumpOut)
        SwitchLater(_rabbitGlow, true, JumpGlowDelay);
}

void Unicorn::StopAnim()
{
    // Either choice ends in Idle, as a watch clip leads back to it.
    PlayAnim(Random::Range(int{Idle}, Watch1 + 1));
}

void Unicorn::StartBodyGlow()
{
    // Once it is collected its skeleton is hidden, and a late clover must not light the hat again.
    if (!ChipSkeleton->Owner()->IsActive())
        return;
    PlayAnim(Glow);
    _hatGlow->SetActive(true);
    SwitchLater(_hatGlow, false, HatGlowSeconds);
}

Routine Unicorn::DestroyChipFunction()
{
    Log("st: DestroyChipFunction do nothing");
    // Clears the mark of a chip being destroyed, since this one lives on.
    chip->destroing = false;
    co_return;
}

void Unicorn::TryCrush()
{
    Log("unicorn: DestroyChipFunction");
    if (CellKit::TakeEvent(eventCountBorn))
        StartRoutine(CollectChipFunction());
    else
        chip->destroing = false;
}

Routine Unicorn::CollectChipFunction()
{
    co_await Seconds(0.1f);
    ElementKit::Collect(*this, {.id = ChipType::Unicorn, .upScale = 1.5f, .mouldName = "Unicorn"});
    // Only its looks go: it stays in the box, where it must still answer hits.
    ChipSkeleton->Owner()->SetActive(false);
    _hatGlow->SetActive(false);
}

} // namespace Match3Engine
