/*
 * Estimates in points how much work a level still needs, and prices bombs on the same pass's
 * behalf. The total is built task by task: the target of a task selects an estimator, which reads
 * the live elements of that kind from FieldAssistant, and targets without an estimator count what
 * is left to collect. Shared helpers turn levels, locks and honey into hits. The functions store
 * nothing between calls, so each result reflects the board at that moment, and the elements must
 * be registered with FieldAssistant before the first call. DodController divides the total by the
 * moves to judge whether the player needs help.
 */
#include "match3/refill/ECPUtils.h"

#include "match3/blockers/conveyors/Rails.h"
#include "match3/blockers/multicell/MultiBlock.h"
#include "match3/blockers/multicell/MultiBlockClearBox.h"
#include "match3/blockers/multicell/MultiBlockIceSculpture.h"
#include "match3/blockers/multicell/MultiBlockSafebox.h"
#include "match3/blockers/pebbles/Pebble.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/blockers/toys/ToyDuckBox.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/blockers/unicorns/Unicorn.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/blocks/WoodenBox.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/lawnmower/Lawnmower.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"

namespace Match3Engine {
namespace {

/// Sums an estimate over the live elements of a kind.
template <class Kind, class Estimate>
auto SumOver(Estimate estimate)
{
    // The sum takes the type that the estimate returns, so whole-number estimates stay whole until
    // the caller converts them. It starts at zero, which is also the result for a kind with no
    // elements.
    decltype(estimate(std::declval<Kind&>())) sum{};
    for (const Ref<Kind>& element : FieldAssistant::GetCachedItems<Kind>())
        if (element)
            sum += estimate(*element);
    return sum;
}

/// The hits that the blockers of a kind still take, plus `extra` for each.
template <class Kind>
int BlockLevels(int extra = 0)
{
    // A block without a slot counts nothing, not even the extra.
    return SumOver<Kind>([&](const Block& block) { return block.slot ? block.level + extra : 0; });
}

int BlockAndLock(const Slot& slot)
{
    return (slot.GetBlock() ? slot.GetBlock()->level : 0) + (slot.GetLock() ? slot.GetLock()->power : 0);
}

// Adds honey to the block and lock on a slot. A part that is absent adds nothing, so a bare slot
// gives 0.
int HitsToClear(const Slot& slot)
{
    const Ref<HoneyAbility> honey = slot.GetAbility<HoneyAbility>();
    return BlockAndLock(slot) + (honey ? honey->level : 0);
}

void Trace(const char* estimate)
{
    engine::Log("210509 ECP:: {}", estimate);
}

} // namespace

float ECPUtils::GetCurrentECP(const CollectLevelLogic& collectLogic)
{
    float total = 0;
    for (const auto& task : collectLogic.TaskList)
        total += CalECPforTasks(*task);
    return total + CalECPforNoneTasksCollectingLogic();
}

float ECPUtils::CalECPforTasks(const CollectingTask& task)
{
    const int remaining = task.Need() - task.Collected();
    // Simple colours are a range of ids rather than one value, so they are sorted out before the
    // switch.
    if (IsSimpleColor(task.TargetId()))
        return CalECPforSimpleChip(remaining);
    switch (task.TargetId()) {
    case ChipType::Pebble: return CalECPforPebble(remaining);
    // Estimators without an argument measure what is still on the board, so the collected count
    // does not affect them.
    case ChipType::Ground: return CalECPforGround();
    case ChipType::Grass: return CalECPforGrass();
    case ChipType::WoodenBox: return CalECPforWoodenBox();
    case ChipType::Stone: return CalECPforStone();
    case ChipType::OneLevelLock:
    case ChipType::TwoLevelLock: return CalECPforLock();
    case ChipType::JamSpread: return CalECPforJamSpread();
    case ChipType::TreasureMap: return CalECPforTreasureMap();
    case ChipType::ColorBottle: return CalECPforColorBottle();
    case ChipType::MultiSlotBlock: return CalECPforMultiSlotBlock();
    case ChipType::ToyDuckBox: return CalECPforToyDuckBox();
    case ChipType::ChipMilkShake: return CalECPforMilkShake();
    // One box of level 2 gives 1.5 * (2 + 12) = 21 points.
    case ChipType::MultiBlockClearBox: return 1.5f * CalECPforMultiBlockClearBox();
    // With 4 left to collect and two sculptures of levels 1 and 2, this gives 4 + 3 + 16 = 23.
    case ChipType::MultiSlotIceSculpture: return remaining + CalECPforMultiBlockIceSculpture();
    case ChipType::MultiSlotSafeBox: return CalECPforMultiBlockSafebox();
    default: return remaining;
    }
}

float ECPUtils::CalECPforNoneTasksCollectingLogic()
{
    if (FieldAssistant::HasCachedItems<Flowerbed>())
        CalECPforFlowerBed();
    if (FieldAssistant::HasCachedItems<EnergyBottle>())
        CalECPforEnergyBottle();
    if (FieldAssistant::HasCachedItems<Unicorn>())
        CalECPforUnicorn();
    if (FieldAssistant::HasCachedItems<Lawnmower>())
        CalECPforLawnmower();
    return 0;
}

int ECPUtils::CalECPforPebble(int need)
{
    // Whole-number division drops the rest: 8 pebbles count as 2, and the last one or two as 0.
    // With no pebble on the board the result is 0 whatever the need.
    return FieldAssistant::HasCachedItems<Pebble>() ? need / 3 : 0;
}

int ECPUtils::CalECPforGrass()
{
    // The more grass there is, the more of it one match clears.
    const int levels = SumOver<Grass>([](const Grass& grass) { return grass.level; });
    // Each threshold passed raises the divisor by one: 6 levels give 6 / 1 = 6, 7 give 7 / 2 = 3,
    // 13 give 13 / 3 = 4 and 31 give 31 / 5 = 6. The estimate therefore falls back at each
    // threshold instead of rising steadily.
    return levels / (1 + (levels > 6) + (levels > 12) + (levels > 20) + (levels > 30));
}

int ECPUtils::CalECPforGround()
{
    return SumOver<Ground>([](const Ground& ground) { return ground.LockPower; });
}
int ECPUtils::CalECPforWoodenBox()
{
    // Multiplying first matters in whole numbers, as 2 / 3 alone would be 0. Five levels give 10 /
    // 3 = 3.
    return BlockLevels<WoodenBox>() * 2 / 3;
}
int ECPUtils::CalECPforStone()
{
    return BlockLevels<Stone>();
}
int ECPUtils::CalECPforLock()
{
    return SumOver<Lock>([](const Lock& lock) { return lock.slot ? lock.power : 0; });
}
int ECPUtils::CalECPforToyDuckBox()
{
    return BlockLevels<ToyDuckBox>();
}

// Only slots that have no jam yet count, each with the hits that keep it closed. An open slot
// without jam adds nothing.
int ECPUtils::CalECPforJamSpread()
{
    int hits = 0;
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots)
        if (!slot->GetJam())
            hits += HitsToClear(*slot);
    return hits;
}

