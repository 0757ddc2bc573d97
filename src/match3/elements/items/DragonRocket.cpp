/*
 * Launches a rocket from its cell at a slot chosen by the unfinished goals. A match or an
 * explosion leads to Activate, which starts LaunchRoutine once. The routine picks the target,
 * hides the chip's own body, lets a separate DragonRocketFly make the trip, and then runs the
 * explosion at the target. Initialize must come first, because it builds that explosion.
 */
#include "match3/elements/items/DragonRocket.h"

#include "content/ResourceManager.h"
#include "core/RandFuncs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/elements/items/DragonRocketFly.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/explosions/IExplosionInstruction.h"
#include "match3/specials/explosions/MapExplosionInstruction.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// What the chip set is told has left the board; a rocket's colour was never counted.
constexpr int SpentRocketId = 1010;

} // namespace

ENGINE_TYPE(DragonRocket, Chip);

void DragonRocket::Describe(TypeBuilder<DragonRocket>& type)
{
    ENGINE_FIELDS(type, explosionRadius);
    ENGINE_REQUIRED(type, _bodyRenderer);
}

void DragonRocket::Initialize(int color)
{
    id = color;
    _onProccess = false;
    const auto art =
        ResourceManager::GetResource<DragonRocketResource>(Constants::PATH_TO_DRAGON_ROCKET_BUILD_SETTINGS);
    _bodyRenderer->sprite = ElementKit::ArtAt(art->sprites, color);
    // The radius is read here, so a later change to explosionRadius has no effect until Initialize
    // runs again.
    _explosion = std::make_shared<MapExplosionInstruction>(Constants::GetExplosionMap1(explosionRadius),
                                                           Constants::GetImpulseMap1(explosionRadius), explosionRadius);
}

void DragonRocket::OnCreate()
{
    Chip::OnCreate();
    CellKit::AnnounceCreated(this);
}

void DragonRocket::OnDestroy()
{
    // Set before the base call, so that Chip::OnDestroy already finds the replaced id.
    id = SpentRocketId;
    Chip::OnDestroy();
    CellKit::AnnounceDestroyed(this);
}

bool DragonRocket::DoMatch()
{
    Activate();
    return true;
}

void DragonRocket::Activate()
{
    // The flag is cleared only by Initialize, so further hits on a launched rocket start nothing.
    if (!std::exchange(_onProccess, true))
        StartRoutine(LaunchRoutine());
}

std::vector<int> DragonRocket::GetTargetList()
{
    std::vector<int> targets;
    // Without goal logic the list stays empty, which GetTargetSlot takes as no preference.
    if (const Ref<CollectLevelLogic> goals = ElementKit::GoalLogic())
        for (const TaskPtr& task : goals->TaskList)
            if (!task->Complete())
                targets.push_back(task->TargetId());
    return targets;
}

Ref<Slot> DragonRocket::GetTargetSlot(const std::vector<int>& targets)
{
    auto cells = FieldAssistant::main->GetSlots([&](Ref<Slot> slot) {
        // For targets {2, 5} only slots holding a chip with id 2 or 5 pass; for an empty list a
        // slot with a chip of any id does.
        return slot->GetChip() && (targets.empty() || std::ranges::count(targets, slot->GetChip()->id) > 0);
    });
    // When no chip qualifies, every slot becomes a candidate, including those without a chip.
    if (cells.empty())
        cells = FieldAssistant::main->allSlots;
    return cells.empty() ? nullptr : cells[RandFuncs::RndRange(0, static_cast<int>(cells.size()))];
}

Routine DragonRocket::LaunchRoutine()
{
    const BusyHold hold{Busy::animate, Busy::matching};
    Ref<Slot> target = GetTargetSlot(GetTargetList());
    if (!target)
        target = GetSlot();
    target->ShowSelection();

    _bodyRenderer->SetEnabled(false);
    const auto flight =
        ContentAssistant::main->GetItem<DragonRocketFly>(Constants::DRAGON_ROCKET_FLY_EFFECT, WorldPosition());
    flight->Initialize(id);
    // FlyTo returns its length in seconds at once, so this wait is what holds the explosion back
    // until arrival.
    co_await Seconds(flight->FlyTo(target->WorldPosition(), Vec3(1), 1));
    target->HideSelection();
    co_await _explosion->Do(target);

    // The chip leaves its cell now, while both objects stay for as long as the smoke lasts.
    ParentRemove();
    Destroy(flight->Owner(), flight->SmokeDuration());
    Destroy(Owner(), flight->SmokeDuration());
}

} // namespace Match3Engine
