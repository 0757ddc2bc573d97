/*
 * Counts down the tree's level and, once it is ripe, throws up to three new chips of the tree's
 * colour at random replaceable cells. `Spawn` waits for the board, launches one chip per frame and
 * lands them all together after the longest flight. `Launch` locks a target and `Land` puts the
 * chip in and unlocks it. `_animating` covers the whole round, and hits that come during it are
 * dropped.
 */
#include "match3/blockers/throwers/ActiveRopesImpl.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/blockers/throwers/RegrowingThrow.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// The tree's children from this one on mark where the chips start.
constexpr int FirstMarker = 3;
constexpr int ChipOrder = 20;

struct Flight {
    Ref<Slot> target;
    Ref<Chip> chip;
    float seconds = 0;
};

// The flight is taken by value because this coroutine outlives the call of `Launch` that starts
// it.
Routine HideChipBeforeLanding(Flight flight)
{
    co_await Seconds(flight.seconds - 0.2f);
    // The cell still holds its old chip here, as `Land` runs later; its art vanishes 0.2 seconds
    // before the new chip arrives.
    if (const Ref<Chip> chip = flight.target->GetChip())
        chip->artRoot->SetActive(false);
}

Flight Launch(Flowerbed& tree, Ref<Slot> target, int index)
{
    // Indexes 0, 1 and 2 start from the tree's children 3, 4 and 5.
    const Vec3 start = Utils::SetZ(tree.Owner()->Child(FirstMarker + index)->WorldPosition(), 0);
    const Ref<Chip> chip =
        FieldAssistant::main->GetNewSimpleChip(tree.slot->x, tree.slot->y, start, tree.id, 0, 0, true);
    chip->artRoot->SetLocalScale(Vec3(0.5f));
    chip->setSortingLayerName("Particles", RegrowingThrow::FirstSortingOrder + index);

    const Vec3 punch = Utils::Rotate2DVec(Vec3(0, 0.5f, 0), static_cast<float>(Random::Range(0, 360)));
    const Flight flight{target, chip,
                        AnimationAssistant::main->CollectElemFlyTo(chip->Owner(), target->WorldPosition(), punch,
                                                                   0.00001f, 1, true, 6)};
    // The lock makes a round of `RegrowingThrow` pass over this cell until `Land` releases it.
    target->locked = true;
    tree.StartRoutine(HideChipBeforeLanding(flight));
    return flight;
}

void Land(const Flight& flight)
{
    if (const Ref<Chip> replaced = flight.target->GetChip())
        replaced->HideChip();
    Log("ActiveRopesImplflowerbed 棋子落地");
    flight.target->SetChip(flight.chip);
    flight.chip->artRoot->SetLocalScale(Vec3(1));
    flight.chip->setSortingLayerName("Default", ChipOrder);
    flight.target->locked = false;
}

} // namespace

void ActiveRopesImpl::TryCrush(Ref<Flowerbed> context)
{
    if (_animating)
        return;
    ContentAssistant::main->GetItem("RopeCrush", context->WorldPosition());
    ElementKit::PlaySound("caketreecrush");
    // The level is not refilled here: from 3 it runs through 2 and 1 to 0 and on to -1, and from 0
    // down a hit starts a throw.
    if (--context->level <= 0)
        context->StartRoutine(Spawn(context));
}

Routine ActiveRopesImpl::Spawn(Ref<Flowerbed> context)
{
    // Set before the first wait, so that a hit cannot start a second round while this one waits
    // for the board.
    _animating = true;
    context->processParticles->Play();
    context->TreeSpriteEmpty->Owner()->SetActive(true);
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, 0.1f);

    const BusyHold hold{Busy::animate, Busy::matching};
    std::vector<Ref<Slot>> targets = FieldAssistant::main->GetSlots(RegrowingThrow::CanReplace);
    std::vector<Flight> flights;
    float longest = 0;
    while (flights.size() < RegrowingThrow::MaxThrown && !targets.empty()) {
        // The size is read before the push, so the indexes run from 0, and a drawn cell leaves the
        // list and cannot be hit twice.
        flights.push_back(Launch(*context, RegrowingThrow::DrawTarget(targets), static_cast<int>(flights.size())));
        longest = std::max(longest, flights.back().seconds);
        co_await EndOfFrame();
    }
    // Earlier flights began earlier, so the longest time, counted from the last launch, covers
    // them all. With no targets it is 0.
    co_await Seconds(longest);

    std::ranges::for_each(flights, Land);
    context->TreeSpriteEmpty->Owner()->SetActive(false);
    context->processParticles->Stop();
    _animating = false;
}

} // namespace Match3Engine