float ECPUtils::CalECPforTreasureMap()
{
    return SumOver<TreasureMap>([](const TreasureMap& map) {
        int hits = 0;
        // Both ends of the rectangle belong to the map, and positions without a slot are skipped.
        // Grass counts here along with blocks and locks, honey does not.
        for (int x = map.startX; x <= map.endX; ++x)
            for (int y = map.startY; y <= map.endY; ++y)
                if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(x, y))
                    hits += (slot->GetGrass() ? slot->GetGrass()->level : 0) + BlockAndLock(*slot);
        return hits;
    });
}

float ECPUtils::CalECPforColorBottle()
{
    return SumOver<ColorBottle>([](const ColorBottle& bottle) { return bottle.Capacity() - bottle.FillingProgress(); });
}

int ECPUtils::CalECPforMultiSlotBlock()
{
    Trace(__func__);
    return BlockLevels<MultiBlock>();
}

int ECPUtils::CalECPforMultiBlockIceSculpture()
{
    Trace(__func__);
    // The 8 points go to each cached sculpture, whereas the levels count only for those that have
    // a slot.
    return BlockLevels<MultiBlockIceSculpture>() + 8 * FieldAssistant::GetCachedItemsCount<MultiBlockIceSculpture>();
}

int ECPUtils::CalECPforMultiBlockClearBox()
{
    Trace(__func__);
    return BlockLevels<MultiBlockClearBox>(12);
}

