/*
 * Builds the board from level data, tears it down, and answers lookups by cell or by element
 * class. `CreateField` removes the old board, stores the new data, runs the generators in a fixed
 * order, and then enables the session and the refill. The element cache works through static calls
 * that go to the instance `OnCreate` puts in `main`. The getters for a cell's contents rest on
 * `GetSlot` and pass on its null.
 */
#include "match3/level/FieldAssistant.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "match3/board/Utils.h"
#include "match3/board/background/SlotRenderer.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/level/records/FieldData.h"
#include "match3/refill/DodController.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {
namespace {

constexpr float SlideOutSeconds = 0.8f;

/// By row, from the bottom (1) or the top (-1), and within a row from the left.
template <class Part>
void SortByRow(std::vector<Ref<Part>>& parts, int direction)
{
    // The direction scales the row key alone: with -1, rows 2 and 5 become -2 and -5, so row 5
    // comes first, while columns still run left to right.
    std::ranges::stable_sort(
        parts, {}, [direction](Ref<Part> part) { return std::pair(direction * part->slot->y, part->slot->x); });
}

} // namespace

ENGINE_TYPE(FieldAssistant, Component);

void FieldAssistant::Describe(TypeBuilder<FieldAssistant>& type)
{
    ENGINE_REQUIRED(type, slotRenderer);
    ENGINE_FIELDS(type, YOffsets, slotOffset);
}

void FieldAssistant::OnCreate()
{
    main = this;
}

void FieldAssistant::ResetFieldPos()
{
    // A slide still under way would go on moving the board after it was put back.
    engine::Tweens::Kill(Owner());
    Owner()->SetLocalPosition(defaultPos);
}

void FieldAssistant::CreateField(std::shared_ptr<Field> f, std::shared_ptr<FieldData> fd)
{
    ResetFieldPos();
    RemoveField();
    // The old board's destroy hooks must not reach into the new one.
    RemoveFieldImmediate();
    engine::ReleaseTombstones();

    fieldData = std::move(fd);
    field = std::move(f);
    // Both ranges start inverted, the low end above the high end, so that real cells can pull both
    // ends into place.
    realFieldWidth = {9, 0};
    realFieldHeight = {11, 0};
    SessionAssistant::Reset();

    // Later steps read what earlier ones have built, and the order decides the seeded draws.
    GenerateSlots();
    GenerateWater();
    GenerateGrass();
    GenerateTreasureMaps();
    GenerateNuggets();
    GenerateMailboxes();
    GenerateFlowerbeds();
    GenerateBubbleMachines();
    GenerateRefrigerator();
    GenerateObstacles();
    GenerateWalls();
    GenerateTransporters();
    GenerateGround();
    GeneratePortals();
    GenerateChips();
    GenerateLizards();
    GenerateRails();
    GenerateHoney();
    GenerateJam();
    GenerateCollectors();
    GenerateBlocks();
    sortGravity();
    // Cleared after the last generator, so the flag doesn't report a board that is half built.
    FieldRemoved = false;

    SessionAssistant::main->SetEnabled(true);
    SessionAssistant::main->enableUserMoveRound = true;
    const Ref<DodController> refill = DodController::Instance();
    refill->SetEnabled(true);
    refill->Reset();
    refill->ResetDDA();
}

// `field` and `fieldData` are kept, so `Width` and `Height` still give the old size after removal.
void FieldAssistant::RemoveField()
{
    FieldRemoved = true;
    BeginBoardEpoch();
    engine::Destroy(slotFolder);
    slotList.clear();
    slotRenderer->Clear();
    rebuildSlotRender = true;

    // Views handed out earlier share ownership of their lists, so they stay valid, but elements
    // cached from now on go into new lists.
    allOther.clear();
    allSlotGenerators.clear();
    allSlotGravities.clear();
    allSlotsForChip.clear();
    allTransporters.clear();
    allRails.clear();
    allGrounds.clear();
    allWaters.clear();
    allSlots.clear();
    allChips.clear();
}

void FieldAssistant::RemoveFieldImmediate()
{
    engine::DestroyImmediately(slotFolder);
}

void FieldAssistant::sortGravity()
{
    SortByRow(allSlotGravities, 1);
    SortByRow(allSlotGenerators, -1);
    SortByRow(allSlotsForChip, -1);
}

Routine FieldAssistant::HideSlotRenderer(Action callback)
{
    engine::Log("HideSlotRenderer: with callback");
    // Set before the slide begins, so the board counts as removed while it is still moving out.
    FieldRemoved = true;
    engine::Tweens::Move(Owner(), targtPos, SlideOutSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        RemoveField();
    });
    // The wait lasts as long as the slide but is separate from the tween, whose completion removes
    // the board. The callback may be empty.
    co_await engine::Seconds(SlideOutSeconds);
    if (callback)
        callback();
}

