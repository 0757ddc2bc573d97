#include "match3/blockers/shared/ElementKit.h"

#include "engine/scene/Time.h"
#include "match3/blockers/Block.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/layers/Grass.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// So that no element takes a hit for a repeat of the one before.
template <class Element>
void ExplodeInNewEvents(Ref<Element> element, int times)
{
    for (int i = 0; i < times; ++i) {
        SessionAssistant::CountEvent();
        element->ProcessExplodeIn();
    }
}

} // namespace

bool ElementKit::Collect(const Component& element, CollectItemData data)
{
    data.item = element.Owner();
    data.bornPos = element.WorldPosition();
    return Collect(data);
}

bool ElementKit::Collect(const CollectItemData& data)
{
    return SessionAssistant::logic && SessionAssistant::logic->Collect(data);
}

Ref<CollectLevelLogic> ElementKit::GoalLogic()
{
    return CollectLevelLogic::Current();
}

bool ElementKit::IsLevelFinished()
{
    return SessionAssistant::logic && SessionAssistant::logic->IsFinished();
}

void ElementKit::ShowScore(Vec3 position, int color, int score)
{
    HUDController::SetScorePopup(position, color, score);
}

void ElementKit::PlaySound(const std::string& key)
{
    AudioAssistant::Shot(key);
}

void ElementKit::ShowEffect(const Component& element, const std::string& group)
{
    SessionAssistant::ShowEffect(group, element.WorldPosition());
}

void ElementKit::PlaySkeleton(Ref<Skeleton> skeleton, const std::string& animation, bool loop)
{
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(skeleton, {{.animName = animation, .loop = loop}}, true);
}

Routine ElementKit::DriveTo(Ref<SceneObject> vehicle, Ref<Slot> target, float speed)
{
    // A vehicle that stands still would hold the board for ever.
    constexpr float SlowestSpeed = 0.5f;
    const Vec3 goal = target->WorldPosition();
    for (Vec3 at = vehicle->WorldPosition(); at != goal;) {
        at = MoveTowards(at, goal, std::max(speed, SlowestSpeed) * Time::Delta());
        vehicle->SetWorldPosition(at);
        co_await EndOfFrame();
    }
}

void ElementKit::RunOver(Ref<Slot> cell)
{
    if (const Ref<Block> block = cell->GetBlock())
        ExplodeInNewEvents(block, block->level);
    if (const Ref<Lock> lock = cell->GetLock())
        ExplodeInNewEvents(lock, lock->power);
    // A shell that went along with its chip would never count for its goal.
    if (const Ref<Shell> shell = cell->GetShell())
        ExplodeInNewEvents(shell, shell->power);
    // A chip that cannot go off would be marked as going for good; the explosion below deals with it.
    if (const Ref<Chip> chip = cell->GetChip(); chip && chip->HasDestroyFunction()) {
        SessionAssistant::CountEvent();
        chip->ActivatePowerupNow();
    }
    if (const Ref<Grass> grass = cell->GetGrass())
        ExplodeInNewEvents(grass, grass->level);
    SessionAssistant::CountEvent();
    cell->ProcessExplode();
}

} // namespace Match3Engine
