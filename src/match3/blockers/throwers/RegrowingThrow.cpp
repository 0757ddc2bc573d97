/*
 * Counts a block's hits down to 0 and then plays one round: wait for the board, throw at random
 * cells, show the block emptied and fill its level again. `Hit` starts `Spawn`, which asks the
 * subclass for a limit and calls its `Throw` for each target; `AttachFlight` helps there with the
 * trail and the flight object. `_animating` spans the round and keeps hits from changing the level
 * or starting another one.
 */
#include "match3/blockers/throwers/RegrowingThrow.h"

#include "engine/data/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/throwers/ThrowingBlock.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {

bool RegrowingThrow::CanReplace(Ref<Slot> cell)
{
    // This test comes first because the chip is used below without a null check.
    if (!SessionAssistant::CanReplaceChip(cell, true, false) || cell->GetPortal())
        return false;
    const Ref<Chip> chip = cell->GetChip();
    const Ref<LevelLogic> logic = SessionAssistant::logic;
    return chip->powerup == Chip::PowerupType::None && chip->bonus == Chip::BonusType::None &&
           logic->CanReplaceItem(chip->id) && !logic->CollectionItem(chip->id);
}

Ref<Slot> RegrowingThrow::DrawTarget(std::vector<Ref<Slot>>& targets)
{
    // The list must not be empty; both throwing loops test that before they draw.
    const auto drawn = targets.begin() + Random::Range(0, static_cast<int>(targets.size()));
    const Ref<Slot> target = *drawn;
    targets.erase(drawn);
    return target;
}

void RegrowingThrow::Hit(Ref<ThrowingBlock> context)
{
    if (_animating) {
        // A hit during the round only replays the last hit's animation, and leaves the level at 0.
        if (context->level == 0)
            context->PlaySkeletonAnim(animations.byLevel[0]);
        return;
    }
    ElementKit::ShowEffect(*context, "WoodCrush");
    ElementKit::PlaySound("caketreecrush");
    --context->level;
    // The lowered level is the index, so it has to be 3 to 1 before a hit; `at` throws outside 0
    // to 2.
    context->PlaySkeletonAnim(animations.byLevel.at(context->level));
    if (context->level < 1)
        context->StartRoutine(Spawn(context));
}

Ref<SceneObject> RegrowingThrow::AttachFlight(Ref<ThrowingBlock> context, Ref<SceneObject> thrown, Ref<SceneObject> art)
{
    const Ref<SceneObject> trail = Instantiate(context->chipTail, art);
    trail->SetLocalPosition(Vec3(0));
    Destroy(trail, FlightSeconds);

    const Ref<SceneObject> flight = context->AddParabolaCurve();
    // The flight object's local position is zero, and keeping it puts the object right on the
    // thrown thing.
    flight->SetParent(thrown, Keep::Local);
    flight->SetActive(true);
    return flight;
}

Routine RegrowingThrow::Spawn(Ref<ThrowingBlock> context)
{
    // Set before the waits, or a hit during them would take the level below 0.
    _animating = true;
    co_await Seconds(0.4f);
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, 0.01f);

    BusyHold hold{Busy::matching, Busy::animate};
    context->processParticles->Play();
    context->SetVisibleFuitsOnBox(true, static_cast<int>(context->chipSlots.size()));
    ShowBare(context, true);
    context->PlaySkeletonAnim(animations.throwing);
    co_await Seconds(0.4f);

    // Gathered after the waits, when the board has settled. `CanReplace` runs first, so the chip
    // can be read after it.
    std::vector<Ref<Slot>> targets = FieldAssistant::main->GetSlots(
        [](Ref<Slot> cell) { return CanReplace(cell) && !cell->GetChip()->collapseToPowerup; });
    const int count = std::min(ThrowLimit(), static_cast<int>(targets.size()));
    hold.Raise(Busy::aiRound);
    int thrown = 0;
    while (thrown < count && !targets.empty()) {
        const Ref<Slot> target = DrawTarget(targets);
        // Another block that is throwing just now has taken it.
        if (target->locked)
            continue;
        Throw(context, target, count - thrown, FirstSortingOrder + thrown);
        // Marks the cell as taken for other blocks' rounds, which may run in the frames between
        // throws.
        target->locked = true;
        ++thrown;
        co_await EndOfFrame();
    }

    // A flight of 1.2 seconds is split into two waits of 0.6, with the emptied look between them.
    // If nothing was thrown, both are 0.
    const float halfFlight = thrown > 0 ? FlightSeconds / 2 : 0;
    context->SetVisibleFuitsOnBox(false, thrown);
    co_await Seconds(halfFlight);
    context->PlaySkeletonAnim(animations.emptied);
    context->processParticles->Stop();
    ShowBare(context, false);
    co_await Seconds(halfFlight);

    // Without the refill the next hit would go to -1, which is no index of `byLevel`.
    context->level = ThrowingBlock::FullLevel;
    context->PlaySkeletonAnim(animations.regrown);
    _animating = false;
}

} // namespace Match3Engine