Routine FieldAssistant::DiscoLightShow()
{
    constexpr float FadeSeconds = 0.2f;
    constexpr float StepSeconds = 0.012f;
    const int width = Width(), height = Height();
    for (int x = 0; x < width; ++x) {
        for (int step = 0; step < height; ++step) {
            // Runs as a snake: even columns upwards, odd ones downwards. With a height of 9,
            // column 0 goes from 0 to 8 and column 1 from 8 to 0. Gaps take no time, so 81 cells
            // need about 81 × 0.012 = 0.97 seconds.
            const Ref<Slot> slot = GetSlot(x, x % 2 == 0 ? step : height - 1 - step);
            if (!slot)
                continue;
            slot->ShowHalfSelection(FadeSeconds, 0);
            co_await engine::Seconds(StepSeconds);
            // The cell may have been destroyed during the wait, so it is tested again.
            if (slot)
                slot->HideHalfSelection(FadeSeconds, 0);
        }
    }
}

void FieldAssistant::CacheItem(Ref<Component> item)
{
    // `typeid` on a reference gives the object's real class, which becomes the key. A lookup by
    // base class therefore doesn't find it.
    const Component& component = *item;
    // Without a board object the item isn't recorded. Duplicates aren't filtered: an item cached
    // twice needs two removals.
    if (main)
        main->ForceCache(typeid(component))->push_back(item);
}

void FieldAssistant::RemoveCachedItem(Ref<Component> item)
{
    const Component& component = *item;
    // An unknown class or item is ignored. Erasing keeps the others in order of entry.
    if (const Cache list = FindCache(typeid(component)))
        if (const auto found = std::ranges::find(*list, engine::ObjectRef(item)); found != list->end())
            list->erase(found);
}

// Doesn't create a list; null stands for "none cached" and makes an empty view.
FieldAssistant::Cache FieldAssistant::FindCache(const std::type_info& kind)
{
    if (!main)
        return nullptr;
    const auto found = main->allOther.find(kind);
    return found == main->allOther.end() ? nullptr : found->second;
}

FieldAssistant::Cache FieldAssistant::ForceCache(const std::type_info& kind)
{
    // Creates the list on first demand, so a view taken before the first element arrives will
    // still show it.
    Cache& list = allOther[kind];
    if (!list)
        list = std::make_shared<Cache::element_type>();
    return list;
}

int FieldAssistant::Width()
{
    return main && main->field ? main->field->width : 0;
}

int FieldAssistant::Height()
{
    return main && main->field ? main->field->height : 0;
}

Ref<Slot> FieldAssistant::GetSlot(int x, int y) const
{
    return slots.Get(x, y);
}

Ref<Slot> FieldAssistant::GetGSlot(int x, int y) const
{
    // The level data must have the cell marked as well; otherwise the result is null even if the
    // grid holds a cell.
    return field && field->GetGSlot(x, y) ? GetSlot(x, y) : nullptr;
}

Ref<Slot> FieldAssistant::GetNearSlot(int x, int y, Side side) const
{
    return GetSlot(Position{x, y} + Utils::SideOffset(side));
}

Ref<Chip> FieldAssistant::GetChip(int x, int y) const
{
    const Ref<Slot> slot = GetSlot(x, y);
    return slot ? slot->GetChip() : Ref<Chip>();
}

Ref<Grass> FieldAssistant::GetGrass(int x, int y) const
{
    const Ref<Slot> slot = GetSlot(x, y);
    return slot ? slot->GetGrass() : Ref<Grass>();
}

Ref<TreasureMap> FieldAssistant::GetTreasureMap(int x, int y) const
{
    const Ref<Slot> slot = GetSlot(x, y);
    return slot ? slot->GetTreasureMap() : Ref<TreasureMap>();
}

Ref<Block> FieldAssistant::GetBlock(int x, int y) const
{
    const Ref<Slot> slot = GetSlot(x, y);
    return slot ? slot->GetBlock() : Ref<Block>();
}

// A position without a cell also counts as empty, since the four getters then return null.
bool FieldAssistant::IsEmpty(int x, int y) const
{
    return !GetChip(x, y) && !GetGrass(x, y) && !GetTreasureMap(x, y) && !GetBlock(x, y);
}

// Appends to `list` and keeps what it holds. An empty condition throws before anything is added.
void FieldAssistant::GetSlots(const SlotCondition& condition, SlotList& list) const
{
    if (!condition)
        throw std::invalid_argument("condition");
    std::ranges::copy_if(allSlots, std::back_inserter(list), condition);
}

FieldAssistant::SlotList FieldAssistant::GetSlots(const SlotCondition& condition) const
{
    SlotList list;
    GetSlots(condition, list);
    return list;
}

Ref<SlotGenerator> FieldAssistant::GetSlotGenerator(int x, int y) const
{
    for (const Ref<SlotGenerator>& generator : allSlotGenerators)
        if (generator->slot->x == x && generator->slot->y == y)
            return generator;
    return nullptr;
}

Vec3 FieldAssistant::PositionByXY(int x, int y) const
{
    // Centres the board on x = 0 and y = `YOffsets`. With a width of 9 and an offset of 1, column
    // 0 lies at -4 and column 4 at 0. With a width of 8, column 3 lies at -0.5, which is why the
    // division is by a float.
    return {slotOffset * (x - (Width() - 1) / 2.f), YOffsets + slotOffset * (y - (Height() - 1) / 2.f), 0};
}

} // namespace Match3Engine
