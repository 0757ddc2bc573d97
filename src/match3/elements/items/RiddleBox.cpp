/*
 * Runs a box that answers hits with batches of items. Each hit ends in SpawnItem, which counts
 * down and, when due, starts SpawnRoutine. That routine picks target cells, throws the chips at
 * them and, once the longest flight is over, puts them all in place. _targetsTable carries the
 * batch through these steps: PickTargets fills it, ThrowItems reads it and PlaceItems empties it.
 * Chips still in the table belong to no slot yet, so OnDestroy has to remove them.
 */
#include "match3/elements/items/RiddleBox.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/Utils.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/chips/ChipCreator.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/CellData.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// How long before an item lands the chip in its way is hidden.
constexpr float ClearingLead = 0.2f;

// An empty cell or a chip of the set may be replaced. Another kind may be too, unless the level
// logic counts it as a collection item.
bool MayGiveWay(Ref<Chip> chip)
{
    return !chip || ChipSet::HasChip(chip->id) || !SessionAssistant::logic->CollectionItem(chip->id);
}

} // namespace

ENGINE_TYPE(RiddleBox, Chip);

void RiddleBox::Describe(TypeBuilder<RiddleBox>& type)
{
    ENGINE_REQUIRED(type, openingArt, openingLayer1, openingLayer2, openingLayer3, processParticles);
}

void RiddleBox::OnCreate()
{
    Chip::OnCreate();
    processParticles->Stop();
    FieldAssistant::CacheItem(this);
}

void RiddleBox::OnDestroy()
{
    Chip::OnDestroy();
    // Chips in mid-flight would otherwise outlive the box, as no slot holds them yet.
    for (const Target& target : std::exchange(_targetsTable, {}))
        if (target.chip)
            Destroy(target.chip->Owner());
    FieldAssistant::RemoveCachedItem(this);
}

void RiddleBox::Initialize(const CellData& cell)
{
    if (cell.riddleBoxItems.empty())
        throw std::invalid_argument("[RiddleBox.Initialize(CellData)]::: Not have spawn items!!!");
    _eventCountBorn = SessionAssistant::EventCount();
    // A negative number of moves counts as zero, which makes the box throw at each hit that
    // counts.
    _matchSpawn = _matchSpawnCounter = std::max(cell.riddleBoxSpawnMoves, 0);
    _spawnItemCount = cell.riddleBoxSpawnCount;
    // Items are appended without clearing the set, so a second call would add to the first call's
    // kinds.
    for (const RiddleBoxItems& item : cell.riddleBoxItems)
        _chipSet.Collection().emplace_back(item.itemId, item.weight);
}

// Reports the hit as taken even when SpawnItem ignores or merely counts it.
bool RiddleBox::DoExplode()
{
    SpawnItem();
    return true;
}

bool RiddleBox::DoClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

void RiddleBox::SpawnItem()
{
    // The order of the tests matters: a hit in the event of the box's birth or last throw, or
    // outside a running level, returns before the counter is lowered. With _matchSpawn at 2, two
    // hits lower the counter to 1 and 0, and the third throws and resets it to 2.
    if (SessionAssistant::EventCount() <= _eventCountBorn || !CellKit::IsLevelRunning() || _matchSpawnCounter-- >= 1)
        return;
    _eventCountBorn = SessionAssistant::EventCount();
    _matchSpawnCounter = _matchSpawn;
    StartRoutine(SpawnRoutine());
}

Routine RiddleBox::SpawnRoutine()
{
    processParticles->Play();
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, 0.1f);
    // Held across the waits below until the routine ends, so the board stays busy until the items
    // are placed.
    const BusyHold hold{Busy::animate, Busy::matching};
    // Started without waiting for it, so the throw goes on while the lid animation plays.
    StartRoutine(PlayOpening());
    co_await Seconds(0.2f);

    // The kind is drawn once, so the whole batch shares it.
    co_await PickTargets(_chipSet.GetRandomWeightedItem().Chip);
    processParticles->Stop();
    co_await Seconds(ThrowItems());
    PlaceItems();
}

Routine RiddleBox::PlayOpening()
{
    ElementKit::PlaySound("riddleboxopen");
    openingArt->SetActive(true);
    artRoot->SetActive(false);
    int number = 0;
    for (const Ref<Skeleton>& layer : {openingLayer1, openingLayer2, openingLayer3}) {
        ElementKit::PlaySkeleton(layer, fmt::format("riddlebox-ani{}-open", ++number));
        layer->Queue(fmt::format("riddlebox-ani{}-close", number));
    }
    co_await While([this] { return openingLayer1->IsPlaying(); });
    openingArt->SetActive(false);
    artRoot->SetActive(true);
}

Routine RiddleBox::PickTargets(int kind)
{
    std::vector<Ref<Slot>> tried;
    const auto isUntried = [&tried](Ref<Slot> cell) { return std::ranges::find(tried, cell) == tried.end(); };
    const auto isReplaceable = [](Ref<Slot> cell) { return SessionAssistant::CanReplaceChip(cell, true); };
    // Tries one random cell a frame. Rejected cells are remembered too, so the loop ends when no
    // untried cell is left, and the batch may then be smaller than _spawnItemCount.
    while (std::ssize(_targetsTable) < _spawnItemCount) {
        const Ref<Slot> slot = FieldAssistant::main->GetRandomSlot(isUntried, isReplaceable);
        if (!slot)
            co_return;
        tried.push_back(slot);
        if (MayGiveWay(slot->GetChip()))
            if (const Ref<Chip> chip = ChipCreator::GetChip(kind, WorldPosition()))
                _targetsTable.push_back({slot, chip});
        co_await EndOfFrame();
    }
}

float RiddleBox::ThrowItems()
{
    float longest = 0;
    for (const auto& [slot, chip] : _targetsTable) {
        chip->artRootComponent->SetLayer(Constants::PARTICLES_RENDER_LAYER);
        chip->artRoot->SetLocalScale(Vec3(0.5f));
        // A push half a unit long in a random direction gives each item its own curve.
        const Vec3 punch = Utils::Rotate2DVec(Vec3(0, 0.5f, 0), static_cast<float>(Random::Range(0, 360)));
        const float flight = AnimationAssistant::main->CollectElemFlyTo(chip->Owner(), slot->WorldPosition(), punch,
                                                                        0.00001f, 1.f, true, 6.f);
        longest = std::max(longest, flight);
        CallLater(longest - ClearingLead, [cell = slot] {
            // The chip is looked up when the call fires, since the cell may hold another one by
            // then. It stays in the slot, hidden and locked, until PlaceItems replaces it.
            if (const Ref<Chip> replaced = cell->GetChip()) {
                replaced->SetLockGravity(true);
                replaced->artRoot->SetActive(false);
            }
        });
    }
    return longest;
}

void RiddleBox::PlaceItems()
{
    // A clearing call that is still pending would find the new chip in the slot and hide that
    // instead.
    CancelCalls();
    // Emptying the table first hands the chips over to their slots, so a later OnDestroy leaves
    // them alone.
    for (const auto& [slot, chip] : std::exchange(_targetsTable, {})) {
        if (const Ref<Chip> replaced = slot->GetChip())
            replaced->HideChip();
        slot->SetChip(chip);
        chip->artRootComponent->SetLayer(Constants::DEFAULT_RENDER_LAYER);
        chip->artRoot->SetLocalScale(Vec3(1));
    }
}

} // namespace Match3Engine
