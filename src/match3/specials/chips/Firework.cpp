/*
 * Fires rockets from a matched firework at cells chosen for the level's goals, and at random ones
 * when the goals offer too few. `DestroyChipFunction` frees the firework's cell first, then
 * `TaskChipsDestroyRoutine` launches the rockets and schedules their hits. The object itself stays
 * until the flight and its own destroy clip are over. Cells are chosen once, before the first
 * launch, and move from the goal table into the list of destinations as they are drawn.
 */
#include "match3/specials/chips/Firework.h"

#include "core/RandFuncs.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/OrderedMap.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/items/Ground.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/BoardEffects.h"
#include "match3/specials/effects/ChipAnimations.h"
#include "match3/specials/explosions/Blast.h"
#include "match3/specials/firework/RocketFlyAnimation.h"

namespace Match3Engine {

using namespace engine;

namespace {

using Slots = FieldAssistant::SlotList;
/// By goal id, the cells that are worth a rocket.
using GoalTable = OrderedMap<int, Slots>;

constexpr int RocketCount = 3;
/// The launch sounds this late, and a hit this early.
constexpr float SoundShift = 0.1f;

// Ground whose chip has no cell is passed over, as is a cell that holds no chip.
Slots GetGroundSlots()
{
    Slots slots;
    for (const Ref<Ground>& ground : FieldAssistant::GetCachedItems<Ground>())
        if (const Ref<Slot> slot = ground->GetChip()->GetSlot(); slot && slot->GetChip())
            slots.push_back(slot);
    return slots;
}

void SetTargets(GoalTable& table, int id)
{
    if (IsSimpleColor(id) || id == ChipType::Ground)
        table[id] = GetGroundSlots();
}

// Completed goals get no entry in the table, so no rocket is drawn for them.
void SetTargetList(GoalTable& table, const std::vector<TaskPtr>& goals)
{
    for (const TaskPtr& goal : goals)
        if (!goal->Complete())
            SetTargets(table, goal->TargetId());
}

// Joins the remaining cells of the goals in table order. The chance lies in `MoveRandomSlot`, and
// a goal with more cells left is more likely to be drawn.
Slots GetRandomTable(const GoalTable& table)
{
    Slots pool;
    for (const auto& [id, slots] : table)
        pool.insert(pool.end(), slots.begin(), slots.end());
    return pool;
}

// `from` must not be empty. The draw relies on an upper bound that is left out: with 4 cells the
// offset runs from 0 to 3, and 4 would be past the end. Erasing the cell keeps this list from
// giving it twice.
void MoveRandomSlot(Slots& from, Slots& to)
{
    const auto drawn = from.begin() + RandFuncs::RndRange(0, static_cast<int>(from.size()));
    to.push_back(*drawn);
    from.erase(drawn);
}

/// One cell for each goal, then more from all of them together.
void SetRocketDestinationList(Slots& destinations, GoalTable& table, const std::vector<TaskPtr>& goals,
                              int rocketAmount)
{
    for (const TaskPtr& goal : goals)
        if (const auto entry = table.find(goal->TargetId()); entry != table.end() && !entry->second.empty())
            MoveRandomSlot(entry->second, destinations);
    Slots pool = GetRandomTable(table);
    while (std::ssize(destinations) < rocketAmount && !pool.empty())
        MoveRandomSlot(pool, destinations);
}

// Without a collecting level there are no goal cells, and the random fill does all the work. With
// 3 rockets and 2 cells from the goals, one more is drawn at random.
Slots ChooseDestinations(int rocketCount)
{
    Slots destinations;
    if (const Ref<CollectLevelLogic> logic = CollectLevelLogic::Current()) {
        GoalTable table;
        SetTargetList(table, logic->TaskList);
        SetRocketDestinationList(destinations, table, logic->TaskList, rocketCount);
    }
    const auto isWorthHitting = [&](Ref<Slot> slot) {
        // A cell that is already a destination is refused, so the fill spreads the rockets out.
        return (slot->GetChip() || slot->GetBlock()) && std::ranges::count(destinations, slot) == 0;
    };
    while (std::ssize(destinations) < rocketCount) {
        const Ref<Slot> slot = FieldAssistant::main->GetRandomSlot(isWorthHitting, [](Ref<Slot>) { return true; });
        // The board has no suitable cell left, so fewer rockets fly. Without this the loop would
        // not end.
        if (!slot)
            break;
        destinations.push_back(slot);
    }
    return destinations;
}

/// A rocket of the last move may still win the level, so the verdict waits for it.
Routine HoldVerdict(float flightTime)
{
    // Lives in the routine itself, so the session stays busy until the flight time has passed.
    const BusyHold hold(Busy::processing);
    co_await Seconds(flightTime);
}

} // namespace

ENGINE_TYPE(Firework, Component);

void Firework::Describe(TypeBuilder<Firework>& type)
{
    ENGINE_REQUIRED(type, SrBody, SrLead, SrBelt, spritesBody, spritesLead, spritesBelt, RocketStart);
    ENGINE_METHODS(type, DestroyChipFunction);
}

// The chip is fetched first because the other methods use it without a check.
void Firework::OnCreate()
{
    chip = GetComponent<Chip>();
    chip->chipType = Chip::FIREWORK_CHIP_TYPE;
    chip->SetLockReplace(true);
    FieldAssistant::CacheItem(this);
}

void Firework::OnDestroy()
{
    SetMatching(false);
    FieldAssistant::RemoveCachedItem(this);
}

// Keeps the busy flag and the chip's own flag in step. A call that changes nothing returns early
// and leaves the chip's flag alone.
void Firework::SetMatching(bool value)
{
    if (value == matching())
        return;
    _matching = value;
    chip->matching = value;
}

void Firework::Initialize(int row)
{
    constexpr int LeadOrder = 48, BodyOrder = 51, BeltOrder = 55;
    chip->id = colorId;
    // A colour without a body sprite leaves the pictures as they are, but the chip has already
    // taken the id.
    if (colorId < 0 || colorId >= std::ssize(spritesBody))
        return;
    const auto dress = [&](SpriteRenderer& piece, const Sprites& sprites, int order) {
        piece.sprite = sprites.at(colorId);
        // On row 0 the fuses get 48 to 50, the bodies 51 to 53 and the belt 55. Each row further
        // up takes 1 off, so the belt on row 1 gets 54.
        piece.SetSortingOrder(order - row);
    };
    for (int i = 0; i < RocketCount; ++i) {
        dress(*SrBody.at(i), spritesBody, BodyOrder + i);
        dress(*SrLead.at(i), spritesLead, LeadOrder + i);
        Log("fw: Initialize i={}", i);
    }
    dress(*SrBelt, spritesBelt, BeltOrder);
}

Routine Firework::DestroyChipFunction()
{
    // A locked chip drops the request, and clearing the flag lets it be destroyed later.
    if (chip->LockDestroy()) {
        chip->destroing = false;
        co_return;
    }
    chip->collapseToPowerup = false;
    SetMatching(true);
    const auto clips = GetComponent<ClipPlayer>();
    chip->animations->PlayDestroyAnimation(clips);
    BoardEffects::Spawn(Constants::FIREWORK_CRUSH_EFFECT, WorldPosition());
    AudioAssistant::ShotForced(Constants::BombCrushSounds[0], SoundShift);
    // The firework gives up its cell before the rockets start, so the board need not wait for
    // them.
    SetMatching(false);
    chip->ParentRemove();

    co_await TaskChipsDestroyRoutine(RocketCount);
    const std::string destroyClip = ChipAnimations::NameOf(chip->animations->DestroyAnimation);
    // The object plays the clip, so it may go only when the clip has ended, even if the rockets
    // were quicker.
    co_await While([&] { return clips->IsPlaying(destroyClip); });
    Destroy(Owner());
}

Routine Firework::TaskChipsDestroyRoutine(int rocketCount) const
{
    ++SessionAssistant::main->bombExplodeEventsCount;
    // Stands as a short wait when there is no destination at all. Otherwise it is replaced by the
    // flight time of the rocket just launched.
    float hitTime = 0.1f;
    for (const Ref<Slot>& slot : ChooseDestinations(rocketCount)) {
        const auto rocket =
            BoardEffects::Spawn("Rocket", RocketStart->WorldPosition())->GetComponent<RocketFlyAnimation>();
        rocket->rocketColorId = colorId;
        rocket->Initialize();
        hitTime = rocket->FlyTo(slot->WorldPosition());
        // The hit is timed to the landing, as the loop launches the rockets without waiting in
        // between.
        Blast::HitLater(slot, hitTime);
        // With no moves left the level could be judged during the flight, so each such rocket
        // holds the session busy.
        if (SessionAssistant::MovesCount() < 1)
            StartOnBoard(HoldVerdict(hitTime));
        // A flight of 0.8 seconds sounds its hit after 0.7.
        AudioAssistant::ShotForced(Constants::BombCrushSounds[0], hitTime - SoundShift);
    }
    co_await Seconds(hitTime);
}

} // namespace Match3Engine