int ECPUtils::CalECPforMultiBlockSafebox()
{
    Trace(__func__);
    return BlockLevels<MultiBlockSafebox>();
}

int ECPUtils::CalECPforMilkShake()
{
    return SumOver<Lamp>([](const Lamp& lamp) {
        const Ref<Slot> slot = lamp.GetChip() ? lamp.GetChip()->GetSlot() : nullptr;
        // A lamp whose chip is missing or not in a slot adds nothing.
        if (!slot)
            return 0;
        const bool isFree = FieldAssistant::main->field->lockchip(slot->x, slot->y) == 0 && !slot->locked;
        // The row number is the measure: in row 5 a free lamp counts 10 and a held one 5, and in
        // row 0 either counts 0.
        return slot->y * (isFree ? 2 : 1);
    });
}

int ECPUtils::CalECPforFlowerBed()
{
    Trace(__func__);
    return BlockLevels<Flowerbed>();
}

float ECPUtils::CalECPforEnergyBottle()
{
    Trace(__func__);
    return SumOver<EnergyBottle>([](const EnergyBottle& bottle) { return bottle.MaxLiquid() - bottle.Liquid(); });
}

float ECPUtils::CalECPforUnicorn()
{
    Trace(__func__);
    const auto unicorns = FieldAssistant::GetCachedItems<Unicorn>();
    // Only the first unicorn is looked at, and each link from it to a rail may be missing, which
    // gives 0.
    const Ref<Slot> slot =
        !unicorns.empty() && unicorns.front()->GetChip() ? unicorns.front()->GetChip()->GetSlot() : nullptr;
    if (!slot || !slot->GetRail())
        return 0;
    // The first rail in cache order with a higher step than the unicorn's decides: 1 point for the
    // step plus the hits on that rail's slot. With no such rail the result is 0.
    for (const Ref<Rails>& rail : FieldAssistant::GetCachedItems<Rails>())
        if (rail->RailsStep > slot->GetRail()->RailsStep)
            return 1 + HitsToClear(*rail->slot);
    return 0;
}

float ECPUtils::CalECPforLawnmower()
{
    Trace(__func__);
    return SumOver<Lawnmower>([](const Lawnmower& mower) { return mower.activateCount - mower.BottleCount(); });
}

float ECPUtils::GetBombECPs(const Field& field)
{
    // By `Chip::PowerupType`.
    constexpr std::array Points{0, 1, 3, 2};
    // Four chips whose powerup has index 2 make 12 points, which is enough for DecisionTreesMaking
    // to stop helping. A powerup beyond the table makes `at` throw.
    int points = 0;
    for (int x = 0; x < field.width - 1; ++x)
        for (int y = 0; y < field.height; ++y)
            if (const Ref<Chip> chip = FieldAssistant::main->GetChip(x, y))
                points += Points.at(static_cast<size_t>(chip->powerup));
    return points;
}

int ECPUtils::GetBombTypeECPs(BombType bombType)
{
    constexpr std::array Prices{100, 100, 90, 100, 0, 400, 400};
    const auto index = static_cast<size_t>(bombType);
    // The index is unsigned, so one check covers both ends: a negative type turns into a huge
    // index and is priced 0, like one past the table.
    return index < Prices.size() ? Prices[index] : 0;
}

int ECPUtils::GetSolutionBombECPs(const std::vector<Field::VirtualSolution>& solutions)
{
    int price = 0;
    for (const Field::VirtualSolution& solution : solutions)
        price += GetBombTypeECPs(solution.bombType);
    return price;
}

} // namespace Match3Engine
